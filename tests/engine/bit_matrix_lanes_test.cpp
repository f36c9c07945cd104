#include "engine/bit_matrix_lanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/processor_features.h"

namespace kelvox {
namespace {

#if KELVOX_X86
KELVOX_AVX512_LOOPS_BEGIN
// Sixteen states at a time through the planes.
KELVOX_GFNI_TARGET void MapEachThroughThePlanes(const BitMatrix& matrix,
                                                std::vector<std::uint32_t>& states) {
  const BitMatrixLanes lanes(matrix);
  const BitMatrixLanes::OnPlanes map(lanes);
  for (std::size_t at = 0; at < states.size(); at += 16) {
    _mm512_storeu_si512(&states[at],
                        SixteenOfPlanes(map(PlanesOfSixteen(_mm512_loadu_si512(&states[at])))));
  }
}
KELVOX_AVX512_LOOPS_END

// Every single bit, so that a block read from the wrong part or row shows,
// then states at random, against the map's own tables.
TEST(BitMatrixLanes, ApplyTheMapToEveryState) {
  if (!ProcessorHasGfni()) GTEST_SKIP() << "no GFNI";
  std::vector<std::uint32_t> states;
  for (int bit = 0; bit < 32; ++bit) states.push_back(1u << bit);
  std::mt19937 random(11);
  for (int i = 0; i < 992; ++i) states.push_back(random());
  for (const std::int64_t steps : {1, -1, 32, 1024, 65536}) {
    const BitMatrix matrix = BitShiftSteps(steps);
    std::vector<std::uint32_t> mapped = states;
    MapEachThroughThePlanes(matrix, mapped);
    for (std::size_t i = 0; i < states.size(); ++i) {
      ASSERT_EQ(mapped[i], matrix(states[i])) << steps << " steps of " << states[i];
    }
  }
}
#endif

}  // namespace
}  // namespace kelvox
