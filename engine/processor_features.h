// What the processor running the engine can do beyond the build's baseline,
// for the few loops that have a faster form.
#pragma once

namespace kelvox {

#if defined(__x86_64__)
// AVX2, with the operating system keeping its registers.
inline bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace kelvox
