// Test entry for tests that need widgets or the web engine: one
// QApplication for the whole run, headless.
#include "PendingHandlers.h"

#include "runtime/Handlers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    rt::setUnboundBindingPolicy(rt::UnboundBinding::Fail, pendingHandlers());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
