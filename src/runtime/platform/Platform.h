#pragma once

// Everything that leaves the process or waits for a person goes through
// Platform. QtPlatform is the product; tests use a scripted implementation
// that answers from queues and records what was shown.

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QMimeData;
class QAction;
class QWidget;

namespace rt {

enum class MsgIcon { None, Information, Question, Warning, Stop };
enum class MsgButtons { Ok, YesNo, OkCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;  // empty: the box shows the program's name
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

// A file dialog as a form describes it: filter in "description|pattern|..."
// form, start folder, default name. The answer is the chosen full path.
struct FileDialogRequest {
    QString filter;
    QString startFolder;
    QString defaultName;
    QString title;
};

// One search of the editor's find dialog.
struct FindQuery {
    QString text;
    bool backwards = false;
    bool matchCase = false;
};

// Runs one search; the match's rectangle on the screen, none when nothing was found.
using FindFunction = std::function<std::optional<QRect>(const FindQuery&)>;

class Platform {
public:
    virtual ~Platform() = default;

    // Dialogs and questions.
    virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& initial) = 0;
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;
    // The family name of the font chosen.
    virtual std::optional<QString> fontDialog() = 0;
    // A plain colour dialog that starts at `initial`; no custom colours kept.
    virtual std::optional<QColor> colorDialog(const QColor& initial = Qt::black) = 0;
    // The address for a hyperlink over the current selection.
    virtual std::optional<QString> hyperlinkDialog(const QString& initialUrl) = 0;
    // Runs the editor's find dialog; `find` is called for every search the
    // user asks for and tells where the match is, if any.
    virtual void findDialog(const FindFunction& find) = 0;
    // Pops up a menu at the mouse cursor; the chosen action or none.
    virtual QAction* popupMenu(QMenu* menu) = 0;

    // Clipboard.
    virtual void setClipboardText(const QString& text) = 0;
    // Everything the clipboard holds, in every format, to put back later.
    virtual std::unique_ptr<QMimeData> clipboardContents() = 0;
    virtual void setClipboardContents(std::unique_ptr<QMimeData> contents) = 0;

    // Files. Every write is whole: a temporary file beside the target,
    // flushed, then renamed over it.
    virtual bool fileExists(const QString& path) = 0;
    // A regular file of at most maxBytes; anything else gives none.
    virtual std::optional<QByteArray> readFileUpTo(const QString& path, qint64 maxBytes) = 0;
    virtual bool writeFileWhole(const QString& path, const QByteArray& bytes) = 0;

    // Ini files: section/key values, read with a default.
    virtual QString iniRead(const QString& path, const QString& section, const QString& key,
                            const QString& fallback) = 0;
    virtual bool iniWrite(const QString& path, const QString& section, const QString& key,
                          const QString& value) = 0;

    // Printers.
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinterName() = 0;
    virtual bool printText(const QString& printerName, const QString& text) = 0;

    // Background music from a local file; loops <= 0 leaves the count to the
    // player. A second file replaces the one playing.
    virtual void playMusic(const QString& path, int loops) = 0;
    virtual void stopMusic() = 0;

    // The system's web browser.
    virtual void openUrl(const QString& url) = 0;

    virtual QSize screenSize() = 0;
    // Whether the desktop shows tray icons at all.
    virtual bool systemTrayAvailable() = 0;
    virtual qint64 tickCount() = 0;
};

}  // namespace rt
