/*
 * Tests of the diary's entry list, saving, modifying, deleting and searching, each driven through
 * EntryFixture's clicks, menu picks and box edits on a freshly logged-in main window. Results are
 * checked two ways: against the message boxes the scripted platform recorded, and against rows
 * read back from the store with storedEntry. The help entry is id 539, and the tests expect the
 * first new entry saved to become 544. A body reaches the store only through the shadow box, so
 * writeEntry (or moveMouseOverEditor) must come before 保存按钮.
 */
#include "EntryFixture.h"

#include "editor/MoodWeatherPictures.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

// Returns the whole content of a resource file, so that picture boxes and stored picture columns
// can be compared byte for byte with the built-in pictures.
QByteArray resource(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Title expected on the message box shown after a successful save.
const QString Info = QStringLiteral("提示");

// The title column holds 255 characters, counted as the user sees them.
struct TitleCase {
    QString title;
    // Whether saving or modifying must accept the title. The cases sit on both sides of the 255
    // limit.
    bool fits;
};
// The emoji case is 255 characters but 256 UTF-16 units, and it must fit. That shows the limit
// counts code points, not QString::size(). Each loop asserts the box holds the whole title, so the
// box must keep all 40,000 characters.
const QList<TitleCase> TitleCases = {
    {QString(255, 'a'), true},
    {QString(255, QChar(0x5B57)), true},                        // 255 x 字
    {QString(254, QChar(0x5B57)) + QString::fromUtf8("😀"), true},  // two UTF-16 units, one character
    {QString(256, 'b'), false},
    {QString(40'000, 'c'), false},  // past the 32,767 a line edit would keep
};

QString tooLong(const QString& title)
{
    // Builds the exact refusal text, counting the title in code points. For example, 256 'b' gives
    // 256, and 254 字 plus the emoji would give 255.
    return QStringLiteral("标题太长：最多255个字，现在有%1个字。").arg(title.toUcs4().size());
}

// As Ctrl+V does: the whole clipboard over whatever the box held.
void pasteInto(QLineEdit& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // Selecting all first makes the paste replace the old title rather than insert at the cursor.
    // The loops reuse the same box for every case.
    box.selectAll();
    box.paste();
}

using EntryList = EntryFixture;

TEST_F(EntryList, StartsEmptyAndTheRefreshShowsTheHelpEntryWhichLoadsInBrowseMode)
{
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(box("日期框").text(), QDate::currentDate().toString("yyyy-M-d"));
    EXPECT_EQ(picture("图片框1").pictureBytes(), editor::defaultMoodPicture());
    click("刷新按钮");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(rowTexts(0), (QStringList{"1", "砚舟日记帮助", "2009-1-24"}));
    // The row's value is the entry id 539, while column 0 shows only the row number 1.
    EXPECT_EQ(list().itemValue(0), 539);

    chooseRow(0);
    EXPECT_EQ(box("标题框").text(), "砚舟日记帮助");
    EXPECT_EQ(box("编辑框3").text(), "539");
    EXPECT_EQ(box("日期框").text(), "2009-1-24");
    EXPECT_EQ(box("编辑框1").text(), "");
    EXPECT_TRUE(editor().browseMode());
    EXPECT_TRUE(editor().documentHtml().value().contains("插入图片"));
    EXPECT_EQ(picture("图片框1").pictureBytes(), resource(":/pictures/mood_dazed.gif"));
    EXPECT_EQ(picture("图片框2").pictureBytes(), resource(":/pictures/weather_cloudy.gif"));
    EXPECT_FALSE(platform().musicPlaying);  // the help entry has no music
    // Loading an entry fills the hidden date box but leaves the date picker on today. The
    // saved-as-new test relies on this.
    EXPECT_EQ(main().control<rt::DatePicker>("日期框1").date(), QDate::currentDate());

    // A refresh clears the form but keeps the id and the mode.
    click("刷新按钮");
    EXPECT_EQ(box("标题框").text(), "");
    EXPECT_EQ(box("编辑框3").text(), "539");
    EXPECT_TRUE(editor().browseMode());
    // The weather box also goes back to its default picture.
    EXPECT_EQ(picture("图片框2").pictureBytes(), editor::defaultWeatherPicture());
    EXPECT_EQ(list().currentRow(), -1);
}

TEST_F(EntryList, NewEntryClearsTheFormForWriting)
{
    click("刷新按钮");
    chooseRow(0);
    // A mood is picked here so the test can show that a new entry resets it to the default.
    pick("透明标签2", "愤怒");
    click("超级按钮1");
    EXPECT_EQ(box("编辑框3").text(), "");
    EXPECT_EQ(box("标题框").text(), "");
    EXPECT_FALSE(editor().browseMode());
    EXPECT_FALSE(editor().documentHtml().value().contains("插入图片"));
    EXPECT_EQ(picture("图片框1").pictureBytes(), editor::defaultMoodPicture());
    EXPECT_EQ(box("日期框").text(), QDate::currentDate().toString("yyyy-M-d"));
}

TEST_F(EntryList, PickingAnEntryDateWritesItsTextWithoutLeadingZeros)
{
    // The picker writes its date into the hidden box as yyyy-M-d, so 2 August 2010 becomes
    // "2010-8-2".
    pickEntryDate(QDate(2010, 8, 2));
    EXPECT_EQ(box("日期框").text(), "2010-8-2");
}

TEST_F(EntryList, MoodAndWeatherMenusPutTheirPicturesInTheBoxes)
{
    for (const editor::BuiltInPicture& mood : editor::MoodPictureSet) {
        pick("透明标签2", mood.caption);
        EXPECT_EQ(picture("图片框1").pictureBytes(), editor::pictureBytes(mood)) << mood.caption;
    }
    for (const editor::BuiltInPicture& weather : editor::WeatherPictureSet) {
        pick("透明标签3", weather.caption);
        EXPECT_EQ(picture("图片框2").pictureBytes(), editor::pictureBytes(weather)) << weather.caption;
    }
    pick("透明标签3", "");  // the menu closed without a choice
    EXPECT_EQ(picture("图片框2").pictureBytes(), editor::pictureBytes(editor::WeatherPictureSet[4]));
    EXPECT_EQ(platform().menusShown.count("表情"), 11);
}

using SavingEntries = EntryFixture;

TEST_F(SavingEntries, SaveStoresTheFormAsEntry544AndRefreshes)
{
    pickEntryDate(QDate(2010, 8, 22));
    pick("透明标签2", "高兴");
    pick("透明标签3", "雪");
    writeEntry("Tom's day", "<P>今天<B>很好</B></P>");
    // The shadow is read before the click, because a successful save empties it (checked below).
    const QString saved = shadow();
    // The apostrophes here and in the title check that quoting survives the store.
    box("编辑框1").setText("/music/it's.mp3");
    click("保存按钮");

    EXPECT_EQ(platform().messageTexts(), QStringList{"日记保存成功"});
    EXPECT_EQ(platform().messages.last().title, Info);
    EXPECT_EQ(platform().messages.last().icon, rt::MsgIcon::Information);
    const QVariantMap entry = storedEntry(544);
    EXPECT_EQ(entry["标题"], "Tom's day");
    EXPECT_EQ(entry["日期"], "2010-8-22");
    EXPECT_EQ(entry["背景颜色"], "/music/it's.mp3");
    EXPECT_EQ(entry["内容"], saved);
    EXPECT_TRUE(saved.contains("<B>很好</B>"));
    EXPECT_EQ(entry["表情"].toByteArray(), resource(":/pictures/mood_happy.gif"));
    EXPECT_EQ(entry["天气"].toByteArray(), resource(":/pictures/weather_snow.gif"));
    EXPECT_EQ(box("标题框").text(), "");
    EXPECT_EQ(shadow(), "");
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "Tom's day"}));
}

// A loaded entry's date stays in the hidden date box, but an entry saved as
// new takes the picker's date: today's unless another day is picked.
TEST_F(SavingEntries, ALoadedEntrySavedAsNewTakesThePickersDate)
{
    click("刷新按钮");
    chooseRow(0);
    ASSERT_EQ(box("日期框").text(), "2009-1-24");
    // Reading the picker after the load confirms the load left it on today's date.
    const QDate today = main().control<rt::DatePicker>("日期框1").date();
    writeEntry("copy of the help", "<P>mine now</P>");
    click("保存按钮");
    ASSERT_EQ(platform().messageTexts(), QStringList{"日记保存成功"});
    EXPECT_EQ(storedEntry(544)["日期"], today.toString("yyyy-M-d"));
    EXPECT_EQ(storedEntry(539)["日期"], "2009-1-24");
}

TEST_F(SavingEntries, EmptyTitleIsRefusedKeepingTheFormButEmptyingTheShadow)
{
    writeEntry("", "<P>body</P>");
    click("保存按钮");
    // Even a refused save empties the shadow, while the title box and the editor keep their text.
    EXPECT_EQ(shadow(), "");
    // A title of nothing but control characters is empty too.
    writeEntry("\t\r\n", "<P>body</P>");
    click("保存按钮");
    // One refusal for each of the two attempts, and nothing stored under 544.
    EXPECT_EQ(platform().messageTexts(), QStringList(2, "请检查日记标题和内容是否写好！"));
    EXPECT_TRUE(storedEntry(544).isEmpty());
    EXPECT_EQ(box("标题框").text(), "\t\r\n");
    EXPECT_TRUE(editor().documentHtml().value().contains("body"));
}

// The pointer need not pass over the editor again: the save takes what the
// editor shows, also words typed after the last move (bold from the toolbar,
// typing, then along the toolbar to 保 存).
TEST_F(SavingEntries, SaveStoresWhatTheEditorShowsNotTheLastMouseMoveCopy)
{
    writeEntry("typed late", "<P>first words</P>");
    editor().setDocumentHtml("<P>first words <B>and the last ones</B></P>");
    // setDocumentHtml without a pointer move leaves the shadow stale. This assertion makes sure
    // the save cannot pass by reading the shadow.
    ASSERT_FALSE(shadow().contains("the last ones"));
    click("保存按钮");
    EXPECT_EQ(platform().messageTexts(), QStringList{"日记保存成功"});
    EXPECT_TRUE(storedEntry(544)["内容"].toString().contains("<B>and the last ones</B>"));
}

TEST_F(SavingEntries, ASameTitleAsksAndOnlyYesStores)
{
    click("刷新按钮");
    writeEntry("砚舟日记帮助", "<P>again</P>");
    // Answers are queued, one for each question box the click raises.
    platform().messageAnswers = {rt::MsgResult::No};
    click("保存按钮");
    EXPECT_TRUE(storedEntry(544).isEmpty());
    ASSERT_EQ(platform().messages.size(), 1);
    EXPECT_EQ(platform().messages[0].text, "日记标题，是否要添加？");
    EXPECT_EQ(platform().messages[0].title, "询问");
    EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Question);
    EXPECT_EQ(platform().messages[0].buttons, rt::MsgButtons::YesNo);

    moveMouseOverEditor();
    platform().messageAnswers = {rt::MsgResult::Yes};
    click("保存按钮");
    EXPECT_EQ(storedEntry(544)["标题"], "砚舟日记帮助");
    EXPECT_EQ(platform().messageTexts().last(), "日记保存成功");
    EXPECT_EQ(list().rowCount(), 1);  // not refreshed on this path

    // Case and trailing blanks make a different title: no question.
    platform().messages.clear();
    writeEntry("砚舟日记帮助 ", "<P>x</P>");
    click("保存按钮");
    EXPECT_EQ(platform().messageTexts(), QStringList{"日记保存成功"});
}

// A pasted title stays one line: control characters never reach the file,
// where they would cut the title in the list and hide it from a search.
TEST_F(SavingEntries, ControlCharactersNeverReachAStoredTitleOrASearch)
{
    // The explicit byte length of 28 keeps the embedded NUL: 9 + 2 + 9 + 1 + 3 + 1 + 3 bytes.
    const QString pasted = QString::fromUtf8("第一行\r\n第二行\tand\0NUL", 28);
    writeEntry(pasted, "<P>x</P>");
    ASSERT_EQ(box("标题框").text(), pasted);
    click("保存按钮");
    // The \r, \n, \t and NUL are all removed. Nothing is replaced by a space.
    EXPECT_EQ(storedEntry(544)["标题"], "第一行第二行andNUL");
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "第一行第二行andNUL"}));

    chooseRow(1);
    box("标题框").setText("改\n过");
    click("修改按钮");
    EXPECT_EQ(storedEntry(544)["标题"], "改过");

    // Index 1 of the category box searches titles. 超级按钮7 runs the search.
    main().control<QComboBox>("组合框3").setCurrentIndex(1);
    box("查询编辑框").setText("改\r\n过");
    click("超级按钮7");
    EXPECT_EQ(listedTitles(), QStringList{"改过"});
}

// A title too long for its column is refused whole, never stored cut, and
// stays in the form with the text to be shortened.
TEST_F(SavingEntries, ATitleLongerThanItsColumnIsRefusedAndKept)
{
    // nextId advances only after a title fits. The three fitting titles take 544 to 546, and each
    // refused title is checked against 547, the id the next save would take.
    qint64 nextId = 544;
    for (const TitleCase& c : TitleCases) {
        SCOPED_TRACE(c.title.size());
        platform().messages.clear();
        pasteInto(box("标题框"), c.title);
        ASSERT_EQ(box("标题框").text(), c.title);
        editor().setDocumentHtml("<P>body</P>");
        // The document is set and passed to the shadow again in each round before saving.
        moveMouseOverEditor();
        click("保存按钮");
        if (c.fits) {
            EXPECT_EQ(platform().messageTexts(), QStringList{"日记保存成功"});
            EXPECT_EQ(storedEntry(nextId++)["标题"], c.title);
            continue;
        }
        EXPECT_EQ(platform().messageTexts(), QStringList{tooLong(c.title)});
        EXPECT_TRUE(storedEntry(nextId).isEmpty());
        EXPECT_EQ(box("标题框").text(), c.title);
        EXPECT_TRUE(editor().documentHtml().value().contains("body"));
    }
}

using ChangingEntries = EntryFixture;

TEST_F(ChangingEntries, ATitleLongerThanItsColumnIsRefusedAndKept)
{
    // Saving first gives row 1 (id 544) to reload in each round.
    writeEntry("short", "<P>one</P>");
    click("保存按钮");
    for (const TitleCase& c : TitleCases) {
        SCOPED_TRACE(c.title.size());
        platform().messages.clear();
        chooseRow(1);
        // The title as stored before this round, which a refused modify must leave unchanged.
        const QString stored = storedEntry(544)["标题"].toString();
        pasteInto(box("标题框"), c.title);
        click("修改按钮");
        if (c.fits) {
            EXPECT_EQ(platform().messageTexts(), QStringList{"修改成功"});
            EXPECT_EQ(storedEntry(544)["标题"], c.title);
            continue;
        }
        EXPECT_EQ(platform().messageTexts(), QStringList{tooLong(c.title)});
        EXPECT_EQ(storedEntry(544)["标题"], stored);
        EXPECT_EQ(box("标题框").text(), c.title);
        // A refusal also keeps the list selection, so the title can be shortened and modified
        // again.
        EXPECT_EQ(list().currentRow(), 1);
    }
}

TEST_F(ChangingEntries, ModifyRewritesTheLoadedEntryButNotItsPictures)
{
    writeEntry("first", "<P>one</P>");
    click("保存按钮");
    chooseRow(1);
    ASSERT_EQ(box("编辑框3").text(), "544");
    // This mood is picked after loading, yet the store keeps the default mood from the first save.
    pick("透明标签2", "大哭");
    box("标题框").setText("first, it's changed");
    editor().setDocumentHtml("<P>two</P>");
    click("修改按钮");
    EXPECT_EQ(platform().messageTexts().last(), "修改成功");
    const QVariantMap entry = storedEntry(544);
    EXPECT_EQ(entry["标题"], "first, it's changed");
    EXPECT_TRUE(entry["内容"].toString().contains("two"));
    EXPECT_EQ(entry["表情"].toByteArray(), editor::defaultMoodPicture());
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "first, it's changed"}));
}

TEST_F(ChangingEntries, ModifyThatReachesNoRowFailsAndNoSelectionDoesNothing)
{
    // With no row selected, modify shows no message at all.
    click("修改按钮");
    EXPECT_TRUE(platform().messages.isEmpty());

    click("刷新按钮");
    chooseRow(0);
    click("超级按钮1");  // the row stays selected, the id box is empty now
    writeEntry("new", "<P>new</P>");
    click("修改按钮");
    // The selected row 0 no longer matches the emptied id box, so nothing is rewritten and the
    // help entry keeps its title.
    EXPECT_EQ(platform().messageTexts(), QStringList{"修改失败"});
    EXPECT_EQ(storedEntry(539)["标题"], "砚舟日记帮助");
    // The failure keeps what was written, to be saved as a new entry.
    EXPECT_EQ(box("标题框").text(), "new");
    EXPECT_TRUE(editor().documentHtml().value().contains("new"));
    EXPECT_EQ(list().currentRow(), 0);

    chooseRow(0);
    box("标题框").clear();
    click("修改按钮");
    // An empty title on modify gives its own message, different from the one save shows.
    EXPECT_EQ(platform().messageTexts().last(), "标题或内容忘写了！");
}

TEST_F(ChangingEntries, DeleteAsksAndOnlyOkDeletesAndRefreshes)
{
    click("刷新按钮");
    click("超级按钮3");
    EXPECT_TRUE(platform().messages.isEmpty());  // nothing selected

    // Cancel changes nothing at all: the draft and the selection stay.
    chooseRow(0);
    box("标题框").setText("unsaved");
    editor().setDocumentHtml("<P>draft</P>");
    // Cancel answers this delete, and Ok answers the second delete below.
    platform().messageAnswers = {rt::MsgResult::Cancel, rt::MsgResult::Ok};
    click("超级按钮3");
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(box("标题框").text(), "unsaved");
    EXPECT_TRUE(editor().documentHtml().value().contains("draft"));
    EXPECT_EQ(platform().messages[0].text, "真要删除这条记录吗？");
    EXPECT_EQ(platform().messages[0].buttons, rt::MsgButtons::OkCancel);
    EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Question);

    chooseRow(0);
    click("超级按钮3");
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(storedEntry(539).isEmpty());
}

using SearchingEntries = EntryFixture;

TEST_F(SearchingEntries, FindsByTitleDateAndContentWithWildcardsAndBoundText)
{
    // Three entries with distinct titles, dates and bodies, saved in order as 544 to 546.
    const struct {
        const char* title;
        QDate date;
        const char* body;
    } entries[] = {
        {"Anna's walk", {2010, 8, 2}, "<P>rain</P>"},
        {"autumn", {2010, 8, 25}, "<P><FONT color=#ff0000>red leaves</FONT></P>"},
        {"冬天", {2010, 12, 31}, "<P>雪</P>"},
    };
    for (const auto& entry : entries) {
        pickEntryDate(entry.date);
        writeEntry(entry.title, entry.body);
        click("保存按钮");
    }
    QComboBox& category = main().control<QComboBox>("组合框3");
    const struct {
        int category;
        const char* text;
        QStringList titles;
    } searches[] = {
        {1, "a", {"Anna's walk", "autumn"}},
        {1, "Anna's", {"Anna's walk"}},
        {1, "%", {"砚舟日记帮助", "Anna's walk", "autumn", "冬天"}},
        {1, "_____", {"砚舟日记帮助", "Anna's walk", "autumn"}},
        {2, "2010-8-2", {"Anna's walk", "autumn"}},
        {2, "2009", {"砚舟日记帮助"}},
        {3, "雪", {"冬天"}},
        {3, "color=", {"autumn"}},  // inside a tag
        {0, "a", {}},             // the prompt item names no column
        {1, "no such title", {}},
    };
    for (const auto& search : searches) {
        category.setCurrentIndex(search.category);
        box("查询编辑框").setText(search.text);
        click("超级按钮7");
        EXPECT_EQ(listedTitles(), search.titles) << search.category << " " << search.text;
    }
    // Only the three saves spoke. No search raised a message.
    EXPECT_EQ(platform().messageTexts(), QStringList(3, "日记保存成功"));
}

TEST_F(SearchingEntries, EmptyTextStopsAndTheCalendarSearchesDatesLeavingTheFormAlone)
{
    click("刷新按钮");
    box("查询编辑框").clear();
    click("超级按钮7");
    ASSERT_EQ(platform().messages.size(), 1);
    // An empty search text is stopped before any query, and the list keeps its one row.
    EXPECT_EQ(platform().messages[0].text, "请输入要查询的内容！");
    EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Stop);
    EXPECT_EQ(list().rowCount(), 1);

    box("标题框").setText("being written");
    // Setting the calendar switches the category to dates (index 2), writes the date into the
    // search box and searches at once, without a click. The title box being written is left as it
    // was.
    main().control<rt::DatePicker>("日期框2").setDate(QDate(2009, 1, 24));
    EXPECT_EQ(main().control<QComboBox>("组合框3").currentIndex(), 2);
    EXPECT_EQ(box("查询编辑框").text(), "2009-1-24");
    EXPECT_EQ(listedTitles(), QStringList{"砚舟日记帮助"});
    EXPECT_EQ(box("标题框").text(), "being written");
}

}  // namespace
