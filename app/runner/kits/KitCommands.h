#pragma once
// The script commands of every simulated kit. A kit's commands live in their own file of this
// folder (AdCommands.cpp); the kit adds its Add function to the list in KitCommands.cpp.

namespace app {

class CommandTable;

/// Adds the commands of every kit (ads).
void AddKitCommands(CommandTable& table);

}  // namespace app
