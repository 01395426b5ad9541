#pragma once
// The script commands every build has.

namespace app {

class CommandTable;

/// Adds frames, wait, until, load, tap, toggle, slide, type, key, axis, call, set, print, pref,
/// expect, dump, prefs and log, and the commands of the simulated kits (see kits/KitCommands.h).
void AddStandardCommands(CommandTable& table);

}  // namespace app
