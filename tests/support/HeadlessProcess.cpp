/*
 * Sets environment variables and a Qt attribute, so it must run before any application object is
 * built.
 */
#include "HeadlessProcess.h"

#include <QCoreApplication>

#include <unistd.h>

void prepareHeadlessProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
