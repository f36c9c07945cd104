#include "engine/bit_matrix_lanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace kelvox {
namespace {

// Every single bit, so that a block read from the wrong part or row shows,
// then states at random, against the map's own tables.
TEST(BitMatrixLanes, ApplyTheMapToEveryState) {
  std::vector<std::uint32_t> states;
  for (int bit = 0; bit < 32; ++bit) states.push_back(1u << bit);
  std::mt19937 random(11);
  for (int i = 0; i < 992; ++i) states.push_back(random());
  for (const std::int64_t steps : {1, -1, 32, 1024, 65536}) {
    const BitMatrix matrix = BitShiftSteps(steps);
    std::vector<std::uint32_t> mapped = states;
    BitMatrixLanes(matrix).ApplyTo(mapped.data(), mapped.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
      ASSERT_EQ(mapped[i], matrix(states[i])) << steps << " steps of " << states[i];
    }
  }
}

}  // namespace
}  // namespace kelvox
