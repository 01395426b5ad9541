#include "app/runner/kits/KitCommands.h"

#include "app/runner/kits/AdCommands.h"

namespace app {

void AddKitCommands(CommandTable& table) { AddAdCommands(table); }

}  // namespace app
