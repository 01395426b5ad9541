#pragma once
// The `warrior` command line: the desktop window by default, and the run, validate and profile
// commands. Exit statuses are those of ExitCode.h; a bad command line exits 2.

#include <iosfwd>

namespace app {

/// Parses the arguments and runs what they ask for.
class CommandLine {
 public:
  CommandLine(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}

  /// Runs the program for `argv`; returns the exit status.
  int Run(int argc, const char* const* argv);

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace app
