#pragma once

#include "runtime/platform/LocalFilesPlatform.h"

#include <QFileDialog>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace rt {

// The real platform: Qt dialogs, the system clipboard, files on disk,
// CUPS printers, GStreamer music and the desktop's web browser.
// Dialogs speak Chinese, open over the active window, and keep what Qt
// remembers of them (file dialog history) in the program folder.
class QtPlatform : public LocalFilesPlatform {
public:
    // Make it before the first window: it installs the dialogs' translation.
    explicit QtPlatform(const QString& programFolder);
    ~QtPlatform() override;

    MsgResult messageBox(const MessageBoxRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> fontDialog() override;
    std::optional<QColor> colorDialog(const QColor& initial = Qt::black) override;
    std::optional<QString> hyperlinkDialog(const QString& initialUrl) override;
    void findDialog(const FindFunction& find) override;
    QAction* popupMenu(QMenu* menu) override;

    void setClipboardText(const QString& text) override;
    std::unique_ptr<QMimeData> clipboardContents() override;
    void setClipboardContents(std::unique_ptr<QMimeData> contents) override;

    QStringList printerNames() override;
    QString defaultPrinterName() override;
    bool printText(const QString& printerName, const QString& text) override;

    void playMusic(const QString& path, int loops) override;
    void stopMusic() override;
    void openUrl(const QString& url) override;
    QSize screenSize() override;
    bool systemTrayAvailable() override;
    qint64 tickCount() override;

private:
    QWidget* dialogParent();
    std::optional<QString> fileDialog(QFileDialog::AcceptMode mode, const FileDialogRequest& request,
                                      const QString& start);

    QTranslator translator_;
    QPointer<QWidget> lastDialogOwner_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
};

// "desc|pattern|desc|pattern" as a Qt file dialog filter.
QString qtFileFilter(const QString& filter);

}  // namespace rt
