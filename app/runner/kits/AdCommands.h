#pragma once
// The script command that steers the simulated ad networks.

namespace app {

class CommandTable;

/// Adds `ads`.
void AddAdCommands(CommandTable& table);

}  // namespace app
