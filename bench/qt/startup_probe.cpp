// Measures how long a program takes from its start until its window is
// shown (mapped on the X display), and its peak memory a moment later, for
// Kelvox beside yardstick programs. Runs alternate between the programs; the
// medians and Kelvox's ratios to each yardstick are printed, the goals being
// set against the first.
// Usage: kelvox-startup-probe RUNS KELVOX YARDSTICK...
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettleTime = std::chrono::milliseconds(1000);  // the first paints
constexpr double kTimeGoal = 1.2;
constexpr double kMemoryGoal = 1.1;

struct Sample {
  double milliseconds;
  double peakMebibytes;
};

// The peak resident set (VmHWM) of a running process, in MiB.
double PeakMebibytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

pid_t Launch(const char* program) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The child's output would mix with the figures; it goes nowhere.
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      close(nowhere);
    }
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for a top-level window (not an override-redirect popup) to be mapped.
bool WaitForMap(xcb_connection_t* connection) {
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
    std::free(event);
    if (mapped) return true;
  }
  return false;
}

bool Measure(xcb_connection_t* connection, const char* program, Sample& sample) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Launch(program);
  if (pid < 0 || !WaitForMap(connection)) return false;
  sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::this_thread::sleep_for(kSettleTime);
  sample.peakMebibytes = PeakMebibytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample.peakMebibytes > 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Name(const char* path) {
  const std::string name = path;
  return name.substr(name.find_last_of('/') + 1);
}

// One line: the median of each, and the ratio to the yardstick.
void Report(const char* what, const char* unit, double kelvox, const char* yardstick, double other,
            double goal) {
  const double ratio = kelvox / other;
  std::printf("%-20s kelvox %7.1f %s  %-24s %7.1f %s  ratio %.2f", what, kelvox, unit,
              Name(yardstick).c_str(), other, unit, ratio);
  if (goal > 0) std::printf("  (goal <= %.1f: %s)", goal, ratio <= goal ? "met" : "NOT met");
  std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS KELVOX YARDSTICK...\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::vector<const char*> programs(argv + 2, argv + argc);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "%s: no X display\n", argv[0]);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  std::vector<std::vector<double>> times(programs.size()), peaks(programs.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      Sample sample{};
      if (!Measure(connection, programs[p], sample)) {
        std::fprintf(stderr, "%s: %s did not show a window\n", argv[0], programs[p]);
        return 1;
      }
      times[p].push_back(sample.milliseconds);
      peaks[p].push_back(sample.peakMebibytes);
    }
  }
  std::printf("start to shown (window mapped) and peak memory (VmHWM), medians of %d runs\n", runs);
  for (std::size_t p = 1; p < programs.size(); ++p) {
    Report("start to shown", "ms ", Median(times[0]), programs[p], Median(times[p]),
           p == 1 ? kTimeGoal : 0);
    Report("peak memory", "MiB", Median(peaks[0]), programs[p], Median(peaks[p]),
           p == 1 ? kMemoryGoal : 0);
  }
  xcb_disconnect(connection);
  return 0;
}
