// The console report, followed by a summary of the figures the engine's speed
// goals are judged by: every batch against its bare draws, and a bit-shift
// draw against a linear congruential one.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kelvox::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Figures {
    double nanoseconds;  // per iteration
    double bareNanoseconds;
    double draws;
    double lcgDraw;
    double bitShiftDraw;
    double ratio;
  };
  std::map<std::string, Figures> figures_;  // the repetition with the lowest ratio or time
};

}  // namespace kelvox::bench
