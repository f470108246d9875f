#include "app/ProgramMain.h"
#include "runtime/Handlers.h"
#include "runtime/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    app::prepareProcess();
    QApplication application(argc, argv);
    // A handler not written yet leaves its control dead, with a warning,
    // rather than keep the diary from starting.
    rt::setUnboundBindingPolicy(rt::UnboundBinding::Warn);
    const QString programFolder = QCoreApplication::applicationDirPath();
    rt::QtPlatform platform(programFolder);
    return app::programMain(platform, programFolder);
}
