// A long paste of plain-text lines (2 MB and 5 MB) into the real program's
// editor, then 保存, which reads the whole document and stores it, beside
// the same paste into a bare `contenteditable` page in a QWebEngineView:
//   pasteThenSave  the paste command of the toolbar, then a click on 保存
//   barePaste      QWebEnginePage::triggerAction(Paste), until the text is in

#include "Comparison.h"
#include "DiaryHarness.h"
#include "EditorDriver.h"
#include "HeadlessProcess.h"

#include "editor/HtmlEditor.h"
#include "editor/HtmlEditorScriptCall.h"
#include "runtime/Form.h"
#include "runtime/controls/Toolbar.h"
#include "store/Database.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

namespace {

// UTF-8 byte targets, passed to each benchmark as its argument; linesOfSize overshoots each by
// less than one line.
constexpr int Sizes[] = {2 * 1024 * 1024, 5 * 1024 * 1024};
// Index of the toolbar button that pasteThenSave clicks as the paste command.
constexpr int PasteButton = 2;

// Numbered lines of Chinese and Latin text, about `bytes` UTF-8 bytes.
QString linesOfSize(qsizetype bytes)
{
    QString text;
    qsizetype utf8 = 0;
    // Lines are numbered from 1, so every line differs and the last line occurs only once; that is
    // what the stored-content and page checks look for.
    for (int line = 1; utf8 < bytes; ++line) {
        const QString next = QStringLiteral("第%1行：今天天气晴朗，我们去公园散步。The quick brown fox jumps.\n").arg(line);
        utf8 += next.toUtf8().size();
        text += next;
    }
    return text;
}

QString lastLine(const QString& text)
{
    // The text ends with '\n', so its last section is empty and section -2 is the last full line:
    // "a\nb\n" splits into "a", "b", "" and gives "b".
    return text.section(QLatin1Char('\n'), -2, -2);
}

QVariant runAndWait(QWebEnginePage& page, const QString& script)
{
    QVariant value;
    bool answered = false;
    QEventLoop loop;
    // The `answered` flag skips the loop if the callback has already run, since a loop started
    // after its quit would wait with nothing left to end it.
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& result) {
        value = result;
        answered = true;
        loop.quit();
    });
    if (!answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return value;
}

class PasteBenchmarks {
public:
    PasteBenchmarks()
    {
        // The bare view takes the editor's size so both sides lay out and paint the same area.
        harness_.startAndLogIn();
        bareView_.setPage(&barePage_);
        bareView_.resize(editor().size());
        bareView_.show();
    }

    std::vector<Comparison> registerAll();

private:
    rt::Form& main() const { return harness_.main(); }
    editor::HtmlEditor& editor() const { return main().control<editor::HtmlEditor>(QStringLiteral("网页编辑框1")); }
    void click(const QString& button) { QTest::mouseClick(&main().control<QPushButton>(button), Qt::LeftButton); }

    void pasteThenSave(benchmark::State& state);
    void barePaste(benchmark::State& state);
    void loadBarePage();
    QString storedContentOf(const QString& title);

    DiaryHarness harness_;
    QWebEngineProfile bareProfile_;
    QWebEnginePage barePage_{&bareProfile_};
    QWebEngineView bareView_;
    // Numbers the titles, so every iteration's entry has its own title and storedContentOf finds
    // that entry's row.
    int saves_ = 0;
};

QString PasteBenchmarks::storedContentOf(const QString& title)
{
    store::Database db;
    if (!db.open(harness_.file(QStringLiteral("rj.fdb")), QStringLiteral("admin"), {}))
        throw std::runtime_error("cannot open rj.fdb");
    // Only the first matching row is read; with no row the content is empty, which fails the
    // last-line check.
    const int rows = db.query(QStringLiteral("select 内容 from rj where 标题=?"), {title});
    const QString content = db.atEnd(rows) ? QString() : db.field(rows, "内容").toString();
    db.close(rows);
    return content;
}

// A new entry each time: 新建, a title, the caret in the empty editor; the
// clock runs over the paste button and the click on 保存.
void PasteBenchmarks::pasteThenSave(benchmark::State& state)
{
    const QString text = linesOfSize(state.range(0));
    QToolButton* paste = main().control<rt::Toolbar>(QStringLiteral("工具条1")).button(PasteButton);
    for (auto _ : state) {
        // Setup is off the clock: a new entry through 超级按钮1, a title, focus on the editor's
        // window, widget and body so the paste lands in the document, the text on the clipboard,
        // and the message log cleared so the check sees only this save.
        state.PauseTiming();
        click(QStringLiteral("超级按钮1"));
        const QString title = QStringLiteral("粘贴%1").arg(++saves_);
        main().control<QLineEdit>(QStringLiteral("标题框")).setText(title);
        editor().activateWindow();
        editor().setFocus();
        editor::test::runScript(editor(), QStringLiteral("document.body.focus()"));
        QGuiApplication::clipboard()->setText(text);
        harness_.platform.messages.clear();
        state.ResumeTiming();

        QTest::mouseClick(paste, Qt::LeftButton);
        click(QStringLiteral("保存按钮"));

        state.PauseTiming();
        // Off the clock again: the save must report exactly 日记保存成功, and the stored entry must hold
        // the paste's last line, so a save of only part of the paste fails.
        if (harness_.platform.messageTexts() != QStringList{QStringLiteral("日记保存成功")})
            throw std::runtime_error("the save did not succeed: " +
                                     harness_.platform.messageTexts().join(QLatin1Char('|')).toStdString());
        if (!storedContentOf(title).contains(lastLine(text)))
            throw std::runtime_error("the stored entry lacks the paste's last line");
        state.ResumeTiming();
    }
}

void PasteBenchmarks::loadBarePage()
{
    QEventLoop loop;
    // Connected before setHtml so the loadFinished signal is not missed; the connection ends with
    // the loop object.
    QObject::connect(&barePage_, &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    // A fresh empty contenteditable body for each iteration, so every paste starts from the same
    // empty page.
    barePage_.setHtml(QStringLiteral("<html><head></head><body contenteditable=\"true\"></body></html>"));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The clock runs from the paste until the page holds the last line.
void PasteBenchmarks::barePaste(benchmark::State& state)
{
    const QString text = linesOfSize(state.range(0));
    const QString pastedScript =
        QStringLiteral("document.body.lastChild !== null && document.body.textContent.endsWith(%1)")
            .arg(editor::jsStringLiteral(lastLine(text)));
    for (auto _ : state) {
        state.PauseTiming();
        loadBarePage();
        bareView_.activateWindow();
        bareView_.setFocus();
        runAndWait(barePage_, QStringLiteral("document.body.focus()"));
        QGuiApplication::clipboard()->setText(text);
        state.ResumeTiming();

        barePage_.triggerAction(QWebEnginePage::Paste);
        // Polls every 5 ms, with qWait running events in between, so each script round trip is
        // inside the timing, as the save's own document read is on the other side.
        while (!runAndWait(barePage_, pastedScript).toBool())
            QTest::qWait(5);
    }
}

std::vector<Comparison> PasteBenchmarks::registerAll()
{
    std::vector<Comparison> comparisons;
    const auto add = [this](const std::string& name, void (PasteBenchmarks::*run)(benchmark::State&), int size) {
        // One iteration per repetition: each size is timed by three single pastes, reported as
        // aggregates only.
        benchmark::RegisterBenchmark(name.c_str(), [this, run](benchmark::State& state) { (this->*run)(state); })
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly();
    };
    for (const int size : Sizes) {
        const std::string arg = '/' + std::to_string(size);
        add("pasteThenSave", &PasteBenchmarks::pasteThenSave, size);
        add("barePaste", &PasteBenchmarks::barePaste, size);
        // The names carry Google Benchmark's argument suffix, for example "pasteThenSave/2097152",
        // so each size pairs with its own baseline.
        comparisons.push_back({"pasteThenSave" + arg, "barePaste" + arg, 1.5});
    }
    return comparisons;
}

}  // namespace

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    // QApplication must exist before PasteBenchmarks builds its widgets and web view, and
    // benchmarks are registered after Initialize has read the command line.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    PasteBenchmarks benchmarks;
    const std::vector<Comparison> comparisons = benchmarks.registerAll();
    const bool met = runComparedBenchmarks(comparisons);
    benchmark::Shutdown();
    // The exit code is nonzero when runComparedBenchmarks reports a comparison as not met.
    return met ? 0 : 1;
}
