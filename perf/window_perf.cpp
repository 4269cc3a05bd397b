// Times the game's start in a real window against a bare SDL program, and measures the game's peak
// memory. Usage: window_perf GAME BARE_WINDOW FIRST_PRESENT_LIBRARY RUNS
// Prints, each as median, lowest and highest over the runs:
//   bare_exit_ms          exec to exit of the bare program
//   game_first_frame_ms   exec to the game's first presented frame
//   ratio                 the game's figure over the bare one's, run by run (they alternate)
//   game_rss_mb           the game's peak resident memory over 300 frames
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double exec_ns = 0;  // monotonic clock when the program was started
  double exit_ns = 0;
  double max_rss_mb = 0;
};

double now_ns() {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count());
}

Run run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Run r;
  pid_t pid = 0;
  r.exec_ns = now_ns();
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return r;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.exit_ns = now_ns();
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  r.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return r;
}

void print(const char* name, std::vector<double> v, int digits = 1) {
  std::sort(v.begin(), v.end());
  std::printf("%s %.*f %.*f %.*f\n", name, digits, v[v.size() / 2], digits, v.front(), digits, v.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s GAME BARE_WINDOW FIRST_PRESENT_LIBRARY RUNS\n", argv[0]);
    return 2;
  }
  const std::string game = argv[1], bare = argv[2], preload = argv[3];
  const int runs = std::max(1, std::atoi(argv[4]));
  const std::string marker = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                             "/first-present-" + std::to_string(getpid());
  std::vector<double> bare_ms, game_ms, ratio, rss;
  for (int k = 0; k < runs; ++k) {
    const Run b = run({bare});
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv("FIRST_PRESENT_FILE", marker.c_str(), 1);
    std::remove(marker.c_str());
    const Run g = run({game, "--frames", "1", "--seed", "1"});
    unsetenv("LD_PRELOAD");
    double presented_ns = 0;
    std::ifstream(marker) >> presented_ns;
    std::remove(marker.c_str());
    if (!b.ok || !g.ok || presented_ns <= g.exec_ns) {
      std::fprintf(stderr, "window_perf: a run failed (bare %d, game %d)\n", b.ok, g.ok);
      return 1;
    }
    bare_ms.push_back((b.exit_ns - b.exec_ns) / 1e6);
    game_ms.push_back((presented_ns - g.exec_ns) / 1e6);
    ratio.push_back(game_ms.back() / bare_ms.back());
  }
  for (int k = 0; k < std::min(runs, 3); ++k) {
    const Run g = run({game, "--frames", "300", "--seed", "1"});
    if (!g.ok) {
      std::fprintf(stderr, "window_perf: the 300-frame run failed\n");
      return 1;
    }
    rss.push_back(g.max_rss_mb);
  }
  print("bare_exit_ms", bare_ms);
  print("game_first_frame_ms", game_ms);
  print("ratio", ratio, 2);
  print("game_rss_mb", rss);
  return 0;
}
