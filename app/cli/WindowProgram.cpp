/*
 * Opens the desktop window by replacing the running process with another program. Success never
 * returns, so each return below is a failure with kExitFailed. Only `argv` reaches the new
 * program.
 */
#include "app/cli/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "app/start/ExitCode.h"

namespace app {

int ExecWindowProgram(const char* const* argv, const StartOptions& /*options*/,
                      const DesktopOptions& /*desktop*/, std::ostream& /*out*/, std::ostream& err) {
#ifdef WARRIOR_WINDOW_PROGRAM
  // Beside this executable, wherever it was started from; never looked up on PATH.
  std::error_code error;
  // On Linux this link names the running executable, whereas argv[0] may be a bare or relative
  // name.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    err << "warrior: cannot find the window program: " << error.message() << '\n';
    return kExitFailed;
  }
  const std::filesystem::path program = self.parent_path() / WARRIOR_WINDOW_PROGRAM;
  // execv discards whatever is still buffered in this process, so output must be flushed first.
  std::cout.flush();
  err.flush();
  std::fflush(nullptr);
  // The cast only fits execv's signature; it does not change the strings.
  execv(program.c_str(), const_cast<char* const*>(argv));
  err << "warrior: cannot start the window program " << program.string() << ": " << std::strerror(errno)
      << '\n';
  return kExitFailed;
#else
  (void)argv;
  err << "warrior: desktop front end not available in this build; run a script with `warrior run --script "
         "FILE`\n";
  return kExitFailed;
#endif
}

}  // namespace app
