#include "engine/bit_shift_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/processor_features.h"
#include "engine/random_source.h"

namespace kelvox {
namespace {

#if KELVOX_X86
// Three blocks from one beginning, so that the runs' moves to the next
// block's show, for two run lengths: every state and key is the step's own,
// each run a block of draws after its last, from ordinary heads and from 0,
// which the bit-shift step keeps; the lowest state drawn is reported.
TEST(BitShiftRuns, DrawAsTheStepAcrossBlocks) {
  if (!ProcessorHasGfni()) GTEST_SKIP() << "no GFNI";
  std::array<std::uint32_t, kDrawRuns> before{0,          1,           2,           0xFFFFFFFFu,
                                              123456789u, 0x80000000u, 2668371214u, 348634726u};
  for (std::size_t run = 8; run < kDrawRuns; ++run) before[run] = before[run - 8] * 2654435761u + 1;
  for (const std::size_t perRun : {16, 48}) {
    const BitShiftRuns runs(perRun);
    BitShiftRuns::Runs planes;
    runs.Begin(before, planes);
    std::array<std::uint32_t, kDrawRuns> heads = before;
    std::vector<std::uint32_t> states(kDrawRuns * perRun);
    std::vector<std::int32_t> keys(kDrawRuns * perRun);
    for (int block = 0; block < 3; ++block) {
      const std::uint32_t lowest = runs.Draw(planes, states.data(), keys.data());
      EXPECT_EQ(lowest, *std::min_element(states.begin(), states.end()));
      for (std::size_t run = 0; run < kDrawRuns; ++run) {
        std::uint32_t state = heads[run];
        for (std::size_t i = 0; i < perRun; ++i) {
          state = BitShiftStep(state);
          ASSERT_EQ(states[run * perRun + i], state)
              << perRun << " a run, block " << block << ", run " << run << ", draw " << i;
          ASSERT_EQ(keys[run * perRun + i], DrawKey(state >> 1))
              << perRun << " a run, block " << block << ", run " << run << ", draw " << i;
        }
        for (std::size_t i = 0; i < kDrawRuns * perRun; ++i) heads[run] = BitShiftStep(heads[run]);
      }
    }
  }
}
#endif

}  // namespace
}  // namespace kelvox
