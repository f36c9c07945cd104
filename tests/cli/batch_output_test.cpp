#include "cli/batch_output.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox::cli {
namespace {

TEST(BatchOutput, IsTheOutputTextOrOnePasswordPerLine) {
  PasswordEngine engine;
  engine.settings.mode = Simple;
  engine.settings.keySet = NumbersOnly;
  engine.settings.randomMethod = BitShift;
  engine.settings.length = 3;
  engine.settings.quantity = 3;
  GenerateBatch(engine, 3440417386u);  // every character "4"
  EXPECT_EQ(BatchOutput(engine, false), "444      444      444      ");
  EXPECT_EQ(BatchOutput(engine, true), "444\n444\n444\n");

  engine.settings = {};
  GenerateBatch(engine, 1000);
  EXPECT_EQ(BatchOutput(engine, false), "29m7      ");
  EXPECT_EQ(BatchOutput(engine, true), "29m7\n");
}

}  // namespace
}  // namespace kelvox::cli
