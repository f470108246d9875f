#include "app/ProgramMain.h"
#include "runtime/Handlers.h"
#include "runtime/QtPlatform.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv)
{
    // The web engine refuses to start as root unless its sandbox is off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The FFmpeg backend crashes without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // A handler not written yet leaves its control dead, with a warning,
    // rather than keep the diary from starting.
    rt::setUnboundBindingPolicy(rt::UnboundBinding::Warn);
    const QString programFolder = QCoreApplication::applicationDirPath();
    rt::QtPlatform platform(programFolder);
    return app::programMain(platform, programFolder);
}
