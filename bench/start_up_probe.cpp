// Starts two programs by turns, each a number of times, and prints the median time from fork to
// its window and the median peak RSS of each, with their ratio:
//   start_up_probe mapped RUNS PROGRAM FLOOR [WHAT [GOAL]]   the window mapped on the X display of
//                                              $DISPLAY, seen as the MapNotify the X server sends
//   start_up_probe painted RUNS PROGRAM FLOOR [WHAT [GOAL]]  the first paint, told by the program
//                                              through a pipe (see first_paint.h), on Qt's
//                                              offscreen platform
// Either way the probe blocks on the X connection or the pipe; nothing polls. WHAT begins the rows'
// names; GOAL is the greatest ratio that meets the goal (1.2), or "-" for rows without one.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Start {
  double milliseconds;
  double peak_rss_kib;
};

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(1);
}

pid_t Launch(const char* program, int paint_fd) {
  const pid_t child = fork();
  if (child < 0) Fail("fork");
  if (child == 0) {
    if (paint_fd >= 0) {
      setenv("BREVANDO_FIRST_PAINT_FD", std::to_string(paint_fd).c_str(), 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

double PeakRss(pid_t child, bool kill_it) {
  if (kill_it) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) Fail("wait4");
  return static_cast<double>(usage.ru_maxrss);
}

Start UntilMapped(Display* display, const char* program) {
  XSync(display, True);  // forget the notices of earlier runs
  const double start = Now();
  const pid_t child = Launch(program, -1);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  const double mapped = Now() - start;
  return {mapped, PeakRss(child, true)};
}

Start UntilPainted(const char* program) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) Fail("pipe");
  const double start = Now();
  const pid_t child = Launch(program, pipe_fds[1]);
  close(pipe_fds[1]);
  char done = 0;
  if (read(pipe_fds[0], &done, 1) != 1) Fail("no first paint from the program");
  const double painted = Now() - start;
  close(pipe_fds[0]);
  return {painted, PeakRss(child, false)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const std::string& row, double program, double floor, const char* unit, double goal) {
  const double ratio = program / floor;
  char goal_text[16] = "-";
  const char* verdict = "";
  if (goal > 0) {
    std::snprintf(goal_text, sizeof goal_text, "%.2f", goal);
    verdict = ratio <= goal ? "ok" : "MISSED";
  }
  std::printf("%-80s %11.1f %-2s %11.1f %-2s %8.2f %6s  %s\n", row.c_str(), program, unit, floor,
              unit, ratio, goal_text, verdict);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7) {
    std::fprintf(stderr, "usage: %s mapped|painted RUNS PROGRAM FLOOR [WHAT [GOAL]]\n", argv[0]);
    return 2;
  }
  const std::string prefix = argc > 5 ? std::string(argv[5]) + ": " : "";
  const double goal = argc > 6 ? std::atof(argv[6]) : 1.2;
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  const char* programs[] = {argv[3], argv[4]};

  Display* display = nullptr;
  if (mode == "mapped") {
    display = XOpenDisplay(nullptr);
    if (!display) Fail("XOpenDisplay");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  } else if (mode != "painted") {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
  }

  std::vector<double> times[2], rss[2];
  // One warm-up run each, so that both meet the same file cache.
  for (int run = -1; run < runs; ++run) {
    for (int which : {run % 2 == 0 ? 0 : 1, run % 2 == 0 ? 1 : 0}) {
      const Start start =
          display ? UntilMapped(display, programs[which]) : UntilPainted(programs[which]);
      if (run < 0) continue;
      times[which].push_back(start.milliseconds);
      rss[which].push_back(start.peak_rss_kib);
    }
  }

  const std::string what =
      mode == "mapped" ? "start to window mapped (Xvfb)" : "start to first paint (offscreen)";
  const std::string runs_text = ", median of " + std::to_string(runs);
  PrintRow(prefix + what + runs_text, Median(times[0]), Median(times[1]), "ms", goal);
  PrintRow(prefix + "peak RSS, " + what, Median(rss[0]) / 1024, Median(rss[1]) / 1024, "MB", goal);
  return 0;
}
