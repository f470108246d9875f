#include "runtime/Form.h"

#include "runtime/PictureReading.h"
#include "runtime/platform/Platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace rt {

QAction* findMenuItem(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (QAction* inner = findMenuItem(*action->menu(), caption))
                return inner;
        } else if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

void reportInternalError(Platform& platform, const QString& what, const QString& consequence)
{
    qCritical().noquote() << "internal error:" << what;
    platform.messageBox({QStringLiteral("程序内部错误：%1，%2。").arg(what, consequence), QStringLiteral("提示"),
                         MsgIcon::Stop, MsgButtons::Ok});
}

Form::Form(const WindowDef& definition, const Handlers& handlers, Platform& platform)
    : definition_(definition), handlers_(handlers), platform_(platform)
{
    setObjectName(definition.name);
}

Form::~Form()
{
    if (modalLoop_)
        modalLoop_->quit();
}

QMenu& Form::menu(const QString& name) const
{
    QMenu* found = menus_.value(name);
    if (!found)
        throw std::logic_error("no menu " + name.toStdString() + " in " + definition_.name.toStdString());
    return *found;
}

void Form::popupMenu(Platform& platform, const QString& name)
{
    QAction* chosen = platform.popupMenu(&menu(name));
    const QString handler = menuHandlers_.value(chosen);
    if (handlers_.has(handler))
        runHandler(handler, [&] { handlers_.get(handler)({}); });
}

// The one place handlers are called from: whatever a handler throws ends
// its own event, never the program with what the user has not saved.
bool Form::runHandler(const QString& name, const std::function<void()>& call)
{
    QString what;
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        what = QString::fromStdString(failure.what());
    } catch (...) {
        what = QStringLiteral("unknown exception");
    }
    qCritical().noquote() << "handler" << name << "of" << objectName() << "failed";
    reportInternalError(platform_, what);
    return false;
}

QString Form::handlerFor(const QString& source, Event event) const
{
    for (const Binding& binding : definition_.bindings)
        if (binding.source == source && binding.event == event)
            return binding.handler;
    return {};
}

void Form::fire(const QString& source, Event event, const EventArgs& args)
{
    const QString handler = handlerFor(source, event);
    if (handlers_.has(handler))
        runHandler(handler, [&] { handlers_.get(handler)(args); });
}

void Form::runCreated()
{
    fire({}, Event::Created);
}

void Form::destroyWindow()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    fire({}, Event::Destroying);
    hide();
    if (modalLoop_)
        modalLoop_->quit();
    emit windowDestroyed();
}

void Form::runModal()
{
    if (destroyed_)
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (!destroyed_)
        loop.exec();
    modalLoop_ = nullptr;
}

void Form::setBackgroundPictureBytes(const QByteArray& bytes)
{
    backgroundBytes_ = bytes;
    backgroundWhole_ = decodesWhole(bytes);
    if (!decodeBackground())
        backgroundBytes_.clear();
    update();
}

bool Form::decodeBackground()
{
    background_ = QPixmap();
    if (backgroundBytes_.isEmpty())
        return false;
    // The largest the window gets is its screen, or itself where it is larger.
    const QSize shown = screen() ? screen()->size().expandedTo(size()) : size();
    QImage picture;
    if (!backgroundWhole_ && pictureMode_ != PictureMode::Stretch) {
        // At its own size the screen shows a part of the picture: the top
        // left one, or when centred the middle one.
        const QSize whole = pictureSize(backgroundBytes_);
        const QSize part = whole.boundedTo(shown);
        const QPoint origin = pictureMode_ == PictureMode::Center
                                  ? QPoint((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2)
                                  : QPoint(0, 0);
        picture = readPictureRegion(backgroundBytes_, QRect(origin, part));
    }
    if (picture.isNull())
        picture = readPicture(backgroundBytes_, shown);
    background_ = QPixmap::fromImage(picture);
    return !picture.isNull();
}

void Form::setPictureMode(PictureMode mode)
{
    const PictureMode before = pictureMode_;
    pictureMode_ = mode;
    if (!backgroundWhole_ && mode != before)
        decodeBackground();
    update();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        fire({}, Event::Shown);
}

// The window system may report a new position before the new size that
// came with it; the position-changed event waits until both are in place,
// since its handlers read the window's whole geometry.
void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!destroyed_)
                fire({}, Event::Moved);
        },
        Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fire({}, Event::Resized);
}

// The system's close command: a window with a may-close handler asks it;
// any other window is destroyed.
void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    const QString query = handlerFor({}, Event::CloseQuery);
    // A query that fails keeps the window open.
    bool mayClose = true;
    if (handlers_.has(query) && !runHandler(query, [&] { mayClose = handlers_.getCloseQuery(query)(); }))
        return;
    if (mayClose)
        destroyWindow();
}

// A right press on the window itself, or passed on by a control that takes
// no clicks, is the window's right-button event; the point is the window's.
void Form::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        EventArgs args;
        args.pos = event->position().toPoint();
        fire({}, Event::RightButtonPressed, args);
    }
    QWidget::mousePressEvent(event);
}

void Form::paintEvent(QPaintEvent*)
{
    if (background_.isNull())
        return;
    QPainter painter(this);
    switch (pictureMode_) {
    case PictureMode::TopLeft:
        painter.drawPixmap(0, 0, background_);
        break;
    case PictureMode::Tile:
        painter.drawTiledPixmap(rect(), background_);
        break;
    case PictureMode::Center:
        painter.drawPixmap((width() - background_.width()) / 2, (height() - background_.height()) / 2,
                           background_);
        break;
    case PictureMode::Stretch:
        painter.drawPixmap(rect(), background_);
        break;
    }
}

}  // namespace rt
