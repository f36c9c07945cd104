#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "bench/engine_benchmarks.h"

namespace kelvox::bench {

namespace {

constexpr double kBatchGoal = 1.5;  // a batch within 1.5 times its bare draws
constexpr double kDrawGoal = 2.0;   // a bit-shift draw within 2 times an LCG draw

const char* Verdict(bool met) {
  return met ? "ok" : "MISSED";
}

double Counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  const auto counter = run.counters.find(name);
  return counter == run.counters.end() ? 0.0 : double(counter->second);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const Figures figures{run.GetAdjustedRealTime(),          Counter(run, kBareNanosecondsCounter),
                          Counter(run, kDrawsCounter),        Counter(run, kLcgDrawCounter),
                          Counter(run, kBitShiftDrawCounter), Counter(run, kRatioCounter)};
    const auto [entry, added] = figures_.try_emplace(run.benchmark_name(), figures);
    const bool better =
        figures.ratio < entry->second.ratio ||
        (figures.ratio == entry->second.ratio && figures.nanoseconds < entry->second.nanoseconds);
    if (!added && better) entry->second = figures;
  }
}

void RatioReporter::Finalize() {
  std::FILE* out = stdout;
  std::fprintf(out,
               "\nBest of the repetitions.\nLargest batch (40 passwords of 20) beside the same "
               "draws made bare:\n");
  std::fprintf(out, "%-38s %10s %10s %7s %6s\n", "builder/method", "batch ns", "bare ns", "draws",
               "ratio");
  bool allMet = true;
  bool anyBatch = false;
  for (const auto& [name, batch] : figures_) {
    if (!std::string_view(name).starts_with(kBatchPrefix)) continue;
    const bool met = batch.ratio <= kBatchGoal;
    allMet = allMet && met;
    anyBatch = true;
    std::fprintf(
        out, "%-38s %10.0f %10.0f %7.0f %6.2f %s\n",
        name.substr(kBatchPrefix.size(), name.find("/manual_time") - kBatchPrefix.size()).c_str(),
        batch.nanoseconds, batch.bareNanoseconds, batch.draws, batch.ratio, Verdict(met));
  }
  if (anyBatch) {
    std::fprintf(out, "goal: every batch within %.1fx its bare draws: %s\n", kBatchGoal,
                 Verdict(allMet));
  }

  const auto draws = std::find_if(figures_.begin(), figures_.end(), [](const auto& entry) {
    return std::string_view(entry.first).starts_with(kDrawComparison);
  });
  if (draws != figures_.end()) {
    const Figures& figures = draws->second;
    std::fprintf(out, "\nBare draw: lcg %.2f ns, bitshift %.2f ns, ratio %.2f\n", figures.lcgDraw,
                 figures.bitShiftDraw, figures.ratio);
    std::fprintf(out, "goal: a bit-shift draw within %.1fx an lcg draw: %s\n", kDrawGoal,
                 Verdict(figures.ratio <= kDrawGoal));
  }
  ConsoleReporter::Finalize();
}

}  // namespace kelvox::bench
