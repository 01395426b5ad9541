/*
 * Gathers the script commands of the ad and touch kits into one table.
 */
#include "app/runner/kits/KitCommands.h"

#include "app/runner/kits/AdCommands.h"
#include "app/runner/kits/TouchCommands.h"

namespace app {

void AddKitCommands(CommandTable& table) {
  AddAdCommands(table);
  AddTouchCommands(table);
}

}  // namespace app
