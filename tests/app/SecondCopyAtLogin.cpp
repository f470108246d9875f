// A second copy of the diary on the folder given as its argument: it starts
// the login window as the program does, says "ready" and waits there until
// its standard input closes.
#include "HeadlessProcess.h"
#include "ScriptedPlatform.h"

#include "app/ProgramMain.h"
#include "diary/DiaryContext.h"
#include "forms/Forms.h"
#include "runtime/Form.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    ScriptedPlatform platform;
    diary::DiaryContext diary(platform, QString::fromLocal8Bit(argv[1]));
    diary::initGlobals(diary.globals);
    app::registerAllHandlers(diary);
    rt::Form* login = diary.createWindow(forms::loginWindow());
    login->show();
    std::puts("ready");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    login->destroyWindow();
    return 0;
}
