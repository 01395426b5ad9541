#pragma once
// What the command line says about starting the game: content, profile and random seed.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

/// Start-up choices shared by the desktop window, the headless runner and the tools.
struct StartOptions {
  std::optional<std::filesystem::path> content;  // --content; else $WARRIOR_CONTENT, else the built-in folder
  std::optional<std::filesystem::path> profile;  // --profile; else the user's profile file
  bool memory = false;                           // --memory: an empty profile that is never saved
  std::uint64_t seed = 0;                        // --seed: the random source's seed
};

}  // namespace app
