#pragma once

// The platform of the tests: dialogs answer from queues filled by the test,
// and everything shown, played, printed or opened is recorded. Files are
// real (tests run in a temporary folder) and so is the clipboard, which the
// editor's own cut and paste use.

#include "runtime/platform/LocalFilesPlatform.h"

#include <QList>
#include <QPair>

#include <deque>

class ScriptedPlatform : public rt::LocalFilesPlatform {
public:
    // Answers, taken in order. An empty queue gives the first button of a
    // message box and a cancel for everything else.
    std::deque<rt::MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> openFileAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;
    std::deque<std::optional<QString>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QString>> hyperlinkAnswers;
    std::deque<QList<rt::FindQuery>> findSessions;
    std::deque<QString> menuChoices;  // caption of the item chosen; "" for none
    QStringList printers;
    QString defaultPrinter;
    // The printer calls go to the system's real printers (CUPS) instead of
    // the two above; what is printed is still recorded.
    bool realPrinters = false;
    QSize screen{1280, 1024};
    bool trayAvailable = false;  // as offscreen and under a bare X server

    // What happened.
    QList<rt::MessageBoxRequest> messages;
    QList<QString> inputPrompts;
    QList<QColor> colorDialogStarts;  // the colour each colour dialog opened at
    QStringList hyperlinkInitialUrls;
    QList<rt::FileDialogRequest> fileDialogs;
    QList<QString> menusShown;
    QList<bool> findResults;
    QList<QRect> foundAreas;  // on the screen, one for every search that found something
    QList<QPair<QString, QString>> printed;
    QList<QPair<QString, int>> music;  // every file played, with its count
    std::optional<QPair<QString, int>> musicPlaying;  // none when stopped
    QStringList urls;

    rt::MsgResult messageBox(const rt::MessageBoxRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> openFileDialog(const rt::FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const rt::FileDialogRequest& request) override;
    std::optional<QString> fontDialog() override;
    std::optional<QColor> colorDialog(const QColor& initial = Qt::black) override;
    std::optional<QString> hyperlinkDialog(const QString& initialUrl) override;
    void findDialog(const rt::FindFunction& find) override;
    QAction* popupMenu(QMenu* menu) override;

    void setClipboardText(const QString& text) override;
    std::unique_ptr<QMimeData> clipboardContents() override;
    void setClipboardContents(std::unique_ptr<QMimeData> contents) override;

    QStringList printerNames() override;
    QString defaultPrinterName() override;
    bool printText(const QString& printerName, const QString& text) override;
    void playMusic(const QString& path, int loops) override;
    void stopMusic() override { musicPlaying.reset(); }
    void openUrl(const QString& url) override { urls << url; }
    QSize screenSize() override { return screen; }
    bool systemTrayAvailable() override { return trayAvailable; }
    qint64 tickCount() override { return ++ticks_; }

    // The texts of the message boxes shown so far.
    QStringList messageTexts() const;

private:
    template <class T>
    static std::optional<T> take(std::deque<std::optional<T>>& queue);
    qint64 ticks_ = 0;
};
