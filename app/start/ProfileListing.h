#pragma once
// The listing of a profile that `prefs` and `warrior profile show` print.

#include <iosfwd>

namespace engine {
class KeyValueStore;
}

namespace app {

/// Prints stores as lines of `KEY TYPE VALUE`.
class ProfileListing {
 public:
  ProfileListing() = delete;

  /// One line per key, sorted by key; TYPE is int, float or text. Keys and texts that would not
  /// read back as one script word are quoted, so a line after `pref ` stores the same value again.
  static void Print(const engine::KeyValueStore& store, std::ostream& out);
};

}  // namespace app
