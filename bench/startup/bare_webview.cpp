// The smallest program that shows a web engine view: the baseline of the
// diary's start-up and memory. It prints "loaded" once its page is in.
#include <QApplication>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setWindowTitle(QStringLiteral("裸网页窗口"));
    view.resize(640, 480);
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool) {
        std::puts("loaded");
        std::fflush(stdout);
    });
    view.setHtml(QStringLiteral("<html><body contenteditable=\"true\"></body></html>"));
    view.show();
    return app.exec();
}
