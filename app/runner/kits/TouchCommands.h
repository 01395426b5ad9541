#pragma once
// The script commands that work the touch controls' virtual buttons.

namespace app {

class CommandTable;

/// Adds `press`, `hold` and `release`.
void AddTouchCommands(CommandTable& table);

}  // namespace app
