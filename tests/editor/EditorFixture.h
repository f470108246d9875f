#pragma once

#include "ScriptedPlatform.h"
#include "editor/HtmlEditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace editor::test {

// A shown editor on a fake platform, with helpers that drive the page the
// way a user would: place the caret, select text, type keys.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a script in the editor's script world and gives its value.
    QVariant runScript(const QString& script);
    // The body's inner HTML as the editor writes it.
    QString bodyHtml();
    // Selects the first occurrence of `text` inside one text node.
    void selectText(const QString& text);
    // Puts the caret into the first text node holding `text`, `offset` characters in.
    void placeCaretIn(const QString& text, int offset = 0);
    QString selectedText();
    // Sends real key presses to the surface widget and waits for the page to take them.
    void typeKeys(const QString& keys);
    // Waits until `script` gives true or about ten seconds have passed.
    bool waitForScript(const QString& script);

    ScriptedPlatform platform;
    rt::SharedWebProfile profile;
    std::unique_ptr<HtmlEditor> editor;
};

}  // namespace editor::test
