#pragma once
// A real, small file system for tests of full disks and read-only folders: a tmpfs mounted in a
// child process's own mount namespace, so nothing outside the test ever sees it.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace engine::testing {

/// What RunOnSmallFileSystem() reports when this machine cannot mount one (no root, and no user
/// namespaces).
inline constexpr std::string_view kCannotMount = "skip: ";

namespace detail {

inline bool WriteProcFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// In the child: a mount namespace of its own, as root or, failing that, in a user namespace.
inline std::string EnterMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return "cannot map the user namespace's ids";
    }
  }
  // Nothing mounted here may appear outside.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("mount --make-rprivate /: ") + std::strerror(errno);
  }
  return {};
}

}  // namespace detail

/// Runs `body` in a forked child with a fresh tmpfs of `bytes` mounted on `folder` (an existing,
/// empty folder); returns what `body` returned ("" for success), or kCannotMount and the reason.
/// `body` runs without gtest: it reports failures in the string it returns.
inline std::string RunOnSmallFileSystem(
    const std::filesystem::path& folder, std::uintmax_t bytes,
    const std::function<std::string(const std::filesystem::path&)>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::close(fds[0]);
    std::string result = detail::EnterMountNamespace();
    if (!result.empty()) {
      result = std::string(kCannotMount) + result;
    } else if (const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
               ::mount("warrior-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      result = std::string(kCannotMount) + "mount tmpfs: " + std::strerror(errno);
    } else {
      try {
        result = body(folder);
      } catch (const std::exception& e) {
        result = std::string("threw: ") + e.what();
      }
    }
    const char* data = result.data();
    for (std::size_t left = result.size(); left > 0;) {
      const ssize_t wrote = ::write(fds[1], data, left);
      if (wrote <= 0) break;
      data += wrote;
      left -= static_cast<std::size_t>(wrote);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    result.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child process died (status " + std::to_string(status) + ")";
  return result;
}

}  // namespace engine::testing
