#include "bench/engine_benchmarks.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/batch.h"
#include "engine/random_source.h"

namespace kelvox::bench {

namespace {

struct Named {
  const char* name;
  std::int32_t code;
};

struct KeyChoice {
  const char* name;
  std::int32_t keySet;
  std::int32_t caseChoice;
};

constexpr Named kModes[] = {{"simple", Simple}, {"advanced", Advanced}};
constexpr KeyChoice kKeyChoices[] = {
    {"numbers", NumbersOnly, CaseInsensitive},
    {"lower", LettersOnly, CaseInsensitive},
    {"letters", LettersOnly, CaseSensitive},
    {"lower-digits", NumbersAndLetters, CaseInsensitive},
    {"letters-digits", NumbersAndLetters, CaseSensitive},
    {"lower-digits-symbols", AllKeyboard, CaseInsensitive},
    {"all", AllKeyboard, CaseSensitive},
};
constexpr Named kMethods[] = {{"lcg", LinearCongruential}, {"bitshift", BitShift}};

constexpr int kDrawStream = 1000;

// Batches are timed over a cycle of tick counts, since in Advanced mode the
// number of draws depends on the tick.
constexpr int kTicks = 64;

struct Workload {
  GeneratorSettings settings;
  std::array<std::uint32_t, kTicks> ticks;
  std::array<std::int32_t, kTicks> draws;  // draws the batch of each tick makes
  double meanDraws;
};

// Counts the steps from the seed to the state the batch left behind.
std::int32_t DrawsOfBatch(const PasswordEngine& engine, std::uint32_t tick) {
  RandomSource source;
  SeedRandom(source, tick);
  std::int32_t draws = 0;
  while (source.randomState != engine.random.randomState) {
    NextDraw(source, engine.settings.randomMethod);
    ++draws;
  }
  return draws;
}

std::shared_ptr<const Workload> MakeWorkload(const GeneratorSettings& settings) {
  auto workload = std::make_shared<Workload>();
  workload->settings = settings;
  PasswordEngine engine;
  engine.settings = settings;
  std::int64_t total = 0;
  for (int i = 0; i < kTicks; ++i) {
    const std::uint32_t tick = 2654435761u * static_cast<std::uint32_t>(i + 1);
    GenerateBatch(engine, tick);
    workload->ticks[i] = tick;
    workload->draws[i] = DrawsOfBatch(engine, tick);
    total += workload->draws[i];
  }
  workload->meanDraws = static_cast<double>(total) / kTicks;
  return workload;
}

// Runs the batch and its bare draws in turn, each tick count once, so that
// both see the same conditions; the batch is the benchmark's time, the bare
// draws and the ratio are counters.
void BatchBesideBareDraws(benchmark::State& state,
                          const std::shared_ptr<const Workload>& workload) {
  using Clock = std::chrono::steady_clock;
  PasswordEngine engine;
  engine.settings = workload->settings;
  const std::int32_t method = workload->settings.randomMethod;
  Clock::duration batchTime{};
  Clock::duration bareTime{};
  int i = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    GenerateBatch(engine, workload->ticks[i]);
    benchmark::DoNotOptimize(engine.outputText);
    const Clock::time_point batchEnd = Clock::now();
    RandomSource source;
    SeedRandom(source, workload->ticks[i]);
    for (std::int32_t draw = 0; draw < workload->draws[i]; ++draw) {
      double u = DrawUnit(source, method);
      benchmark::DoNotOptimize(u);
    }
    const Clock::time_point bareEnd = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(batchEnd - start).count());
    batchTime += batchEnd - start;
    bareTime += bareEnd - batchEnd;
    i = (i + 1) % kTicks;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters[kDrawsCounter] = workload->meanDraws;
  state.counters[kBareNanosecondsCounter] =
      std::chrono::duration<double, std::nano>(bareTime).count() / iterations;
  state.counters[kRatioCounter] =
      std::chrono::duration<double>(batchTime) / std::chrono::duration<double>(bareTime);
}

template <std::int32_t method>
void DrawStream(RandomSource& source) {
  for (int draw = 0; draw < kDrawStream; ++draw) {
    double u = DrawUnit(source, method);
    benchmark::DoNotOptimize(u);
  }
}

// Streams of bare draws of the two methods in turn, so that both see the same
// conditions; the bit-shift stream is the benchmark's time.
void BitShiftBesideLinearCongruential(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  RandomSource lcg;
  RandomSource bitShift;
  SeedRandom(lcg, 1000);
  SeedRandom(bitShift, 1000);
  Clock::duration lcgTime{};
  Clock::duration bitShiftTime{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    DrawStream<LinearCongruential>(lcg);
    const Clock::time_point lcgEnd = Clock::now();
    DrawStream<BitShift>(bitShift);
    const Clock::time_point bitShiftEnd = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(bitShiftEnd - lcgEnd).count());
    lcgTime += lcgEnd - start;
    bitShiftTime += bitShiftEnd - lcgEnd;
  }
  const double draws = static_cast<double>(state.iterations()) * kDrawStream;
  state.counters[kLcgDrawCounter] =
      std::chrono::duration<double, std::nano>(lcgTime).count() / draws;
  state.counters[kBitShiftDrawCounter] =
      std::chrono::duration<double, std::nano>(bitShiftTime).count() / draws;
  state.counters[kRatioCounter] =
      std::chrono::duration<double>(bitShiftTime) / std::chrono::duration<double>(lcgTime);
}

}  // namespace

void RegisterEngineBenchmarks() {
  for (const Named& mode : kModes) {
    for (const KeyChoice& keys : kKeyChoices) {
      for (const Named& method : kMethods) {
        const std::string name = std::string(mode.name) + "-" + keys.name + "/" + method.name;
        const auto workload = MakeWorkload({.mode = mode.code,
                                            .keySet = keys.keySet,
                                            .length = kMaxLength,
                                            .caseChoice = keys.caseChoice,
                                            .quantity = kMaxQuantity,
                                            .randomMethod = method.code});
        benchmark::RegisterBenchmark((std::string(kBatchPrefix) + name).c_str(),
                                     BatchBesideBareDraws, workload)
            ->UseManualTime()
            ->Unit(benchmark::kNanosecond);
      }
    }
  }
  benchmark::RegisterBenchmark(std::string(kDrawComparison).c_str(),
                               BitShiftBesideLinearCongruential)
      ->UseManualTime()
      ->Unit(benchmark::kNanosecond);
}

}  // namespace kelvox::bench
