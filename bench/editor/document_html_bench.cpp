// Reading and writing the editor's document for a typical entry (10 KB) and
// a very large one (1 MB): the mouse-move copy reads the whole document on
// every move over the editor, and loading an entry writes it.

#include "ScriptedPlatform.h"
#include "editor/HtmlEditor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

editor::HtmlEditor* benchEditor = nullptr;

// A diary entry of about `bytes` UTF-8 bytes: paragraphs of Chinese and
// Latin text with fonts, colours and links, and a table now and then.
QString entryOfSize(qsizetype bytes)
{
    const QString paragraph = QStringLiteral(
        "<P>今天天气晴朗，我们去公园散步。<FONT color=#ff0000 size=4>红色的花</FONT>开得正好，"
        "<B>bold</B> <I>italic</I> <U>underline</U> <A href=\"http://example.com/\">一个链接</A>。</P>\r\n");
    const QString table = QStringLiteral(
        "<TABLE border=1 cellPadding=0 cellSpacing=0><TBODY><TR><TD width=189 vAlign=top><P>&nbsp;甲</P></TD>"
        "<TD width=189 vAlign=top><P>乙</P></TD></TR></TBODY></TABLE>\r\n");
    QString body;
    int count = 0;
    while (body.toUtf8().size() < bytes) {
        body += (++count % 10 == 0) ? table : paragraph;
    }
    return QStringLiteral("<HTML><HEAD></HEAD><BODY>") + body + QStringLiteral("</BODY></HTML>");
}

void readDocument(benchmark::State& state)
{
    const QString entry = entryOfSize(state.range(0));
    benchEditor->setDocumentHtml(entry);
    for (auto _ : state)
        benchmark::DoNotOptimize(benchEditor->documentHtml());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void writeDocument(benchmark::State& state)
{
    const QString entry = entryOfSize(state.range(0));
    for (auto _ : state)
        benchEditor->setDocumentHtml(entry);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
}

BENCHMARK(readDocument)->Apply(sizes);
BENCHMARK(writeDocument)->Apply(sizes);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    editor::HtmlEditor htmlEditor(platform);
    htmlEditor.resize(800, 600);
    htmlEditor.show();
    benchEditor = &htmlEditor;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
