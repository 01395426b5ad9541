#pragma once
// `warrior profile show` and `warrior profile reset`: the stored profile, outside the game.

#include <filesystem>
#include <iosfwd>

namespace app {

/// The profile tools. A file that is not a profile of ours, or is corrupt, is refused and left as
/// it is; a missing file is reported and not created. Showing works while a game runs on the
/// profile; resetting is refused then.
class ProfileTool {
 public:
  ProfileTool() = delete;

  /// Prints the profile at `file` like the runner's `prefs`; returns the exit status.
  static int Show(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
  /// Erases every key of the profile at `file` (the file stays, empty) after a yes on `in`, unless
  /// `yes`; anything but y or yes, or no answer at all, leaves it as it is. Returns the exit status.
  static int Reset(const std::filesystem::path& file, bool yes, std::istream& in, std::ostream& out,
                   std::ostream& err);
};

}  // namespace app
