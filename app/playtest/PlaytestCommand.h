#pragma once
// `warrior playtest`: plays the story's levels headlessly and says which can be won.

#include <iosfwd>
#include <optional>
#include <string>

#include "app/start/StartOptions.h"

namespace app {

/// Plays the levels of `levels` ("A-B" or "N", 1-based; every level when nullopt) one after
/// another on an empty profile that is never saved, writing one line per level and a summary to
/// `out` and a progress line per level to `err`. Returns 0 when every level was won, 1 when one
/// was not, 2 for a range outside the story, 3 for a content error.
int RunPlaytest(StartOptions start, const std::optional<std::string>& levels, std::ostream& out,
                std::ostream& err);

}  // namespace app
