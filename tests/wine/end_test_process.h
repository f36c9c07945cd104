// How a test program under Wine ends: at once, once its results are out.
#pragma once

namespace kelvox::testing {

// Flushes every output stream, then ends the process with `status` without
// running the process's exit path: no atexit handlers, no thread or DLL
// detach. Wine on i386 can crash there (status 139) while tearing down a
// thread GoogleTest leaves blocked, which would hide the real status.
[[noreturn]] void EndTestProcess(int status);

}  // namespace kelvox::testing
