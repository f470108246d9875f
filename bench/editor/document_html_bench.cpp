// The editor's document in the real program, for a typical entry (10 KB), a
// long one (100 KB) and a very long one (1 MB), each beside a bare web engine
// page doing the same in the same run:
//   readDocumentHtml   DocumentHTML read        vs bareToHtml   QWebEnginePage::toHtml
//   writeDocumentHtml  DocumentHTML write       vs bareSetHtml  QWebEnginePage::setHtml
//   loadEntry          a click on a list row    vs bareSetHtml
// and a mouse move over the editor holding an unchanged 1 MB entry, which
// must cost under a millisecond on the GUI thread.

#include "Comparison.h"
#include "DiaryHarness.h"
#include "HeadlessProcess.h"

#include "editor/HtmlEditor.h"
#include "editor/MoodWeatherPictures.h"
#include "runtime/Form.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"
#include "store/Database.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

constexpr int Sizes[] = {10 * 1024, 100 * 1024, 1024 * 1024};
// setHtml carries the page as a percent-encoded data: address, which the
// engine refuses above 2 MB; Chinese text triples in that encoding.
constexpr qsizetype DataUrlLimit = 2 * 1024 * 1024 - 30;

// A diary entry of about `bytes` UTF-8 bytes: paragraphs of Chinese and Latin
// text with fonts, colours and links, and a table now and then.
QString entryOfSize(qsizetype bytes, int variant)
{
    const QString paragraph = QStringLiteral(
        "<P>第%1段：今天天气晴朗，我们去公园散步。<FONT color=#ff0000 size=4>红色的花</FONT>开得正好，"
        "<B>bold</B> <I>italic</I> <U>underline</U> <A href=\"http://example.com/\">一个链接</A>。</P>\r\n");
    const QString table = QStringLiteral(
        "<TABLE border=1 cellPadding=0 cellSpacing=0><TBODY><TR><TD width=189 vAlign=top><P>&nbsp;甲</P></TD>"
        "<TD width=189 vAlign=top><P>乙</P></TD></TR></TBODY></TABLE>\r\n");
    QString body;
    qsizetype utf8 = 0;
    for (int count = 1; utf8 < bytes; ++count) {
        const QString next = count % 10 == 0 ? table : paragraph.arg(count * 2 + variant);
        utf8 += next.toUtf8().size();
        body += next;
    }
    return QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY>") + body + QStringLiteral("</BODY></HTML>");
}

// Starts something that ends the loop, and waits in that local loop, as the
// editor's own calls do.
void waitFor(const std::function<void(QEventLoop&)>& start)
{
    QEventLoop loop;
    start(loop);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Paints and runs whatever the work left queued, on both sides alike.
void settle()
{
    QCoreApplication::processEvents();
}

class EditorBenchmarks {
public:
    EditorBenchmarks()
    {
        harness_.startAndLogIn();
        writeEntries();
        QTest::mouseClick(&main().control<QPushButton>(QStringLiteral("刷新按钮")), Qt::LeftButton);
        bareView_.setPage(&barePage_);
        bareView_.resize(editor().size());
        bareView_.show();
        bareWrite(QStringLiteral("<html><body></body></html>"));
    }

    std::vector<Comparison> registerAll();

private:
    rt::Form& main() const { return harness_.main(); }
    editor::HtmlEditor& editor() const { return main().control<editor::HtmlEditor>(QStringLiteral("网页编辑框1")); }
    rt::ReportList& list() const { return main().control<rt::ReportList>(QStringLiteral("超级列表框1")); }
    static QString title(int size, int variant) { return QStringLiteral("长日记%1-%2").arg(size).arg(variant); }

    void writeEntries();
    int rowOf(const QString& title) const;
    void bareWrite(const QString& html);

    void read(benchmark::State& state);
    void bareRead(benchmark::State& state);
    void write(benchmark::State& state);
    void bareWriteBenchmark(benchmark::State& state);
    void load(benchmark::State& state);
    void mouseMove(benchmark::State& state);

    DiaryHarness harness_;
    QWebEngineProfile bareProfile_;
    QWebEnginePage barePage_{&bareProfile_};
    QWebEngineView bareView_;
    QTemporaryDir bareFiles_;
};

void EditorBenchmarks::writeEntries()
{
    store::Database db;
    if (!db.open(harness_.file(QStringLiteral("rj.fdb")), QStringLiteral("admin"), {}))
        throw std::runtime_error("cannot open rj.fdb");
    const QString insert = QStringLiteral("insert into rj (标题,日期,背景颜色,内容,表情,天气) values (?,?,?,?,?,?)");
    for (const int size : Sizes) {
        for (int variant = 0; variant < 2; ++variant) {
            const QVariantList values{title(size, variant), QDate(2010, 8, 22).toString(QStringLiteral("yyyy-M-d")),
                                      QString(), entryOfSize(size, variant),
                                      editor::pictureBytes(editor::MoodPictureSet[0]),
                                      editor::pictureBytes(editor::WeatherPictureSet[0])};
            if (!db.execute(insert, values))
                throw std::runtime_error("cannot insert an entry");
        }
    }
}

int EditorBenchmarks::rowOf(const QString& wanted) const
{
    for (int row = 0; row < list().rowCount(); ++row)
        if (list().cell(row, 0) == wanted || list().cell(row, 1) == wanted)
            return row;
    throw std::runtime_error("entry not listed: " + wanted.toStdString());
}

// setHtml where the engine takes the page that way; above its limit the
// same HTML from a file, the engine's other way in.
void EditorBenchmarks::bareWrite(const QString& html)
{
    QUrl fileUrl;
    if (QUrl::toPercentEncoding(html).size() >= DataUrlLimit) {
        const QString path = bareFiles_.filePath(QStringLiteral("entry.html"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toUtf8()) < 0)
            throw std::runtime_error("cannot write the bare page's file");
        fileUrl = QUrl::fromLocalFile(path);
    }
    bool ok = false;
    QMetaObject::Connection done;
    waitFor([&](QEventLoop& loop) {
        done = QObject::connect(&barePage_, &QWebEnginePage::loadFinished, &loop, [&](bool success) {
            ok = success;
            loop.quit();
        });
        if (fileUrl.isEmpty())
            barePage_.setHtml(html, QUrl::fromLocalFile(harness_.folder() + '/'));
        else
            barePage_.load(fileUrl);
    });
    QObject::disconnect(done);
    if (!ok)
        throw std::runtime_error("the bare page did not load");
}

void EditorBenchmarks::read(benchmark::State& state)
{
    editor().setDocumentHtml(entryOfSize(state.range(0), 0));
    editor().documentHtml().value();  // the page lays the new document out first
    for (auto _ : state)
        benchmark::DoNotOptimize(editor().documentHtml().value());
}

void EditorBenchmarks::bareRead(benchmark::State& state)
{
    bareWrite(entryOfSize(state.range(0), 0));
    const auto toHtml = [this] {
        QString html;
        waitFor([&](QEventLoop& loop) {
            barePage_.toHtml([&html, &loop](const QString& text) {
                html = text;
                loop.quit();
            });
        });
        return html;
    };
    toHtml();  // the page lays the new document out first
    for (auto _ : state)
        benchmark::DoNotOptimize(toHtml());
}

void EditorBenchmarks::write(benchmark::State& state)
{
    const QString entry = entryOfSize(state.range(0), 0);
    for (auto _ : state) {
        editor().setDocumentHtml(entry);
        settle();
    }
}

void EditorBenchmarks::bareWriteBenchmark(benchmark::State& state)
{
    const QString entry = entryOfSize(state.range(0), 0);
    for (auto _ : state) {
        bareWrite(entry);
        settle();
    }
}

// Each click takes the one of two entries of the same size that is not
// chosen yet, so every click loads a document.
void EditorBenchmarks::load(benchmark::State& state)
{
    const int rows[] = {rowOf(title(int(state.range(0)), 0)), rowOf(title(int(state.range(0)), 1))};
    for (auto _ : state) {
        list().selectRow(list().currentRow() == rows[0] ? rows[1] : rows[0]);
        settle();
    }
}

// The pointer wanders over the editor holding an unchanged 1 MB entry; the
// first move's copy has landed before the clock starts.
void EditorBenchmarks::mouseMove(benchmark::State& state)
{
    list().selectRow(rowOf(title(1024 * 1024, 0)));
    QWidget* surface = editor().focusProxy();
    if (!surface)
        throw std::runtime_error("the editor has no surface widget");
    const auto move = [surface](int step) {
        const QPointF at(100 + step % 200, 100 + step % 150);
        QMouseEvent event(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    move(0);
    const auto& shadow = main().control<rt::RichEditBox>(QStringLiteral("超级编辑框1"));
    QElapsedTimer waited;
    waited.start();
    while (!editor().unchangedDocumentHtml() || shadow.text() != *editor().unchangedDocumentHtml()) {
        if (waited.elapsed() > 60'000)
            throw std::runtime_error("the first move's copy never landed");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        move(1);
    }
    int step = 2;
    for (auto _ : state)
        move(step++);
}

std::vector<Comparison> EditorBenchmarks::registerAll()
{
    std::vector<Comparison> comparisons;
    const auto add = [this](const std::string& name, void (EditorBenchmarks::*run)(benchmark::State&), int size) {
        return benchmark::RegisterBenchmark(name.c_str(), [this, run](benchmark::State& state) { (this->*run)(state); })
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly();
    };
    for (const int size : Sizes) {
        const std::string arg = '/' + std::to_string(size);
        add("readDocumentHtml", &EditorBenchmarks::read, size);
        add("bareToHtml", &EditorBenchmarks::bareRead, size);
        add("writeDocumentHtml", &EditorBenchmarks::write, size);
        add("bareSetHtml", &EditorBenchmarks::bareWriteBenchmark, size);
        add("loadEntry", &EditorBenchmarks::load, size);
        comparisons.push_back({"readDocumentHtml" + arg, "bareToHtml" + arg, 2.0});
        comparisons.push_back({"writeDocumentHtml" + arg, "bareSetHtml" + arg, 2.0});
        comparisons.push_back({"loadEntry" + arg, "bareSetHtml" + arg, 2.0});
    }
    add("mouseMoveUnchanged", &EditorBenchmarks::mouseMove, 1024 * 1024)->Unit(benchmark::kMicrosecond);
    comparisons.push_back({"mouseMoveUnchanged/1048576", "", 0, 1.0});
    return comparisons;
}

}  // namespace

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    EditorBenchmarks benchmarks;
    const std::vector<Comparison> comparisons = benchmarks.registerAll();
    const bool met = runComparedBenchmarks(comparisons);
    std::printf("\nbareSetHtml loads pages whose percent-encoded text passes setHtml's 2 MB limit from a file.\n");
    benchmark::Shutdown();
    return met ? 0 : 1;
}
