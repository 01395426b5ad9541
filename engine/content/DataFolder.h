#pragma once
// Where the game keeps the user's data (the profile) on this machine.

#include <filesystem>

namespace engine {

/// $XDG_DATA_HOME/warrior, or $HOME/.local/share/warrior when XDG_DATA_HOME is unset, empty or
/// relative (XDG Base Directory rules); HOME falls back to the user's passwd entry. Creates
/// nothing; throws std::runtime_error when no home folder can be found.
std::filesystem::path DataFolder();

/// DataFolder()/"profile.db", the profile store's file.
std::filesystem::path DefaultProfilePath();

}  // namespace engine
