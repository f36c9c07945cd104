// The test program starts as kelvox.exe does: its own module and the common
// controls, then the cases, each opening the real window; it ends at once
// when they are done.
#include <gtest/gtest.h>
#include <windows.h>
// These need <windows.h> before them.
#include <commctrl.h>

#include "tests/wine/end_test_process.h"
#include "ui/win32/main_dialog.h"

int main(int argc, char** argv) {
  kelvox::win32::ModuleInstance = GetModuleHandleA(nullptr);
  InitCommonControls();
  testing::InitGoogleTest(&argc, argv);
  kelvox::testing::EndTestProcess(RUN_ALL_TESTS());
}
