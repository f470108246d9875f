// The GL context the web views share, in a process of its own: it must be
// asked for before the application object exists. It is there from the
// start, and made by the time the first web profile exists.

#include "runtime/web/WebEngineSide.h"

#include <QApplication>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

bool deferred = false;

// Whether this display can make GL contexts at all.
bool displayHasGl()
{
    QOpenGLContext probe;
    return probe.create();
}

TEST(SharedGlContext, IsThereFromTheStartAndMadeWithTheFirstWebProfile)
{
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    ASSERT_NE(context, nullptr);
    if (deferred) {
        EXPECT_FALSE(context->isValid()) << "made at start-up, not put off";
    }

    rt::SharedWebProfile web;
    ASSERT_NE(web.profile(), nullptr);
    EXPECT_EQ(QOpenGLContext::globalShareContext(), context);
    if (!displayHasGl())
        GTEST_SKIP() << "this display makes no GL contexts";
    EXPECT_TRUE(context->isValid());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    deferred = rt::deferSharedGlContext();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
