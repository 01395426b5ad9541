#include "engine/device/SystemUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include "engine/device/Device.h"

extern char** environ;

namespace engine {
namespace {

// Waits for the handler on a thread of its own so it does not linger as a zombie; catching
// SIGCHLD instead would change how every other child of the process is reaped.
void ReapInBackground(pid_t child) {
  try {
    std::thread([child] {
      int status = 0;
      while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the zombie is reaped when the game exits, which is harmless.
  }
}

}  // namespace

bool OpenUrlWithSystem(std::string_view url) {
  if (!Device::IsSafeUrl(url)) {
    return false;
  }
  // An argument vector, never a shell command line, so nothing in the address is interpreted.
  std::string program = "xdg-open";
  std::string address(url);
  char* arguments[] = {program.data(), address.data(), nullptr};

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    return false;
  }
  // The handler must not read the terminal the game may have been started from.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    return false;
  }
  ReapInBackground(child);
  return true;
}

}  // namespace engine
