// What the processor running the engine can do beyond the build's baseline,
// for the few loops that have a faster form. The environment variable
// KELVOX_VECTORS caps it, so that every form can be tested and timed on one
// machine: "avx2" leaves AVX-512 unused, "baseline" AVX2 as well.
#pragma once

#include <cstdlib>
#include <string_view>

// Whether the engine has faster forms for this processor's family: x86, in
// 64-bit and in 32-bit builds alike (the 32-bit Windows build runs them too).
// A file tests it only after including this header: the engine is built with
// -Wundef, which makes a test before it an error.
#if defined(__x86_64__) || defined(__i386__)
#define KELVOX_X86 1
#else
#define KELVOX_X86 0
#endif

namespace kelvox {

#if KELVOX_X86
namespace processor_features {
// Whether KELVOX_VECTORS rules out the forms that a `cap` rules out.
inline bool CappedAt(std::string_view cap) {
  const char* const value = std::getenv("KELVOX_VECTORS");
  if (value == nullptr) return false;
  const std::string_view set = value;
  return set == "baseline" || set == cap;
}
}  // namespace processor_features

// AVX2 and the fused multiply-adds that every processor with it has, with
// the operating system keeping its registers.
inline bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                          !processor_features::CappedAt("baseline");
  return has;
}

// AVX-512 with its byte and word forms and its forms of 128- and 256-bit
// vectors, with the operating system keeping its registers.
inline bool ProcessorHasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vl") &&
                          !processor_features::CappedAt("avx2");
  return has;
}

// AVX-512 as above, with the compress of 16-bit lanes (VBMI2).
inline bool ProcessorHasAvx512Vbmi2() {
  static const bool has = ProcessorHasAvx512() && __builtin_cpu_supports("avx512vbmi2");
  return has;
}

// AVX-512 as above, with the compress of 16-bit lanes (VBMI2) and the
// permutes of bytes (VBMI).
inline bool ProcessorHasAvx512Vbmi() {
  static const bool has = ProcessorHasAvx512Vbmi2() && __builtin_cpu_supports("avx512vbmi");
  return has;
}

// AVX-512 as above, with the byte permutes, and the affine maps of bytes
// over GF(2) (GFNI).
inline bool ProcessorHasGfni() {
  static const bool has = ProcessorHasAvx512Vbmi() && __builtin_cpu_supports("gfni");
  return has;
}

// The AVX-512 loops are compiled between these two: GCC 12's AVX-512 header
// leaves the unused lanes of its results undefined in a way that its own
// warnings take for reads of uninitialised values.
#define KELVOX_AVX512_LOOPS_BEGIN                                                      \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"") \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define KELVOX_AVX512_LOOPS_END _Pragma("GCC diagnostic pop")
#endif

}  // namespace kelvox
