// Times the game on its real content. Each benchmark is weighed against the yardstick ScreenCopy, one memcpy of a
// whole 800x480 frame, so that the figures mean the same on a fast machine and a slow one. Arguments are Google
// Benchmark's own (--benchmark_filter=Frame, --benchmark_repetitions=5...).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/Benchmarks.h"
#include "platform/App.h"
#include "platform/Bitmap.h"

namespace {

struct Entry {
    const char* name;
    void (*function)(benchmark::State&);
    double limit;  // in ScreenCopy's; 0 for none
    int frames;    // a fixed number, so that every run plays the same; 0 lets Google Benchmark choose
};

void ScreenCopy(benchmark::State& state) {
    const platform::Bitmap from(platform::VIEW_WIDTH, platform::VIEW_HEIGHT);
    platform::Bitmap to(platform::VIEW_WIDTH, platform::VIEW_HEIGHT);
    const std::size_t bytes = sizeof(std::uint32_t) * platform::VIEW_WIDTH * platform::VIEW_HEIGHT;
    for (auto _ : state) {
        std::memcpy(to.Data(), from.Data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

constexpr Entry ENTRIES[] = {
    {"ScreenCopy", ScreenCopy, 0, 0},
    {"Frame/Field", bench::FieldFrame, 12, 2400},
    {"Frame/Battle", bench::BattleFrame, 24, 1200},
    {"Frame/Status", bench::StatusFrame, 16, 1200},
    {"TapRoute/Worst", bench::WorstTapRoute, 30, 0},
};

// The console's table, with each benchmark's time in ScreenCopy's beside it and, at the end, whether the limits hold.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            run.run_name.iterations.clear();  // the names stay those of the table, whatever the count
            if (run.error_occurred) continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            // With repetitions the best counts: the others lost time to whatever else the machine was doing.
            const bool typical = run.aggregate_name.empty() || run.aggregate_name == "min";
            if (!typical && run.aggregate_name != "mean" && run.aggregate_name != "median") continue;
            if (name == "ScreenCopy" && typical) m_fCopySeconds = seconds;
            if (m_fCopySeconds <= 0 || name == "ScreenCopy") continue;
            const double copies = seconds / m_fCopySeconds;
            run.counters["xCopy"] = copies;
            if (typical) m_Ratios[name] = copies;
        }
        ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_Ratios.empty()) return;
        fmt::print("\nIn ScreenCopy's ({:.1f} us):\n", m_fCopySeconds * 1e6);
        bool within = true;
        for (const Entry& entry : ENTRIES) {
            const auto found = m_Ratios.find(entry.name);
            if (found == m_Ratios.end()) continue;
            const bool holds = found->second <= entry.limit;
            within = within && holds;
            fmt::print("  {:<16}{:>7.1f} x   limit {:>3.0f} x   {}\n", entry.name, found->second, entry.limit,
                       holds ? "within" : "OVER");
        }
        fmt::print("{}\n", within ? "All within their limits." : "Some are over their limits.");
    }

private:
    double m_fCopySeconds = 0;
    std::map<std::string, double> m_Ratios;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Entry& entry : ENTRIES) {
        auto* registered = benchmark::RegisterBenchmark(entry.name, entry.function);
        registered->ComputeStatistics(
            "min", [](const std::vector<double>& times) { return *std::ranges::min_element(times); });
        if (entry.frames > 0) registered->Iterations(entry.frames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
