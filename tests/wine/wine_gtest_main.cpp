// The main of every GoogleTest program of the cross build, in place of
// GoogleTest's own, so that the program ends as soon as its results are out.
#include <gtest/gtest.h>

#include "tests/wine/end_test_process.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kelvox::testing::EndTestProcess(RUN_ALL_TESTS());
}
