// The diary's entry list, content search and entry load on a diary of
// 10,000 long entries, each beside a bare baseline measured in the same run.
// Ends with the process's peak memory.

#include "Comparison.h"
#include "EntryBenchmarks.h"
#include "LargeDiary.h"
#include "SortBenchmarks.h"
#include "HeadlessProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

QByteArray peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified();
    }
    return "unknown";
}

}  // namespace

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QElapsedTimer setUp;
    setUp.start();
    LargeDiary diary(LargeDiarySize{});
    EntryBenchmarks benchmarks(diary);
    benchmarks.verify();
    SortBenchmarks sorts(diary);
    sorts.verify();
    std::printf("diary of %d entries (%d marked) ready in %.1f s; peak memory %s\n", LargeDiarySize{}.entries,
                diary.markedEntries(), setUp.elapsed() / 1000.0, peakMemory().constData());

    std::vector<Comparison> comparisons = benchmarks.registerAll();
    for (const Comparison& pair : sorts.registerAll())
        comparisons.push_back(pair);
    const bool met = runComparedBenchmarks(comparisons);
    std::printf("%s\n", benchmarks.chosenRows().c_str());
    std::printf("\npeak memory (VmHWM of this process; the web engine's own processes not counted): %s\n",
                peakMemory().constData());
    benchmark::Shutdown();
    return met ? 0 : 1;
}
