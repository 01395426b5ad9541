#pragma once
// The exit statuses of the `warrior` program; scripts and CI rely on them, so never renumber.

namespace app {

/// Why the program ended.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,     // an expectation did not hold (or what a script line names was not there),
                       // a tool found problems, or the user said no
  kExitBadScript = 2,  // a malformed script line, an unknown name, or a bad command line
  kExitContent = 3,    // the content folder has errors
  kExitStore = 4,      // the profile cannot be opened (not ours, corrupt) or saved
};

}  // namespace app
