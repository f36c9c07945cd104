// How a test program under Wine ends: at once, once its results are out.
#pragma once

namespace kelvox::testing {

// Flushes every output stream, ends every other thread of the process, each
// gone before the next, then the process with `status`, without its exit
// path (no atexit handlers, no DLL detach). Wine on i386 now and then
// crashes (status 139) when a process ends while a thread is blocked, as
// the thread GoogleTest keeps to watch for the end of any thread that used
// SCOPED_TRACE is; the crash would hide the real status.
[[noreturn]] void EndTestProcess(int status);

}  // namespace kelvox::testing
