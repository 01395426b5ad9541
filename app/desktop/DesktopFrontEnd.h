#pragma once
// The desktop window: the game played with mouse and keyboard.

#include <iosfwd>

#include "app/start/DesktopOptions.h"
#include "app/start/StartOptions.h"

namespace app {

/// Starts the game in a desktop window and runs it until the window closes; returns the exit status.
int RunDesktop(const StartOptions& options, std::ostream& err);
/// The same with the window's own options: size, quitting after a while, a screenshot, the log, a
/// script (whose print, dump and log lines go to `out`).
int RunDesktop(const StartOptions& options, const DesktopOptions& desktop, std::ostream& out,
               std::ostream& err);

}  // namespace app
