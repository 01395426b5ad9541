#pragma once

#include <string_view>

namespace engine {

/// Hands `url` to the desktop's default handler (xdg-open) and returns without waiting for it.
/// False, starting nothing, when the address fails Device::IsSafeUrl or the handler cannot start.
bool OpenUrlWithSystem(std::string_view url);

}  // namespace engine
