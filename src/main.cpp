/*
 * Prepares the process before the Qt application exists. The program then runs on a Qt platform
 * rooted at the executable's folder.
 */
#include "app/ProgramMain.h"
#include "runtime/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    app::prepareProcess();
    QApplication application(argc, argv);
    // applicationDirPath needs the application object constructed just above.
    const QString programFolder = QCoreApplication::applicationDirPath();
    rt::QtPlatform platform(programFolder);
    return app::programMain(platform, programFolder);
}
