// Test entry for tests that need widgets or the web engine: one
// QApplication for the whole run, headless.
#include "HeadlessProcess.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
