/*
 * Builds the large diary: the harness starts the program and logs in, then the constructor writes
 * size.entries generated entries into rj.fdb inside one transaction. Each entry gets its own
 * title, a date one day after the last, about size.htmlBytes of HTML, and mood and weather
 * pictures that cycle through their sets. markedEntries_ counts the entries whose HTML carries the
 * marker, which the search checks compare against.
 */
#include "LargeDiary.h"

#include "editor/MoodWeatherPictures.h"
#include "store/Database.h"

#include <QDate>

#include <stdexcept>

namespace {

// About `bytes` of entry HTML as the editor writes it: paragraphs of Chinese
// and Latin text with fonts, colours and links, numbered so no two entries
// are alike; a marked entry holds the marker once, in its last paragraph.
QString entryHtml(int entry, int bytes, bool marked)
{
    const QString paragraph = QStringLiteral(
        "<P>第%1篇，第%2段：今天天气晴朗，我们去公园散步。<FONT color=#ff0000 size=4>红色的花</FONT>开得正好，"
        "<B>bold</B> <I>italic</I> <U>underline</U> <A href=\"http://example.com/%1\">一个链接</A>。</P>\r\n");
    QString body;
    int utf8Bytes = 0;
    // Stops once the target is reached, so the body overshoots by less than one paragraph; the
    // marker paragraph and the wrapper come on top.
    for (int n = 1; utf8Bytes < bytes; ++n) {
        // The first arg fills both %1 places, the entry number in the text and in the link, and
        // the second fills %2, so no two paragraphs in the diary are alike.
        const QString next = paragraph.arg(entry).arg(n);
        utf8Bytes += int(next.toUtf8().size());
        body += next;
    }
    if (marked)
        body += QStringLiteral("<P>") + LargeDiary::marker() + QStringLiteral("</P>\r\n");
    return QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY>") + body + QStringLiteral("</BODY></HTML>");
}

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

}  // namespace

LargeDiary::LargeDiary(const LargeDiarySize& size)
{
    harness_.startAndLogIn();
    store::Database db;
    check(db.open(databasePath(), QStringLiteral("admin"), {}), "cannot open rj.fdb");
    // One transaction around every insert instead of one per insert; any failure throws before
    // commit.
    check(db.execute(QStringLiteral("begin")), "cannot begin");
    const QString insert =
        QStringLiteral("insert into rj (标题,日期,背景颜色,内容,表情,天气) values (?,?,?,?,?,?)");
    for (int i = 0; i < size.entries; ++i) {
        // With markedEveryNth 100, entries 50, 150, 250 and so on are marked, so 10000 entries
        // give 100 marked; markedEveryNth must not be zero.
        const bool marked = i % size.markedEveryNth == size.markedEveryNth / 2;
        markedEntries_ += marked ? 1 : 0;
        const QVariantList values{
            QStringLiteral("日记%1").arg(i),
            QDate(2000, 1, 1).addDays(i).toString(QStringLiteral("yyyy-M-d")),
            QString(),
            entryHtml(i, size.htmlBytes, marked),
            editor::pictureBytes(editor::MoodPictureSet[i % editor::MoodPictureSet.size()]),
            editor::pictureBytes(editor::WeatherPictureSet[i % editor::WeatherPictureSet.size()]),
        };
        check(db.execute(insert, values), "cannot insert an entry");
    }
    check(db.execute(QStringLiteral("commit")), "cannot commit");
}
