#include "engine/processor_features.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace kelvox {
namespace {

// On every x86 build, 64-bit and 32-bit, named here by the compiler's own
// macros rather than the engine's, so that a build left without the faster
// forms fails to build this test.
#if defined(__x86_64__) || defined(__i386__)
// The forms the engine uses are the processor's, less those that
// KELVOX_VECTORS leaves unused, so that the tests run with it set to "avx2"
// test the AVX2 forms even where the processor has AVX-512.
TEST(ProcessorFeatures, AreThoseOfTheProcessorLessThoseKelvoxVectorsLeavesUnused) {
  const char* const value = std::getenv("KELVOX_VECTORS");
  const std::string_view cap = value == nullptr ? "" : value;
  const bool avx2 = __builtin_cpu_supports("avx2") && cap != "baseline";
  const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                      __builtin_cpu_supports("avx512vl") && cap != "baseline" && cap != "avx2";
  EXPECT_EQ(ProcessorHasAvx2(), avx2) << "KELVOX_VECTORS=" << cap;
  EXPECT_EQ(ProcessorHasAvx512(), avx512) << "KELVOX_VECTORS=" << cap;
  EXPECT_EQ(ProcessorHasAvx512Vbmi2(), avx512 && __builtin_cpu_supports("avx512vbmi2"))
      << "KELVOX_VECTORS=" << cap;
  EXPECT_EQ(ProcessorHasGfni(), avx512 && __builtin_cpu_supports("avx512vbmi2") &&
                                    __builtin_cpu_supports("avx512vbmi") &&
                                    __builtin_cpu_supports("gfni"))
      << "KELVOX_VECTORS=" << cap;
}
#endif

}  // namespace
}  // namespace kelvox
