#pragma once
// A console reporter that also remembers each benchmark's time, so a program can print the ratios
// that its benchmarks exist to show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Prints the usual table and keeps the real time per iteration of every benchmark (the median,
/// when repetitions are asked for), by name with its arguments ("Frame/1000").
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
      if (!usable || run.error_occurred) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      times_[name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) counters_[name + ":" + counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  /// Prints `label` and the time of `slow` divided by the time of `fast`; nothing when either is missing.
  void PrintRatio(const std::string& label, const std::string& slow, const std::string& fast) const {
    const auto s = times_.find(slow);
    const auto f = times_.find(fast);
    if (s == times_.end() || f == times_.end() || f->second <= 0) return;
    std::printf("%-56s %8.2fx\n", label.c_str(), s->second / f->second);
  }

  /// The real time per iteration of benchmark `name`, or `fallback`.
  double Time(const std::string& name, double fallback = -1.0) const {
    const auto it = times_.find(name);
    return it == times_.end() ? fallback : it->second;
  }

  /// The counter `counter` of benchmark `name`, or `fallback`.
  double Counter(const std::string& name, const std::string& counter, double fallback = -1.0) const {
    const auto it = counters_.find(name + ":" + counter);
    return it == counters_.end() ? fallback : it->second;
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> counters_;
};

/// The body of a benchmark program's main: runs the benchmarks the command line selects, then
/// `printRatios` with the times they took. Unless the command line says otherwise, each benchmark
/// runs 9 times, the runs of all benchmarks in random order (so a ratio's two sides see the same
/// machine), and the table shows the aggregates of the runs; ratios use the medians.
inline int RunBenchmarks(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& printRatios) {
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=9";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_display_aggregates_only=true";
  for (char* flag : {repetitions, interleaving, aggregates}) {
    const std::string name(flag, std::string(flag).find('='));
    const bool given = std::any_of(args.begin() + 1, args.end(),
                                   [&](const char* arg) { return std::string(arg).rfind(name, 0) == 0; });
    if (!given) args.insert(args.begin() + 1, flag);
  }
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  printRatios(reporter);
  return 0;
}

}  // namespace bench
