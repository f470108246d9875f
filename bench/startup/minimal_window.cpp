// The smallest Qt Widgets program that shows a captioned window: the floor
// the diary's start-up is compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("最小窗口"));
    window.resize(320, 200);
    window.show();
    return app.exec();
}
