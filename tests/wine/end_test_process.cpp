#include "tests/wine/end_test_process.h"

#include <windows.h>
// These need <windows.h> before them.
#include <tlhelp32.h>

#include <cstdio>

namespace kelvox::testing {

namespace {

// Ends every other thread of this process, each gone before the next.
void EndOtherThreads() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId() ||
        entry.th32ThreadID == GetCurrentThreadId()) {
      continue;
    }
    if (const HANDLE thread =
            OpenThread(THREAD_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ThreadID)) {
      TerminateThread(thread, 0);
      WaitForSingleObject(thread, 1000);
      CloseHandle(thread);
    }
  }
  CloseHandle(snapshot);
}

}  // namespace

void EndTestProcess(int status) {
  std::fflush(nullptr);
  EndOtherThreads();
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  // TerminateProcess on the current process does not return.
  __builtin_unreachable();
}

}  // namespace kelvox::testing
