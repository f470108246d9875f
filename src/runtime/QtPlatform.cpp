/*
 * Carries out the platform's calls with Qt: modal message, input, file, font, colour, hyperlink
 * and find dialogs, popup menus, the clipboard, printers, music playback, opening URLs, the screen
 * size and a millisecond tick. Dialogs are built without a parent and run modally. Boxes take a
 * fixed default title when none is given, and Chinese button captions. The media player and its
 * audio output are made on the first playMusic and kept for later calls.
 */
#include "runtime/QtPlatform.h"

#include "runtime/FindDialog.h"
#include "runtime/TextPrinting.h"

#include <QApplication>
#include <QAudioOutput>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>

namespace rt {

namespace {

QString boxTitle(const QString& title)
{
    // An empty title is replaced by the fixed default title.
    return title.isEmpty() ? QStringLiteral("砚舟日记本") : title;
}

}  // namespace

// Turns a filter of alternating descriptions and patterns into Qt's form, for example
// "Text|*.txt;*.log|All|*.*" into "Text (*.txt *.log);;All (*.*)".
QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    // A trailing description with no patterns after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QLatin1String(";;"));
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

MsgResult QtPlatform::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(boxTitle(request.title));
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    // Stop is shown with Qt's critical icon.
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setButtonText(QMessageBox::Ok, QStringLiteral("确定"));
        box.exec();
        // An Ok-only box returns Ok however it was closed.
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setButtonText(QMessageBox::Yes, QStringLiteral("是"));
        box.setButtonText(QMessageBox::No, QStringLiteral("否"));
        // Any outcome other than Yes, closing the box included, counts as No.
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setButtonText(QMessageBox::Ok, QStringLiteral("确定"));
        box.setButtonText(QMessageBox::Cancel, QStringLiteral("取消"));
        return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    // Reached only for a buttons value outside the three cases above.
    return MsgResult::Cancel;
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, boxTitle(title), prompt, QLineEdit::Normal, initial, &ok);
    // Cancelling gives no value; an accepted empty string is still returned.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPlatform::openFileDialog(const FileDialogRequest& request)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, request.title, request.startFolder,
                                                      qtFileFilter(request.filter));
    // A cancelled dialog gives an empty path, which is mapped to no value.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::saveFileDialog(const FileDialogRequest& request)
{
    QString start = request.startFolder;
    if (!request.defaultName.isEmpty())
        start = start.isEmpty() ? request.defaultName : start + '/' + request.defaultName;
    const QString path = QFileDialog::getSaveFileName(nullptr, request.title, start, qtFileFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::fontDialog()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok);
    if (!ok)
        return std::nullopt;
    // Only the family is returned; the size and style chosen are dropped.
    return font.family();
}

std::optional<QColor> QtPlatform::colorDialog()
{
    const QColor color = QColorDialog::getColor(Qt::black, nullptr, QStringLiteral("颜色"));
    // The dialog starts at black; cancelling returns an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QString> QtPlatform::hyperlinkDialog(const QString& initialUrl)
{
    bool ok = false;
    const QString url = QInputDialog::getText(nullptr, QStringLiteral("超链接"), QStringLiteral("链接地址(URL)："),
                                              QLineEdit::Normal, initialUrl, &ok);
    // A blank or whitespace-only URL counts as a cancel; an accepted URL is returned trimmed.
    if (!ok || url.trimmed().isEmpty())
        return std::nullopt;
    return url.trimmed();
}

void QtPlatform::findDialog(const std::function<bool(const FindQuery&)>& find)
{
    FindDialog dialog(find);
    dialog.exec();
}

QAction* QtPlatform::popupMenu(QMenu* menu)
{
    // The menu opens at the mouse cursor and returns the chosen action, or null when it is
    // dismissed.
    return menu->exec(QCursor::pos());
}

QString QtPlatform::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QStringList QtPlatform::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPlatform::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

bool QtPlatform::printText(const QString& printerName, const QString& text)
{
    return printTextOn(printerName, text);
}

void QtPlatform::playMusic(const QString& path, int loops)
{
    if (!player_) {
        // Made once and kept, so the audio output lives as long as the player that uses it.
        player_ = std::make_unique<QMediaPlayer>();
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
    }
    // Stopping first lets a new path replace what is playing; an empty path only stops playback
    // and clears the source.
    player_->stop();
    player_->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    // A loop count of 0 or less plays once; 3 plays three times.
    player_->setLoops(loops > 0 ? loops : 1);
    if (!path.isEmpty())
        player_->play();
}

void QtPlatform::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

QSize QtPlatform::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 1024 × 768 when there is no primary screen.
    return screen ? screen->size() : QSize(1024, 768);
}

qint64 QtPlatform::tickCount()
{
    // Milliseconds on the monotonic clock, which counts from the system's start.
    QElapsedTimer timer;
    timer.start();
    // Starting the timer only fixes its reference at now, so this is the clock's current reading
    // rather than an elapsed time.
    return timer.msecsSinceReference();
}

}  // namespace rt
