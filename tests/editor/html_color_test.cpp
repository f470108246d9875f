/*
 * Checks that htmlColorFromWindows reads red from the low byte, green from the next and blue from
 * the third, writing lower-case #rrggbb: 0x123456 gives #563412, and the top byte is dropped, so
 * 0x7F0000FF gives #ff0000 like 0x0000FF.
 */
#include "QtPrinters.h"
#include "editor/HtmlEditorCommands.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

struct ColorCase {
    qint64 windowsColor;
    const char* html;
};

class HtmlColorFromWindows : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColorFromWindows, RedIsTheLowByte)
{
    EXPECT_EQ(htmlColorFromWindows(GetParam().windowsColor), QLatin1String(GetParam().html));
}

INSTANTIATE_TEST_SUITE_P(Colors, HtmlColorFromWindows,
                         ::testing::Values(ColorCase{0x0000FF, "#ff0000"}, ColorCase{0x00FF00, "#00ff00"},
                                           ColorCase{0xFF0000, "#0000ff"}, ColorCase{0, "#000000"},
                                           ColorCase{0x123456, "#563412"}, ColorCase{0x7F0000FF, "#ff0000"}));

}  // namespace
}  // namespace editor
