#pragma once
// How long the mediation network's loads wait after failing.

#include <cstdint>

namespace game {

/// Seconds before the next load after `failures` failed loads in a row, this one counted:
/// 2 to the power min(6, failures), so 2, 4, 8 ... 64 and then 64 for ever. A count that wrapped
/// past the largest int (negative) waits the most.
float BackOffSeconds(std::int32_t failures);

}  // namespace game
