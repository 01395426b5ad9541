#pragma once
// The `warrior` command line: the desktop window by default, and the run, validate and profile
// commands. Exit statuses are those of ExitCode.h; a bad command line exits 2.

#include <iosfwd>

#include "app/start/DesktopOptions.h"
#include "app/start/StartOptions.h"

namespace app {

/// How a program opens the desktop window for the options parsed from `argv` (the whole command
/// line, null-terminated); returns the exit status.
using WindowEntry = int (*)(const char* const* argv, const StartOptions& options,
                            const DesktopOptions& desktop, std::ostream& out, std::ostream& err);

/// Parses the arguments and runs what they ask for.
class CommandLine {
 public:
  /// `window` opens the desktop window, asked for by a command line without a command.
  CommandLine(std::istream& in, std::ostream& out, std::ostream& err, WindowEntry window)
      : in_(in), out_(out), err_(err), window_(window) {}

  /// Runs the program for `argv`; returns the exit status.
  int Run(int argc, const char* const* argv);

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  WindowEntry window_;
};

}  // namespace app
