/*
 * Checks HtmlEditorRequestGuard::isAllowed against a table of addresses: network schemes, script
 * and browser-internal schemes, scheme-relative and relative addresses are refused, while file,
 * data, qrc, blob and about addresses pass, whatever the case of the scheme.
 */
#include "editor/HtmlEditorRequestGuard.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace editor::test {
namespace {

// Entries can come from imported files: what the page may fetch is decided
// here alone, for every address a document can name.
TEST(RequestGuard, LetsThroughOnlyWhatIsOnThisMachine)
{
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"http://example.com/picture.png", false},
        {"HTTP://EXAMPLE.COM/", false},
        {"https://example.com/style.css", false},
        {"ftp://example.com/file.gif", false},
        {"ws://127.0.0.1:8080/", false},
        {"wss://example.com/", false},
        {"gopher://example.com/", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"chrome://settings/", false},
        {"filesystem:http://example.com/temporary/x", false},
        {"//example.com/no-scheme.png", false},
        {"picture.png", false},
        {"file:///home/user/diary/pictures/%E8%8A%B1.png", true},
        {"FILE:///tmp/a.jpg", true},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"qrc:/editor/surface/editing.js", true},
        {"qrc:///qtwebchannel/qwebchannel.js", true},
        {"blob:file:///3c1b0b4e-0000-4000-8000-000000000000", true},
        {"about:blank", true},
    };
    // Each string is parsed by QUrl from UTF-8 first, so the guard sees the parsed form; a bare
    // name such as picture.png carries no scheme and must be refused. The address is printed with
    // a failure to name its row.
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEditorRequestGuard::isAllowed(QUrl(QString::fromUtf8(c.address))), c.allowed) << c.address;
}

}  // namespace
}  // namespace editor::test
