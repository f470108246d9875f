/*
 * Gives each test a fresh HtmlEditor built on the fixture's platform and profile, shown at 640 by
 * 480 with an empty document, and drops it in TearDown; every helper forwards to the free test
 * function of the same name with the current editor.
 */
#include "EditorFixture.h"

#include "EditorDriver.h"

namespace editor::test {

void EditorFixture::SetUp()
{
    editor = std::make_unique<HtmlEditor>(platform, profile);
    editor->resize(640, 480);
    editor->show();
    editor->setDocumentHtml(QString());
}

void EditorFixture::TearDown()
{
    editor.reset();
}

QVariant EditorFixture::runScript(const QString& script)
{
    return test::runScript(*editor, script);
}

QString EditorFixture::bodyHtml()
{
    return test::bodyHtml(*editor);
}

void EditorFixture::selectText(const QString& text)
{
    test::selectText(*editor, text);
}

void EditorFixture::placeCaretIn(const QString& text, int offset)
{
    test::placeCaretIn(*editor, text, offset);
}

QString EditorFixture::selectedText()
{
    return test::selectedText(*editor);
}

void EditorFixture::typeKeys(const QString& keys)
{
    test::typeKeys(*editor, keys);
}

bool EditorFixture::waitForScript(const QString& script)
{
    return test::waitForScript(*editor, script);
}

}  // namespace editor::test
