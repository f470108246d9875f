#include "runtime/web/WebEngineSide.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWebEngineProfile>
#include <QWidget>

// Qt's own setter of the context the web engine's views share: a private
// symbol of Qt GUI, so it is used only with the versions known to export it.
// Elsewhere the application object makes the context at start, as Qt does
// for any program that asks for shared contexts.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#define DIARY_SETS_GL_SHARE_CONTEXT 1
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
#endif

namespace rt {

namespace {

// The engine renders through a context shared with Qt's widgets. Qt would
// make it while the application object is built, before any window shows;
// made here, its cost (loading the GL driver) falls after the login window.
void ensureSharedGlContext()
{
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    if (!context || context->isValid())
        return;
    // Made before the application object, it has no screen yet.
    context->setScreen(QGuiApplication::primaryScreen());
    context->create();
}

}  // namespace

SharedWebProfile::~SharedWebProfile()
{
    delete profile_.data();
}

QWebEngineProfile* SharedWebProfile::profile()
{
    // No storage name: off the record, so nothing is written outside the
    // program's folder.
    if (!profile_) {
        ensureSharedGlContext();
        profile_ = new QWebEngineProfile();
    }
    return profile_;
}

bool deferSharedGlContext()
{
#ifdef DIARY_SETS_GL_SHARE_CONTEXT
    // Lives as long as the process, like the one Qt would have made.
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    qt_gl_set_global_share_context(context);
    return true;
#else
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return false;
#endif
}

void startWebEngines(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* lazy = dynamic_cast<LazyWebEngine*>(widget))
            lazy->startEngine();
    }
}

}  // namespace rt
