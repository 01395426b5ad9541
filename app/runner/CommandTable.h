#pragma once
// The commands of the script language by name. Adding a command is one Add call (see
// StandardCommands.cpp); kits with script hooks add theirs the same way.

#include <map>
#include <string>
#include <string_view>

#include "app/runner/ScriptCommand.h"

namespace app {

/// Command name -> command.
class CommandTable {
 public:
  /// Adds or replaces the command `name`.
  void Add(std::string name, ScriptCommand command) { commands_[std::move(name)] = std::move(command); }
  /// The command `name`, or null.
  const ScriptCommand* Find(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
  }
  /// Every command, sorted by name.
  const std::map<std::string, ScriptCommand, std::less<>>& All() const { return commands_; }

 private:
  std::map<std::string, ScriptCommand, std::less<>> commands_;
};

}  // namespace app
