// kelvox-bench: Google Benchmark over the engine, with a summary of the ratios
// the speed goals are judged by.
#include <benchmark/benchmark.h>

#include "bench/engine_benchmarks.h"
#include "bench/ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kelvox::bench::RegisterEngineBenchmarks();
  kelvox::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
