#include "engine/content/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// An environment path that is set, non-empty and absolute, as XDG requires of its variables.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
  if (std::filesystem::path home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
  // Services and some sandboxes run without HOME; the passwd entry still knows the home folder.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  throw std::runtime_error(
      "cannot find the user's data folder: HOME is not set and the user has no home folder");
}

}  // namespace

std::filesystem::path DataFolder() {
  std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (base.empty()) base = HomeFolder() / ".local" / "share";
  return base / "warrior";
}

std::filesystem::path DefaultProfilePath() { return DataFolder() / "profile.db"; }

}  // namespace engine
