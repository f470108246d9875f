/*
 * Checks the editor's commands through each route that reaches them: toolbar indices, the
 * right-button menu, the table drop-down and mouse moves. Each test starts from a new editable
 * entry, sets the document directly, places a selection or caret through the editor test helpers
 * and reads the body HTML back. Menu choices and dialog answers are queued on the scripted
 * platform in advance. The platform records what was shown or asked, and the tests compare that
 * too. The last tests grab the window's picture to see what the toolbar and buttons cover over the
 * editor.
 */
#include "EditorDriver.h"
#include "EntryFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

namespace {

using editor::test::bodyHtml;
using editor::test::placeCaretIn;
using editor::test::selectText;
using editor::test::typeKeys;

class EditingCommands : public EntryFixture {
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        click("超级按钮1");  // a new entry, editable
    }
    // This replaces the whole document, so each case starts from known markup whatever the
    // previous case left behind.
    void write(const QString& body) { editor().setDocumentHtml(body); }
    // The right button over the editor, then an item of the menu it pops up.
    void rightMenu(const QString& item)
    {
        // The choice is queued before the event fires because the menu pops up during the fire and
        // takes the front queued choice.
        platform().menuChoices.push_back(item);
        main().fire("网页编辑框1", rt::Event::RightButtonPressed);
    }
    QString body() { return bodyHtml(editor()); }
};

TEST_F(EditingCommands, FormattingFromTheToolbarAndTheRightButtonMenu)
{
    const QString plain = "<P>one word here</P>";
    const QString centred = "<P style=\"text-align: center\">one word here</P>";
    const struct {
        int toolbarIndex;
        const char* menuItem;  // nullptr: toolbar only
        QString start;
        const char* expected;
    } cases[] = {
        {8, "粗体", plain, "<B>word</B>"},
        {9, "斜体", plain, "<I>word</I>"},
        {10, nullptr, plain, "<U>word</U>"},
        {4, "左对齐", centred, "text-align: left"},
        {5, "居中对齐", plain, "text-align: center"},
        {6, "右对齐", plain, "text-align: right"},
    };
    // Each case runs once from the toolbar and then, if it has a menu item, again from a freshly
    // written document, so the two routes are checked independently.
    for (const auto& c : cases) {
        write(c.start);
        selectText(editor(), "word");
        toolbar(c.toolbarIndex);
        EXPECT_TRUE(body().contains(c.expected)) << c.toolbarIndex << ": " << body().toStdString();
        if (!c.menuItem)
            continue;
        write(c.start);
        selectText(editor(), "word");
        rightMenu(c.menuItem);
        EXPECT_TRUE(body().contains(c.expected)) << c.menuItem << ": " << body().toStdString();
    }
    // Five of the six cases have a menu item; only index 10 is toolbar-only. So the right-button
    // menu shows exactly five times, each under the same name.
    EXPECT_EQ(platform().menusShown, QStringList(5, "鼠标右键"));
}

TEST_F(EditingCommands, ColoursArriveAsChosenAndACancelChangesNothing)
{
    const struct {
        int toolbarIndex;
        QColor chosen;
        const char* expected;
    } cases[] = {
        {11, QColor(255, 0, 0), "color=#ff0000"},
        {11, QColor(0, 0, 0), "</FONT>word<FONT"},  // black: the page's own colour
        {12, QColor(0, 0, 255), "background-color: rgb(0, 0, 255)"},
    };
    for (const auto& c : cases) {
        write("<P><FONT color=#00ff00>one word here</FONT></P>");
        selectText(editor(), "word");
        platform().colorAnswers.push_back(c.chosen);
        toolbar(c.toolbarIndex);
        EXPECT_TRUE(body().contains(c.expected)) << c.expected << ": " << body().toStdString();
    }
    write("<P>one word here</P>");
    const QString before = body();
    selectText(editor(), "word");
    // No colour answer is left queued here, which is what cancels this dialog and the next one.
    rightMenu("文本颜色");  // the colour dialog is cancelled
    rightMenu("文本背景");
    EXPECT_EQ(body(), before);
}

TEST_F(EditingCommands, FontSizeIsAskedAndPassedOnAsTyped)
{
    write("<P>one word here</P>");
    selectText(editor(), "word");
    platform().inputAnswers = {QString("5")};
    toolbar(13);
    EXPECT_TRUE(body().contains("<FONT size=5>word</FONT>")) << body().toStdString();
    EXPECT_EQ(platform().inputPrompts, QStringList{"请输入字体大小,范围在1-7之间,默认大小3！"});

    const QString before = body();
    selectText(editor(), "one");
    // The single queued answer was used by the toolbar, so this prompt gets none.
    rightMenu("文本大小");  // cancelled
    EXPECT_EQ(body(), before);

    platform().inputAnswers = {QString("9")};  // out of the advised range: still sent, held to 7
    rightMenu("文本大小");
    EXPECT_TRUE(body().contains("<FONT size=7>one</FONT>")) << body().toStdString();
}

TEST_F(EditingCommands, FontDialogAppliesOnlyTheName)
{
    write("<P>one word here</P>");
    selectText(editor(), "word");
    toolbar(14);  // cancelled
    EXPECT_FALSE(body().contains("face="));
    // The face is the only part asserted; no size or colour is queued with it.
    platform().fontAnswers = {QString("KaiTi")};
    toolbar(14);
    EXPECT_TRUE(body().contains("face=KaiTi")) << body().toStdString();
}

TEST_F(EditingCommands, SeparatorsTheTableBodyAndUnknownIndicesDoNothing)
{
    write("<P>one word here</P>");
    selectText(editor(), "word");
    const QString before = body();
    // These events are fired directly rather than through toolbar(), so a negative index and
    // indices far past the buttons can be sent. Each must leave the body unchanged, with no
    // message and no menu shown.
    for (int index : {3, 7, 15, 20, -1, 22, 100}) {
        rt::EventArgs args;
        args.index = index;
        main().fire("工具条1", rt::Event::ToolbarButton, args);
    }
    EXPECT_EQ(body(), before);
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_TRUE(platform().menusShown.isEmpty());
}

TEST_F(EditingCommands, TheTableMenuChangesTheTableAtTheCaret)
{
    const QString table = "<TABLE border=1><TBODY>"
                          "<TR><TD>a1</TD><TD>a2</TD><TD>a3</TD></TR>"
                          "<TR><TD>b1</TD><TD>b2</TD><TD>b3</TD></TR>"
                          "<TR><TD>c1</TD><TD>c2</TD><TD>c3</TD></TR></TBODY></TABLE>";
    const struct {
        const char* item;
        int rows;
        int cells;
    } cases[] = {
        {"插入行", 4, 12}, {"删除行", 2, 6}, {"插入列", 3, 12}, {"删除列", 3, 6}, {"拆分单元格", 3, 10},
    };
    // Starting from 3 by 3 cells with the caret in b2: inserting a row gives 4 rows and 12 cells;
    // deleting one gives 2 and 6; a column change keeps 3 rows with 12 or 6 cells; splitting b2
    // adds one cell, giving 10.
    for (const auto& c : cases) {
        write(table);
        placeCaretIn(editor(), "b2", 1);
        platform().menuChoices.push_back(c.item);
        main().control<rt::Toolbar>("工具条1").dropDownPressed();
        const QString html = body();
        EXPECT_EQ(html.count("<TR"), c.rows) << c.item << ": " << html.toStdString();
        EXPECT_EQ(html.count("<TD"), c.cells) << c.item << ": " << html.toStdString();
    }
    write(table);
    // The range runs from the start of the first cell's text to one character into the second's,
    // so the selection spans two cells. Merging them leaves 8 of the 9.
    editor::test::runScript(editor(), "(() => { const cells = document.querySelectorAll('td');"
                                      "const r = document.createRange(); r.setStart(cells[0].firstChild, 0);"
                                      "r.setEnd(cells[1].firstChild, 1); const s = document.getSelection();"
                                      "s.removeAllRanges(); s.addRange(r); })()");
    platform().menuChoices.push_back("合并单元格");
    main().control<rt::Toolbar>("工具条1").dropDownPressed();
    EXPECT_EQ(body().count("<TD"), 8) << body().toStdString();
    // Five cases plus the merge make six drop-down menus. The menusShown check comes before the
    // outside-table part.
    EXPECT_EQ(platform().menusShown, QStringList(6, "菜单"));

    // Outside a table the cell commands do nothing.
    write("<P>plain</P>");
    placeCaretIn(editor(), "plain", 2);
    const QString before = body();
    rightMenu("粗体");  // keeps the menu path honest: a real command still acts
    for (const char* item : {"插入行", "删除行", "插入列", "删除列", "拆分单元格", "合并单元格"}) {
        platform().menuChoices.push_back(item);
        main().control<rt::Toolbar>("工具条1").dropDownPressed();
    }
    // The cell commands must not build any table where there was none.
    EXPECT_EQ(body().count("<TD"), 0);
}

TEST_F(EditingCommands, CutAndPasteMoveTextThroughTheClipboard)
{
    write("<P>keep this word</P>");
    focusEditor();
    // The selection includes the leading space. That space comes back from the paste as &nbsp;,
    // giving "&nbsp;wordkeep this" when pasted at offset 0 of "keep".
    selectText(editor(), " word");
    toolbar(0);
    EXPECT_EQ(QApplication::clipboard()->text(), " word");
    EXPECT_FALSE(body().contains("word"));
    placeCaretIn(editor(), "keep", 0);
    toolbar(2);
    EXPECT_TRUE(body().contains("&nbsp;wordkeep this")) << body().toStdString();

    selectText(editor(), "this");
    toolbar(1);
    EXPECT_EQ(QApplication::clipboard()->text(), "this");
    rightMenu("全选");
    rightMenu("剪切");
    EXPECT_FALSE(body().contains("keep"));
}

// A move never waits on the page: nothing else runs during it, and a
// changed document lands in the shadow a moment later.
TEST_F(EditingCommands, MouseMoveNeverWaitsAndCopiesOnlyAChangedDocument)
{
    write("<P>first</P>");
    bool ranDuringTheMove = false;
    // A zero-delay timer runs only from an event loop. If the move ran one, the flag would already
    // be set on the next line.
    QTimer::singleShot(0, [&] { ranDuringTheMove = true; });
    main().fire("网页编辑框1", rt::Event::MouseMoved);
    EXPECT_FALSE(ranDuringTheMove) << "the move ran a local event loop";
    // The copy lands later, so the test waits up to ten seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shadow().contains("first"); }, 10'000));
    EXPECT_EQ(shadow(), editor().documentHtml().value());

    // Unchanged: the copy comes from what is known, at once.
    auto& shadowBox = main().control<rt::RichEditBox>("超级编辑框1");
    // Clearing the shadow first shows that the next move writes it again at once, with no waiting,
    // from the already-known document.
    shadowBox.setText(QString());
    main().fire("网页编辑框1", rt::Event::MouseMoved);
    EXPECT_EQ(shadow(), editor().documentHtml().value());

    // A changed document reaches the shadow at the next move.
    write("<P>second</P>");
    moveMouseOverEditor();
    EXPECT_TRUE(shadow().contains("second"));
}

TEST_F(EditingCommands, MouseMoveCopiesTheDocumentAndPreviewTogglesBrowseMode)
{
    write("<P>text</P>");
    moveMouseOverEditor();
    EXPECT_EQ(shadow(), editor().documentHtml().value());

    EXPECT_FALSE(editor().browseMode());
    click("预览按钮");
    EXPECT_TRUE(editor().browseMode());
    focusEditor();
    placeCaretIn(editor(), "text", 4);
    // In browse mode these keys must not reach the text. The exact body check at the end proves
    // that none of them landed.
    typeKeys(editor(), "refused");
    // Commands still reach the editor in browse mode; the page refuses them.
    click("预览按钮");
    EXPECT_FALSE(editor().browseMode());
    focusEditor();
    placeCaretIn(editor(), "text", 4);
    typeKeys(editor(), "typed");
    // Keys arrive in order: once "typed" is in, the refused keys have been handled too.
    ASSERT_TRUE(editor::test::waitForScript(editor(), "document.body.innerText.includes('texttyped')"));
    EXPECT_EQ(body().toStdString(), "\r\n<P>texttyped</P>");
}

TEST_F(EditingCommands, FindAndHyperlinkOpenTheirDialogs)
{
    write("<P>find the needle here</P>");
    // Two searches in one find session: the first text is in the document, the second is not,
    // hence true then false.
    platform().findSessions.push_back({{"needle", false, false}, {"absent", false, false}});
    rightMenu("查找");
    EXPECT_EQ(platform().findResults, (QList<bool>{true, false}));

    selectText(editor(), "needle");
    platform().hyperlinkAnswers = {QString("http://example.org/")};
    toolbar(16);
    EXPECT_TRUE(body().contains("<A href=\"http://example.org/\">needle</A>")) << body().toStdString();
    selectText(editor(), "needle");
    rightMenu("删除超链接");
    EXPECT_FALSE(body().contains("<A")) << body().toStdString();
}

}  // namespace

namespace {

// The share of near-black pixels of `image` inside `area`.
double darkShare(const QImage& image, const QRect& area)
{
    // Counts pixels whose grey level is below 40 over the inclusive bounds, then divides by the
    // area. For example, 15 dark pixels in a 10 by 2 area give 0.75. Callers keep the area
    // non-empty.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 40;
    return double(dark) / (area.width() * area.height());
}

// The toolbar and the three buttons on it lie over the editor's top: a
// scrolled page must not show through them.
TEST_F(EditingCommands, ToolbarAndTheButtonsOverTheEditorHideTheScrolledPage)
{
    main().show();
    write("<DIV style=\"background:#000;height:4000px\">x</DIV>");
    // Scrolling 600 px into a 4000 px black block keeps the visible page black, so anything light
    // over it must be a widget drawn on top.
    editor::test::runScript(editor(), "window.scrollTo(0, 600)");
    const QRect page = editor().geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage shot = main().grab().toImage();
        // The 40 px trimmed from the top and bottom keep the overlapping widgets out of this
        // readiness check.
        return darkShare(shot, page.adjusted(0, 40, 0, -40)) > 0.9;  // the black page is drawn
    }));
    const QImage shot = main().grab().toImage();
    for (const QString name : {"工具条1", "预览按钮", "保存按钮", "修改按钮"}) {
        // Only the part of each widget lying over the editor is measured; an empty overlap would
        // measure nothing, so it fails first.
        const QRect over = main().control<QWidget>(name).geometry() & page;
        ASSERT_FALSE(over.isEmpty()) << name.toStdString();
        EXPECT_LT(darkShare(shot, over), 0.3) << name.toStdString();
    }
}

// The window rows, in `area` of the window's picture, that are mostly dark.
QList<int> darkRows(const QImage& shot, const QRect& area)
{
    QList<int> rows;
    // Each one-pixel row of the area counts as dark when more than 90% of it is; rows are in
    // window coordinates.
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (darkShare(shot, QRect(area.left(), y, area.width(), 1)) > 0.9)
            rows << y;
    return rows;
}

// The toolbar lies over the editor's top edge: an entry's first line, and a
// table's first row, show whole below it, when written and when loaded, and
// what puts them there never reaches the stored entry.
TEST_F(EditingCommands, TheFirstLineShowsWholeBelowTheToolbar)
{
    main().show();
    // QRect's bottom is inclusive, so adding 1 gives the first row below the toolbar.
    const int toolbarBottom = main().control<QWidget>("工具条1").geometry().bottom() + 1;
    const QRect page = editor().geometry();
    ASSERT_LT(page.top(), toolbarBottom) << "the toolbar lies over the editor";
    // Both first blocks are 30 px high and black, so exactly 30 dark rows should appear in the
    // sampled column.
    const int blockHeight = 30;
    const QString firstBlocks[] = {
        "<DIV style=\"background:#000;height:30px\">first line</DIV><P>second</P>",
        "<TABLE cellSpacing=0 cellPadding=0><TBODY><TR><TD style=\"background:#000;height:30px;width:200px\">"
        "first row</TD></TR><TR><TD>second</TD></TR></TBODY></TABLE>",
    };
    for (const QString& document : firstBlocks) {
        // The document's length serves as the title; the two lengths differ, so each entry can be
        // found again in the list.
        const QString title = QString::number(document.size());
        const auto checkShown = [&](bool browseMode) {
            SCOPED_TRACE(browseMode ? "browse mode" : "edit mode");
            ASSERT_EQ(editor().browseMode(), browseMode);
            const QVariantList place = editor::test::runScript(editor(), "(() => { const box = document.body"
                                                                          ".firstElementChild.getBoundingClientRect();"
                                                                          "  return [box.left, box.top]; })()")
                                           .toList();
            ASSERT_EQ(place.size(), 2);
            EXPECT_GE(page.top() + place[1].toDouble(), toolbarBottom) << "first block's top in the window";
            EXPECT_EQ(place[0].toDouble(), 10) << "left margin";
            // As the person sees it: the whole black first block, none of it under the toolbar.
            const QRect column(page.left() + 20, page.top(), 150, 100);
            QList<int> rows;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                rows = darkRows(main().grab().toImage(), column);
                return rows.size() == blockHeight;
            })) << rows.size() << " rows of the first block seen";
            EXPECT_GE(rows.value(0), toolbarBottom) << "first row seen";
        };
        click("超级按钮1");
        writeEntry(title, document);
        checkShown(false);
        click("保存按钮");
        ASSERT_EQ(platform().messageTexts().last(), "日记保存成功");
        // Choosing the saved row reloads the entry, which then shows in browse mode.
        chooseRow(listedTitles().indexOf(title));
        checkShown(true);
        const QString stored = storedEntry(box("编辑框3").text().toLongLong())["内容"].toString();
        EXPECT_TRUE(stored.contains("first")) << stored.toStdString();
        // Whatever places the first block below the toolbar must stay out of both the stored text
        // and the live document.
        for (const QString& read : {stored, editor().documentHtml().value()})
            EXPECT_FALSE(read.contains("margin") || read.contains("15px")) << read.toStdString();
    }
}

}  // namespace
