#include "runtime/qt/QtPlatform.h"

#include "runtime/ClipboardContents.h"
#include "runtime/core/WholeFile.h"
#include "runtime/printing/TextPrinting.h"
#include "runtime/qt/FileDialogColumns.h"
#include "runtime/qt/FindDialog.h"

#include <QApplication>
#include <QAudioOutput>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QUrl>

namespace rt {

namespace {

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("砚舟日记本") : title;
}

// Qt's own dialogs everywhere: they speak the translation loaded here, and a
// desktop's native ones would keep recent files outside the program folder.
constexpr auto QtFileDialog = QFileDialog::DontUseNativeDialog;

}  // namespace

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QLatin1String(";;"));
}

namespace {

// The window frame's icon and three buttons (minimise, maximise, close) as
// wide as Windows draws them.
constexpr int FrameButtonsWidth = 3 * 46 + 32;

// The width a message box's title bar needs for the title, in the title
// bar's bold font, beside the frame's buttons.
int messageBoxMinimumWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + FrameButtonsWidth;
}

// Qt sizes a message box by its text alone, fixing the size each time it is
// shown, so a short text ("修改失败") cut the title 提示. An empty item as wide
// as the title bar needs, laid over the buttons' row, makes the layout that
// wide.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    const int index = grid && buttons ? grid->indexOf(buttons) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    const QMargins margins = grid->contentsMargins();
    const int width = messageBoxMinimumWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), row, 0, 1,
                  grid->columnCount());
}

}  // namespace

QtPlatform::QtPlatform(const QString& programFolder)
{
    if (translator_.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    // What Qt keeps of its dialogs goes beside the diary, not into ~/.config.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, programFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, programFolder);
    // There Qt keeps the folders and names of the files its dialogs chose.
    // It replaces the file keeping its mode: made owner-only before Qt first
    // writes it, the file stays so.
    const QString dialogSettings = QDir(programFolder).filePath(QStringLiteral("QtProject.conf"));
    if (QFileInfo::exists(dialogSettings))
        makeOwnerOnly(dialogSettings);
    else
        writeFileWhole(dialogSettings, {});
    // Nor into ~/.cache: the web views' compiled shaders are not kept, and
    // GStreamer's list of its plug-ins lies beside the diary. Both are read
    // when first needed, after this.
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("GST_REGISTRY", QFile::encodeName(QDir(programFolder).filePath(QStringLiteral("gstreamer.registry"))));
}

QtPlatform::~QtPlatform()
{
    QCoreApplication::removeTranslator(&translator_);
}

// Dialogs open over the window the user works in, not in the screen's middle.
// Right after one dialog closes, the window under it is not active again
// yet: the owner of the last dialog stands in while it is still shown.
QWidget* QtPlatform::dialogParent()
{
    QWidget* owner = QApplication::activeWindow();
    if (!owner || !owner->isVisible())
        owner = lastDialogOwner_ && lastDialogOwner_->isVisible() ? lastDialogOwner_.data() : nullptr;
    lastDialogOwner_ = owner;
    return owner;
}

MsgResult QtPlatform::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(boxTitle(request.title));
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    keepTitleWhole(box);  // after the icon: setting it lays the box out anew
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), boxTitle(title), prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// Qt's own file dialog, with its columns in the program's language.
std::optional<QString> QtPlatform::fileDialog(QFileDialog::AcceptMode mode, const FileDialogRequest& request,
                                              const QString& start)
{
    QFileDialog dialog(dialogParent(), request.title, start, qtFileFilter(request.filter));
    dialog.setOption(QtFileDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    showColumnsInProgramLocale(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

std::optional<QString> QtPlatform::openFileDialog(const FileDialogRequest& request)
{
    return fileDialog(QFileDialog::AcceptOpen, request, request.startFolder);
}

std::optional<QString> QtPlatform::saveFileDialog(const FileDialogRequest& request)
{
    QString start = request.startFolder;
    if (!request.defaultName.isEmpty())
        start = start.isEmpty() ? request.defaultName : start + '/' + request.defaultName;
    return fileDialog(QFileDialog::AcceptSave, request, start);
}

std::optional<QString> QtPlatform::fontDialog()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, QFont(), dialogParent(), QString(),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return font.family();
}

std::optional<QColor> QtPlatform::colorDialog(const QColor& initial)
{
    QColorDialog dialog(initial, dialogParent());
    // Every call starts from the same white custom colours: none is kept.
    for (int index = 0; index < QColorDialog::customCount(); ++index)
        QColorDialog::setCustomColor(index, Qt::white);
    dialog.setWindowTitle(QStringLiteral("颜色"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QString> QtPlatform::hyperlinkDialog(const QString& initialUrl)
{
    bool ok = false;
    const QString url = QInputDialog::getText(dialogParent(), QStringLiteral("超链接"), QStringLiteral("链接地址(URL)："),
                                              QLineEdit::Normal, initialUrl, &ok);
    if (!ok || url.trimmed().isEmpty())
        return std::nullopt;
    return url.trimmed();
}

void QtPlatform::findDialog(const FindFunction& find)
{
    FindDialog dialog(find, dialogParent());
    dialog.exec();
}

QAction* QtPlatform::popupMenu(QMenu* menu)
{
    return menu->exec(QCursor::pos());
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

std::unique_ptr<QMimeData> QtPlatform::clipboardContents()
{
    return copyOfClipboard();
}

void QtPlatform::setClipboardContents(std::unique_ptr<QMimeData> contents)
{
    putOnClipboard(std::move(contents));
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

// Always a local file: a path is never read as an address to fetch.
void QtPlatform::playMusic(const QString& path, int loops)
{
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->setLoops(loops > 0 ? loops : 1);
    player_->play();
}

void QtPlatform::stopMusic()
{
    if (!player_)
        return;
    player_->stop();
    player_->setSource(QUrl());
}

void QtPlatform::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

QSize QtPlatform::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

bool QtPlatform::systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

qint64 QtPlatform::tickCount()
{
    // Milliseconds on the monotonic clock, which counts from the system's start.
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

}  // namespace rt
