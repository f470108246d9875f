// What goes into an entry besides formatting, through the real handlers:
// the table template, background music, Flash, and the export as .doc.

#include "EntryFixture.h"

#include "editor/handlers/InsertedContent.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/core/TextCodec.h"
#include "runtime/core/WholeFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

using editor::test::placeCaretIn;
using editor::test::runScript;

TEST(TableTemplate, IsTheSeventeenLinesOf588Bytes)
{
    const QString table = editor::tableTemplate();
    EXPECT_EQ(table.toUtf8().size(), 588);
    const QStringList lines = table.split("\r\n");
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\">");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(lines[1 + 5 * row], "  <tr>");
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(lines[2 + 5 * row + cell], "    <td width=\"189\" valign=\"top\"><p>&nbsp;</p></td>");
        EXPECT_EQ(lines[5 + 5 * row], "  </tr>");
    }
    EXPECT_EQ(lines[16], "</table>");
}

class InsertedContent : public EntryFixture {
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        click("超级按钮1");  // a new entry, editable
    }
    QString body() { return editor::test::bodyHtml(editor()); }
    void insertTable()
    {
        platform().menuChoices.push_back("插入表格");
        main().fire("工具条1", rt::Event::ToolbarDropDown);
    }
    // The clipboard as a person left it: text, HTML and a format of some other program.
    static void fillClipboard()
    {
        auto* data = new QMimeData;
        data->setText("mine");
        data->setHtml("<b>mine</b>");
        data->setData("application/x-other-program", QByteArray("\x01\x02\x03", 3));
        QApplication::clipboard()->setMimeData(data);
    }
    static void expectClipboardAsFilled()
    {
        const QMimeData* held = QApplication::clipboard()->mimeData();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->text(), "mine");
        EXPECT_TRUE(held->html().contains("<b>mine</b>"));
        EXPECT_EQ(held->data("application/x-other-program"), QByteArray("\x01\x02\x03", 3));
    }
    QString musicFile(const QString& name)
    {
        const QString path = diary.file(name);
        rt::writeFileWhole(path, "ID3 not really music");
        return path;
    }

    QTemporaryDir elsewhere;
};

TEST_F(InsertedContent, TheTableGoesInAtTheCaretAndTheClipboardComesBack)
{
    fillClipboard();
    editor().setDocumentHtml("<P>before after</P>");
    focusEditor();
    placeCaretIn(editor(), "before after", 6);
    insertTable();
    const QString html = body();
    EXPECT_EQ(html.count("<TR"), 3) << html.toStdString();
    EXPECT_EQ(html.count("<TD width=189 valign=top>"), 9) << html.toStdString();
    EXPECT_LT(html.indexOf("before"), html.indexOf("<TABLE"));
    EXPECT_GT(html.indexOf("after"), html.indexOf("</TABLE>"));
    EXPECT_FALSE(html.contains("[TBL.2010]"));
    expectClipboardAsFilled();

    // A marker already in the text becomes a table as well; in browse mode
    // the paste is refused and the document stays as it was.
    editor().setDocumentHtml("<P>typed [TBL.2010] here</P>");
    click("预览按钮");
    insertTable();
    EXPECT_EQ(body().count("<TABLE"), 1) << body().toStdString();
    EXPECT_TRUE(body().contains("typed ")) << body().toStdString();
    EXPECT_TRUE(editor().browseMode());
    expectClipboardAsFilled();
}

TEST_F(InsertedContent, MusicPlaysOnlyAnExistingLocalFileAndTheNextPathReplacesOrStopsIt)
{
    const QString song = musicFile("song.mp3");
    const QString other = musicFile("other.mp3");
    platform().openFileAnswers = {song};
    toolbar(18);
    EXPECT_EQ(box("编辑框1").text(), song);
    // The path set by the button raises the changed event first.
    EXPECT_EQ(platform().music, (QList<QPair<QString, int>>{{song, 0}, {song, 100}}));
    EXPECT_EQ(platform().musicPlaying, qMakePair(song, 100));
    const rt::FileDialogRequest asked = platform().fileDialogs.last();
    EXPECT_EQ(asked.filter, "*.mp3|*.mp3|所有文件|*.*");
    EXPECT_EQ(asked.startFolder, diary.folder());
    toolbar(18);  // cancelled
    EXPECT_EQ(box("编辑框1").text(), song);
    EXPECT_EQ(platform().music.size(), 2);

    const struct {
        QString path;
        bool plays;
    } cases[] = {
        {other, true},
        {"http://example.org/song.mp3", false},
        {QUrl::fromLocalFile(song).toString(), false},
        {"song.mp3", false},  // relative: not a file the user chose
        {diary.file("missing.mp3"), false},
        {diary.folder(), false},
        {"", false},
    };
    for (const auto& c : cases) {
        box("编辑框1").setText(song);
        box("编辑框1").setText(c.path);
        if (c.plays)
            EXPECT_EQ(platform().musicPlaying, qMakePair(c.path, 0)) << c.path.toStdString();
        else
            EXPECT_FALSE(platform().musicPlaying) << c.path.toStdString();
    }
    for (const auto& played : platform().music)
        EXPECT_TRUE(played.first == song || played.first == other) << played.first.toStdString();
}

TEST_F(InsertedContent, LoadingAnEntryPlaysItsLocalMusicButNeverFetchesAnAddress)
{
    const QString song = musicFile("song.mp3");
    for (const QString& path : {QString("http://example.org/a.mp3"), song}) {
        box("编辑框1").setText(path);
        writeEntry(path, "<P>with music</P>");
        click("保存按钮");
    }
    platform().music.clear();
    click("刷新按钮");
    chooseRow(list().rowCount() - 1);
    EXPECT_EQ(platform().musicPlaying, qMakePair(song, 100));
    chooseRow(list().rowCount() - 2);
    EXPECT_EQ(box("编辑框1").text(), "http://example.org/a.mp3");
    EXPECT_FALSE(platform().musicPlaying);
    for (const auto& played : platform().music)
        EXPECT_EQ(played.first, song);
}

TEST_F(InsertedContent, FlashGoesInAfterBodyOfTheDocumentAsTypedWithThePathAsAttributeText)
{
    const QString path = "/films/a \"quoted\" & <odd>.swf";
    editor().setDocumentHtml("<P>seen by the mouse</P>");
    moveMouseOverEditor();
    editor().setDocumentHtml("<P>typed since</P>");  // the pointer stayed away
    platform().openFileAnswers = {path};
    toolbar(19);

    EXPECT_EQ(platform().fileDialogs.last().filter, "*.swf|*.swf");
    EXPECT_EQ(box("编辑框2").text(), path);
    const QString tag = "<embed src=\"/films/a &quot;quoted&quot; &amp; &lt;odd&gt;.swf\"; width=\"300\" height=\"200\" "
                        "quality=\"high\" wmode=\"transparent\" align=\"right\" "
                        "style=\"position: absolute; left:0; top:0\">";
    EXPECT_EQ(box("flash插入").text(), tag);
    EXPECT_TRUE(shadow().contains("<BODY>" + tag)) << shadow().toStdString();
    EXPECT_TRUE(body().contains("typed since"));
    EXPECT_FALSE(body().contains("seen by the mouse"));
    EXPECT_EQ(runScript(editor(), "document.querySelectorAll('embed').length").toInt(), 1);
    EXPECT_EQ(runScript(editor(), "document.querySelector('embed').getAttribute('src')").toString(), path);
    EXPECT_EQ(runScript(editor(), "document.body.firstChild.nodeName").toString(), "EMBED");

    const QString before = editor().documentHtml().value();
    toolbar(19);  // cancelled
    EXPECT_EQ(editor().documentHtml().value(), before);
}

TEST_F(InsertedContent, ExportWritesTheDocumentInGb18030OrNamesTheFileItCouldNotWrite)
{
    editor().setDocumentHtml("<P>中文 é 𠀀 😀 ?</P>");
    const QString target = elsewhere.filePath("entry.doc");
    platform().saveFileAnswers = {target};
    toolbar(21);
    EXPECT_EQ(platform().fileDialogs.last().filter, "*.doc|*.doc");
    const QByteArray written = rt::readWholeFile(target).value_or("(missing)");
    const QString html = editor().documentHtml().value();
    EXPECT_TRUE(written.contains("\xD6\xD0\xCE\xC4"));  // 中文 in GBK
    EXPECT_TRUE(written.startsWith(html.left(20).toLatin1()));
    EXPECT_EQ(rt::decodeGbk(written), html);
    EXPECT_EQ(written.count('?'), html.count('?'));
    EXPECT_TRUE(platform().messages.isEmpty());

    const QString unwritable = elsewhere.filePath("no such folder/entry.doc");
    platform().saveFileAnswers = {unwritable};
    toolbar(21);
    ASSERT_EQ(platform().messages.size(), 1);
    EXPECT_TRUE(platform().messages[0].text.endsWith(unwritable)) << platform().messages[0].text.toStdString();
    toolbar(21);  // cancelled
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"entry.doc"});
}

}  // namespace
