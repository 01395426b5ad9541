// Start-up of the `warrior` program of this build: from spawning the process to its exit after the
// first frame of a headless run (content loaded, profile opened, start-up scene launched, one frame,
// shut down), against spawning `warrior --version` (the floor: loading the program and its libraries,
// and nothing else). Beside them, `warrior-window --version`: the loading that the headless commands
// are spared. Prints the ratios after the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/TempFolder.h"

extern char** environ;

namespace {

// Runs the program with `args`, its output thrown away; false unless it exits with status 0.
bool Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    if (!Spawn(args)) {
      state.SkipWithError("the program did not run to a clean exit");
      return;
    }
  }
}

void StartToFirstFrame(benchmark::State& state) {
  const bench::TempFolder folder("startup-bench");
  const std::filesystem::path script = folder.Path() / "one-frame.script";
  std::ofstream(script) << "frames 1\n";
  Measure(state, {WARRIOR_PROGRAM, "run", "--memory", "--script", script.string()});
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void VersionOnly(benchmark::State& state) { Measure(state, {WARRIOR_PROGRAM, "--version"}); }
BENCHMARK(VersionOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef WARRIOR_WINDOW_PROGRAM
// What the headless commands no longer pay: the window program loads SDL2, Dear ImGui and OpenGL.
void WindowProgramVersionOnly(benchmark::State& state) {
  Measure(state, {WARRIOR_WINDOW_PROGRAM, "--version"});
}
BENCHMARK(WindowProgramVersionOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    r.PrintRatio("start to first frame / warrior --version:", "StartToFirstFrame", "VersionOnly");
    r.PrintRatio("warrior-window --version / warrior --version:", "WindowProgramVersionOnly", "VersionOnly");
  });
}
