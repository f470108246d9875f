#pragma once

// A window built from its definition. Handlers reach its controls by name
// through typed accessors, so a misspelt name or a wrong kind fails loudly.

#include "runtime/FormDef.h"
#include "runtime/core/Handlers.h"

#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

class QEventLoop;
class QMenu;
class QAction;

namespace rt {

class Platform;

// The item of a menu or of its submenus with that caption, or none.
QAction* findMenuItem(QMenu& menu, const QString& caption);

// A fault of the program itself (a control or handler that is not there):
// logged, and shown in a stop box that says what was not done.
void reportInternalError(Platform& platform, const QString& what,
                         const QString& consequence = QStringLiteral("操作未完成"));

class Form : public QWidget {
    Q_OBJECT
public:
    // Handler failures are reported through `platform`.
    Form(const WindowDef& definition, const Handlers& handlers, Platform& platform);
    ~Form() override;

    const WindowDef& definition() const { return definition_; }

    template <class T>
    T& control(const QString& name) const
    {
        QObject* found = findChild<QObject*>(name);
        T* typed = qobject_cast<T*>(found);
        if (!typed)
            throw std::logic_error((found ? "wrong kind of control " : "no control ") +
                                   name.toStdString() + " in " + definition_.name.toStdString());
        return *typed;
    }

    QMenu& menu(const QString& name) const;
    // Pops the menu up at the mouse cursor and runs the chosen item's handler.
    void popupMenu(Platform& platform, const QString& name);

    // Runs the handler bound to (source, event), if any. A handler that
    // throws is reported and its event ends there; the window goes on.
    void fire(const QString& source, Event event, const EventArgs& args = {});

    // The window's life: created once, destroyed once. Destroying runs the
    // about-to-be-destroyed handler, hides the window and ends a modal wait.
    void runCreated();
    void destroyWindow();
    bool isDestroyed() const { return destroyed_; }
    // Shows the window and waits until it is destroyed.
    void runModal();

    // The background picture as the bytes of a picture file. Bytes that are
    // no picture are refused: the window then holds none and draws none.
    // A picture too large for the image reader to hold whole is decoded for
    // the screen: scaled to cover it when stretched, otherwise the part of
    // it at its own size that the screen can show.
    void setBackgroundPictureBytes(const QByteArray& bytes);
    QByteArray backgroundPictureBytes() const { return backgroundBytes_; }
    void setPictureMode(PictureMode mode);
    PictureMode pictureMode() const { return pictureMode_; }

signals:
    void windowDestroyed();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class FormBuilder;
    QString handlerFor(const QString& source, Event event) const;
    // Runs `call` for the handler of that name; false when it threw.
    bool runHandler(const QString& name, const std::function<void()>& call);

    WindowDef definition_;
    const Handlers& handlers_;
    Platform& platform_;
    QMap<QString, QMenu*> menus_;
    QMap<QAction*, QString> menuHandlers_;
    // Decodes the background for the picture mode; false when it cannot.
    bool decodeBackground();

    QByteArray backgroundBytes_;
    bool backgroundWhole_ = true;  // decoded at its own size, whatever the mode
    QPixmap background_;
    PictureMode pictureMode_ = PictureMode::Stretch;
    bool destroyed_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace rt
