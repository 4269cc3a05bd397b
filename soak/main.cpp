// The soak: many seeds of long random play and whole matches, run in parallel processes, every
// invariant checked after every frame. Prints the frames run, the seeds and every broken invariant
// with the seed and frame that show it again; exits non-zero when anything broke.
//
//   cricket_soak [--frames N] [--seeds S] [--jobs J]   N frames in all over seeds 1..S, J at a time
//   cricket_soak --seed K --until F                    seed K alone, its first F frames
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "soak/invariants.h"
#include "soak/seed_run.h"

namespace {

using game::soak::Finding;
using game::soak::SeedReport;

struct Options {
  std::int64_t frames = 10'000'000;
  std::uint64_t seeds = 100;
  // hardware_concurrency may return 0 when the count is unknown, and with 0 jobs no child would be
  // started.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::uint64_t only_seed = 0;  // 0: all seeds
  std::int64_t until = 0;
};

// Reads the arguments as pairs of name and value, so a name left without a value fails. Every
// value has to be a whole number of at least 1.
bool parse(int argc, char** argv, Options& o) {
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (k + 1 >= argc) return false;
    const char* value = argv[++k];
    char* end = nullptr;
    const long long n = std::strtoll(value, &end, 10);
    // Something left after the digits, as in 12x, stops end short of the terminator; an empty
    // value parses as 0 and fails on n < 1.
    if (*end != '\0' || n < 1) return false;
    if (arg == "--frames") o.frames = n;
    else if (arg == "--seeds") o.seeds = static_cast<std::uint64_t>(n);
    else if (arg == "--jobs") o.jobs = static_cast<int>(n);
    else if (arg == "--seed") o.only_seed = static_cast<std::uint64_t>(n);
    else if (arg == "--until") o.until = n;
    else return false;
  }
  return true;
}

// A seed run in a child process: its report comes back through a pipe, its crash as its status.
struct Child {
  std::uint64_t seed = 0;
  pid_t pid = -1;
  int fd = -1;
  std::string out;
};

// Forks a process that plays one seed and writes its report as text into a pipe. The parent
// returns at once with the read end, which run_all has to drain and close before it reaps the
// child.
Child spawn(std::uint64_t seed, std::int64_t frames) {
  int fds[2];
  if (::pipe(fds) != 0) {
    std::perror("soak: pipe");
    std::exit(2);
  }
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("soak: fork");
    std::exit(2);
  }
  if (pid == 0) {
    ::close(fds[0]);
    const std::string text = game::soak::soak_seed(seed, frames).to_text();
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fds[1]);
    // _exit skips the flushing of stdio and the exit handlers copied from the parent, so what the
    // run printed is flushed by hand.
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(fds[1]);
  // With the parent's write end closed, the child holds the last one, and its exit, even by a
  // crash, shows up as end of file.
  return {seed, pid, fds[0], {}};
}

// Runs every seed, jobs at a time, and gathers the reports; a seed whose process died reports that.
std::vector<SeedReport> run_all(const std::vector<std::uint64_t>& seeds, std::int64_t frames, int jobs) {
  std::vector<SeedReport> reports;
  std::vector<Child> running;
  size_t next = 0;
  while (next < seeds.size() || !running.empty()) {
    while (next < seeds.size() && static_cast<int>(running.size()) < jobs) running.push_back(spawn(seeds[next++], frames));
    std::vector<pollfd> polls;
    for (const Child& c : running) polls.push_back({c.fd, POLLIN, 0});
    // Waits without a time limit; an interrupted poll gives -1 and the loop builds the list again.
    if (::poll(polls.data(), polls.size(), -1) < 0) continue;
    // Goes backwards because a finished child is erased from running: the entries that shift have
    // been handled, and polls[k] still belongs to running[k] for the rest.
    for (size_t k = running.size(); k-- > 0;) {
      if (polls[k].revents == 0) continue;
      Child& c = running[k];
      char buf[4096];
      const ssize_t n = ::read(c.fd, buf, sizeof buf);
      if (n > 0) {
        c.out.append(buf, static_cast<size_t>(n));
        continue;
      }
      ::close(c.fd);
      int status = 0;
      ::waitpid(c.pid, &status, 0);
      // A child that died before reporting sent no text, which reads as a report of zeros; the
      // seed is therefore filled in from the parent's own record.
      SeedReport r = SeedReport::from_text(c.out);
      r.seed = c.seed;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                    : "exited with " + std::to_string(WEXITSTATUS(status));
        r.findings.push_back({"crash", "the run " + how + " (its own output above says where)", 0, 1});
      }
      reports.push_back(std::move(r));
      running.erase(running.begin() + static_cast<long>(k));
    }
  }
  // Children finish in varying order; sorting by seed lists the findings in the same order each
  // time.
  std::sort(reports.begin(), reports.end(), [](const SeedReport& a, const SeedReport& b) { return a.seed < b.seed; });
  return reports;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: cricket_soak [--frames N] [--seeds S] [--jobs J] | --seed K [--until F]\n");
    return 2;
  }
  std::vector<std::uint64_t> seeds;
  std::int64_t per_seed = 0;
  if (o.only_seed != 0) {
    seeds.push_back(o.only_seed);
    per_seed = o.until != 0 ? o.until : o.frames / static_cast<std::int64_t>(o.seeds);
  } else {
    for (std::uint64_t s = 1; s <= o.seeds; ++s) seeds.push_back(s);
    // The default 10,000,000 frames over 100 seeds give 100,000 each; 50 frames over 100 seeds
    // would divide to 0, so each seed gets at least 1.
    per_seed = std::max<std::int64_t>(1, o.frames / static_cast<std::int64_t>(o.seeds));
  }
  const int jobs = std::min<int>(o.jobs, static_cast<int>(seeds.size()));
  const auto began = std::chrono::steady_clock::now();
  const std::vector<SeedReport> reports = run_all(seeds, per_seed, jobs);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::int64_t frames = 0;
  int started = 0, finished = 0, trips = 0, longest = 0, broken = 0;
  std::size_t most = 0;
  for (const SeedReport& r : reports) {
    frames += r.frames;
    started += r.matches_started;
    finished += r.matches_finished;
    trips += r.round_trips;
    longest = std::max(longest, r.longest_ball);
    most = std::max(most, r.most_instances);
    // Counts findings, one per kind and seed, not the frames they held in.
    broken += static_cast<int>(r.findings.size());
  }
  std::printf("soak: %lld frames over %zu seeds (%lld each), %d jobs, %.0f s\n", static_cast<long long>(frames),
              reports.size(), static_cast<long long>(per_seed), jobs, seconds);
  std::printf("soak: %d matches started, %d played to their end; %d saves taken and loaded back\n", started,
              finished, trips);
  std::printf("soak: longest ball in play %d frames (at most %d), most instances %zu (at most %zu)\n", longest,
              game::soak::Invariants::kLongestBall, most, game::soak::Invariants::kMostInstances);
  for (const SeedReport& r : reports) {
    for (const Finding& f : r.findings) {
      std::printf("soak: BROKEN seed %llu frame %lld: %s (in %lld frames)", static_cast<unsigned long long>(r.seed),
                  static_cast<long long>(f.frame), f.what.c_str(), static_cast<long long>(f.frames));
      // A crash is recorded at frame 0, as the parent cannot tell where it happened, so no command
      // to show it again is printed.
      if (f.frame > 0)
        std::printf("; again with: cricket_soak --seed %llu --until %lld", static_cast<unsigned long long>(r.seed),
                    static_cast<long long>(f.frame));
      std::printf("\n");
    }
  }
  if (broken == 0) std::printf("soak: no broken invariant\n");
  else std::printf("soak: %d broken invariants\n", broken);
  // 1 tells of broken invariants; 2 is kept for bad arguments and a failed pipe or fork.
  return broken == 0 ? 0 : 1;
}
