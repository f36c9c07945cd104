// Benchmarks of the engine's hot path: the largest batch of every builder with
// both methods, each beside a stream of as many bare draws, and a bare draw of
// each method.
#pragma once

#include <string_view>

namespace kelvox::bench {

// "batch/<builder>/<method>": the largest batch, with counters for the same
// draws made bare. kDrawComparison: a stream of bit-shift draws, with counters
// for both methods' draws.
inline constexpr std::string_view kBatchPrefix = "batch/";
inline constexpr std::string_view kDrawComparison = "draw/bitshift-vs-lcg";
inline constexpr const char* kDrawsCounter = "draws";               // per batch
inline constexpr const char* kBareNanosecondsCounter = "bare_ns";   // those draws, bare
inline constexpr const char* kLcgDrawCounter = "lcg_ns";            // per draw
inline constexpr const char* kBitShiftDrawCounter = "bitshift_ns";  // per draw
inline constexpr const char* kRatioCounter = "ratio";  // batch / bare draws, bit shift / lcg

void RegisterEngineBenchmarks();

}  // namespace kelvox::bench
