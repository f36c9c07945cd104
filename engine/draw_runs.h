// Many draws at once: runs of draws side by side, each run waiting only on
// its own steps, with the states and keys stored in draw order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/draw_inverse.h"
#include "engine/processor_features.h"

#if KELVOX_X86
#include <immintrin.h>
#endif

namespace kelvox {

// Four squares of eight runs: the steps within a square wait on each
// other, so that several side by side keep the processor busy.
constexpr std::size_t kDrawRuns = 32;

#if KELVOX_X86
// Rows k of a square of eight lanes become its columns.
__attribute__((target("avx2"))) inline void TransposeEight(__m256i (&rows)[8]) {
  __m256i pairs[8];
  for (int k = 0; k < 8; k += 2) {
    pairs[k] = _mm256_unpacklo_epi32(rows[k], rows[k + 1]);
    pairs[k + 1] = _mm256_unpackhi_epi32(rows[k], rows[k + 1]);
  }
  __m256i quads[8];
  for (int k = 0; k < 8; k += 4) {
    quads[k] = _mm256_unpacklo_epi64(pairs[k], pairs[k + 2]);
    quads[k + 1] = _mm256_unpackhi_epi64(pairs[k], pairs[k + 2]);
    quads[k + 2] = _mm256_unpacklo_epi64(pairs[k + 1], pairs[k + 3]);
    quads[k + 3] = _mm256_unpackhi_epi64(pairs[k + 1], pairs[k + 3]);
  }
  for (int k = 0; k < 4; ++k) {
    rows[k] = _mm256_permute2x128_si256(quads[k], quads[k + 4], 0x20);
    rows[k + 4] = _mm256_permute2x128_si256(quads[k], quads[k + 4], 0x31);
  }
}

// DrawKey of eight states' draws: the same product, rounded alike.
__attribute__((target("avx2"))) inline __m256i DrawKeysOfEight(__m256i states) {
  const __m256i r = _mm256_srli_epi32(states, 1);
  const __m256d scale = _mm256_set1_pd(1e-10);
  const __m256i low = _mm256_srli_epi64(
      _mm256_castpd_si256(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(r)), scale)), 21);
  const __m256i high = _mm256_srli_epi64(
      _mm256_castpd_si256(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(r, 1)), scale)),
      21);
  // The low halves of the eight products' bits, in order.
  const __m256i mixed = _mm256_blend_epi32(low, _mm256_slli_epi64(high, 32), 0xAA);
  const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  return _mm256_and_si256(_mm256_permutevar8x32_epi32(mixed, order), _mm256_set1_epi32(0x7FFFFFFF));
}

// CoarseDrawKey of the draws of eight states.
__attribute__((target("avx2"))) inline __m256i CoarseDrawKeysOfEight(__m256i states) {
  const __m256 x =
      _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(states, 1)), _mm256_set1_ps(1e-10f));
  return _mm256_and_si256(_mm256_castps_si256(x), _mm256_set1_epi32(0x7FFFFF));
}

// The lanes whose coarse key may be that of a U just below 1.
__attribute__((target("avx2"))) inline __m256i CoarseKeysNearZero(__m256i keys) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(kCoarseKeyEdge), keys);
}

// A method whose eight steps are one step of their own, and whose first
// eight states are found at once, makes each run as eight lanes of
// consecutive draws; any other steps each eight runs side by side, one lane
// each, and turns each square of eight states around.
template <class Method>
__attribute__((target("avx2"))) std::uint32_t DrawRunsEightAtOnce(
    const Method& method, const std::array<std::uint32_t, kDrawRuns>& before, std::size_t perRun,
    std::uint32_t* states, std::int32_t* keys) {
  using Lanes = std::uint32_t __attribute__((vector_size(32)));
  __m256i lowest = _mm256_set1_epi32(-1);
  if constexpr (requires(Lanes lanes) {
                  method.template StepLanesBy<8>(lanes);
                  method.StepsInLanes(0, lanes);
                }) {
    // Each run as eight lanes of consecutive draws, eight steps at a time.
    Lanes runs[kDrawRuns];
    for (std::size_t run = 0; run < kDrawRuns; ++run) {
      method.StepsInLanes(before[run], runs[run]);
    }
    for (std::size_t i = 0; i < perRun; i += 8) {
      for (std::size_t run = 0; run < kDrawRuns; ++run) {
        __m256i row;
        std::memcpy(&row, &runs[run], sizeof row);
        const std::size_t at = run * perRun + i;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(states + at), row);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(keys + at), DrawKeysOfEight(row));
        lowest = _mm256_min_epu32(lowest, row);
        method.template StepLanesBy<8>(runs[run]);
      }
    }
  } else {
    constexpr std::size_t kSquares = kDrawRuns / 8;
    Lanes lanes[kSquares];
    for (std::size_t square = 0; square < kSquares; ++square) {
      std::memcpy(&lanes[square], before.data() + 8 * square, sizeof lanes[square]);
    }
    for (std::size_t i = 0; i < perRun; i += 8) {
      __m256i rows[kSquares][8];  // row k of a square: step i + k of each of its runs
      for (int k = 0; k < 8; ++k) {
        for (std::size_t square = 0; square < kSquares; ++square) {
          method.StepLanes(lanes[square]);
          std::memcpy(&rows[square][k], &lanes[square], sizeof rows[square][k]);
        }
      }
      for (std::size_t square = 0; square < kSquares; ++square) {
        TransposeEight(rows[square]);
        for (std::size_t k = 0; k < 8; ++k) {
          const std::size_t at = (8 * square + k) * perRun + i;
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(states + at), rows[square][k]);
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(keys + at),
                              DrawKeysOfEight(rows[square][k]));
          lowest = _mm256_min_epu32(lowest, rows[square][k]);
        }
      }
    }
  }
  std::array<std::uint32_t, 8> lanes;
  std::memcpy(lanes.data(), &lowest, sizeof lowest);
  return *std::min_element(lanes.begin(), lanes.end());
}

KELVOX_AVX512_LOOPS_BEGIN
// DrawKey of sixteen states' draws.
__attribute__((target("avx512f"))) inline __m512i DrawKeysOfSixteen(__m512i states) {
  const __m512i r = _mm512_srli_epi32(states, 1);
  const __m512d scale = _mm512_set1_pd(1e-10);
  const __m512i low = _mm512_srli_epi64(
      _mm512_castpd_si512(_mm512_mul_pd(_mm512_cvtepi32_pd(_mm512_castsi512_si256(r)), scale)), 21);
  const __m512i high =
      _mm512_srli_epi64(_mm512_castpd_si512(_mm512_mul_pd(
                            _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(r, 1)), scale)),
                        21);
  // The low halves of the sixteen products' bits, in order, by one permute.
  const __m512i order =
      _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  return _mm512_and_si512(_mm512_permutex2var_epi32(low, order, high),
                          _mm512_set1_epi32(0x7FFFFFFF));
}

// CoarseDrawKey of the draws of sixteen states, and the lanes whose coarse
// key may be that of a U just below 1.
__attribute__((target("avx512f"))) inline __m512i CoarseDrawKeysOfSixteen(__m512i states) {
  const __m512 x =
      _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_srli_epi32(states, 1)), _mm512_set1_ps(1e-10f));
  return _mm512_and_si512(_mm512_castps_si512(x), _mm512_set1_epi32(0x7FFFFF));
}
__attribute__((target("avx512f"))) inline __mmask16 CoarseKeysNearZeroOfSixteen(__m512i keys) {
  return _mm512_cmplt_epi32_mask(keys, _mm512_set1_epi32(kCoarseKeyEdge));
}

// Rows k of a square of sixteen lanes become its columns: within each
// quarter of the lanes first, then the quarters themselves, as four by four.
__attribute__((target("avx512f"))) inline void TransposeSixteen(__m512i (&rows)[16]) {
  __m512i pairs[16];
  for (int k = 0; k < 16; k += 2) {
    pairs[k] = _mm512_unpacklo_epi32(rows[k], rows[k + 1]);
    pairs[k + 1] = _mm512_unpackhi_epi32(rows[k], rows[k + 1]);
  }
  // quads[4q + m], quarter l: column 4l + m of rows 4q to 4q + 3.
  __m512i quads[16];
  for (int k = 0; k < 16; k += 4) {
    quads[k] = _mm512_unpacklo_epi64(pairs[k], pairs[k + 2]);
    quads[k + 1] = _mm512_unpackhi_epi64(pairs[k], pairs[k + 2]);
    quads[k + 2] = _mm512_unpacklo_epi64(pairs[k + 1], pairs[k + 3]);
    quads[k + 3] = _mm512_unpackhi_epi64(pairs[k + 1], pairs[k + 3]);
  }
  for (int m = 0; m < 4; ++m) {
    const __m512i lowHalves01 = _mm512_shuffle_i32x4(quads[m], quads[4 + m], 0x44);
    const __m512i highHalves01 = _mm512_shuffle_i32x4(quads[m], quads[4 + m], 0xEE);
    const __m512i lowHalves23 = _mm512_shuffle_i32x4(quads[8 + m], quads[12 + m], 0x44);
    const __m512i highHalves23 = _mm512_shuffle_i32x4(quads[8 + m], quads[12 + m], 0xEE);
    rows[m] = _mm512_shuffle_i32x4(lowHalves01, lowHalves23, 0x88);
    rows[4 + m] = _mm512_shuffle_i32x4(lowHalves01, lowHalves23, 0xDD);
    rows[8 + m] = _mm512_shuffle_i32x4(highHalves01, highHalves23, 0x88);
    rows[12 + m] = _mm512_shuffle_i32x4(highHalves01, highHalves23, 0xDD);
  }
}

// As DrawRunsEightAtOnce, sixteen lanes at a time, and the other methods'
// runs in two squares of sixteen.
template <class Method>
__attribute__((target("avx512f"))) std::uint32_t DrawRunsSixteenAtOnce(
    const Method& method, const std::array<std::uint32_t, kDrawRuns>& before, std::size_t perRun,
    std::uint32_t* states, std::int32_t* keys) {
  using Lanes = std::uint32_t __attribute__((vector_size(64)));
  __m512i lowest = _mm512_set1_epi32(-1);
  if constexpr (requires(Lanes lanes) {
                  method.template StepLanesBy<16>(lanes);
                  method.StepsInLanes(0, lanes);
                }) {
    Lanes runs[kDrawRuns];
    for (std::size_t run = 0; run < kDrawRuns; ++run) {
      method.StepsInLanes(before[run], runs[run]);
    }
    for (std::size_t i = 0; i < perRun; i += 16) {
      for (std::size_t run = 0; run < kDrawRuns; ++run) {
        __m512i row;
        std::memcpy(&row, &runs[run], sizeof row);
        const std::size_t at = run * perRun + i;
        _mm512_storeu_si512(states + at, row);
        _mm512_storeu_si512(keys + at, DrawKeysOfSixteen(row));
        lowest = _mm512_min_epu32(lowest, row);
        method.template StepLanesBy<16>(runs[run]);
      }
    }
  } else {
    constexpr std::size_t kSquares = kDrawRuns / 16;
    Lanes lanes[kSquares];
    for (std::size_t square = 0; square < kSquares; ++square) {
      std::memcpy(&lanes[square], before.data() + 16 * square, sizeof lanes[square]);
    }
    for (std::size_t i = 0; i < perRun; i += 16) {
      __m512i rows[kSquares][16];  // row k of a square: step i + k of each of its runs
      for (int k = 0; k < 16; ++k) {
        for (std::size_t square = 0; square < kSquares; ++square) {
          method.StepLanes(lanes[square]);
          std::memcpy(&rows[square][k], &lanes[square], sizeof rows[square][k]);
        }
      }
      for (std::size_t square = 0; square < kSquares; ++square) {
        TransposeSixteen(rows[square]);
        for (std::size_t k = 0; k < 16; ++k) {
          const std::size_t at = (16 * square + k) * perRun + i;
          _mm512_storeu_si512(states + at, rows[square][k]);
          _mm512_storeu_si512(keys + at, DrawKeysOfSixteen(rows[square][k]));
          lowest = _mm512_min_epu32(lowest, rows[square][k]);
        }
      }
    }
  }
  return static_cast<std::uint32_t>(_mm512_reduce_min_epu32(lowest));
}
KELVOX_AVX512_LOOPS_END
#endif

// The states and keys of kDrawRuns x perRun draws: run k makes the draws
// from k x perRun on, after the state before[k], its draw k x perRun - 1.
// perRun is a multiple of 16. Returns the lowest state drawn, found on the
// way, which spares a search for low states a pass over most draws.
template <class Method>
std::uint32_t DrawRuns(const Method& method, const std::array<std::uint32_t, kDrawRuns>& before,
                       std::size_t perRun, std::uint32_t* states, std::int32_t* keys) {
#if KELVOX_X86
  if (ProcessorHasAvx512()) return DrawRunsSixteenAtOnce(method, before, perRun, states, keys);
  if (ProcessorHasAvx2()) return DrawRunsEightAtOnce(method, before, perRun, states, keys);
#endif
  std::array<std::uint32_t, kDrawRuns> state = before;
  std::uint32_t lowest = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < perRun; ++i) {
    for (std::size_t run = 0; run < kDrawRuns; ++run) {
      state[run] = method.Next(state[run]);
      states[run * perRun + i] = state[run];
      keys[run * perRun + i] = DrawKey(state[run] >> 1);
      lowest = std::min(lowest, state[run]);
    }
  }
  return lowest;
}

}  // namespace kelvox
