// Start-up of each program from exec to its first drawn screen, under a pseudo-terminal of
// 80 x 25: the time until the first frame has arrived on the terminal; beside it, run right
// after each time, the same for a static C program that only puts the terminal in raw mode
// and draws one screen (the counters give its time and the ratio).
#include <benchmark/benchmark.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs the program at `path` in `folder` on a new pseudo-terminal; returns once `marker` has
// been read.
double time_to_first_frame(const std::string& path, const std::filesystem::path& folder,
                           const std::string& marker) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) _exit(127);
    ::setenv("TERM", "xterm-256color", 1);
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  char buffer[4096];
  while (seen.find(marker) == std::string::npos) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(master);
  return std::chrono::duration<double>(elapsed).count();
}

void startup(benchmark::State& state, const std::string& program, const std::string& marker) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("mixmate-bench-" + std::filesystem::path(program).filename().string());
  std::filesystem::create_directories(folder);
  std::error_code ignored;
  std::filesystem::copy_file(MIXMATE_SAMPLE, folder / "MATRIX",
                             std::filesystem::copy_options::overwrite_existing, ignored);
  const std::string path = program.find('/') == std::string::npos
                               ? std::string(MIXMATE_BIN_DIR) + "/" + program
                               : program;
  // the static C program right after each run, so that both meet the same load
  double total = 0, yardstick = 0;
  for (auto _ : state) {
    const double time = time_to_first_frame(path, folder, marker);
    yardstick += time_to_first_frame(MIXMATE_YARDSTICK, folder, "Enter Choice");
    total += time;
    state.SetIterationTime(time);
  }
  state.counters["static_c_ms"] = 1000 * yardstick / static_cast<double>(state.iterations());
  state.counters["ratio"] = total / yardstick;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

// Each marker is a text of the program's first screen, so the whole first frame has arrived.
BENCHMARK_CAPTURE(startup, gate, std::string("gate"), std::string("╝"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, hub, std::string("hub"), std::string("Enter Choice"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, larder, std::string("larder"), std::string("Choose Option"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, gauge, std::string("gauge"), std::string("Enter Choice"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, blend, std::string("blend"),
                  std::string("These are the ingredients files"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
