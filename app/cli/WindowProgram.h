#pragma once
// The desktop window is a program of its own, `warrior-window`, installed beside `warrior`: only it
// links SDL2, Dear ImGui and OpenGL, so the headless commands start without loading them.

#include <iosfwd>

#include "app/start/DesktopOptions.h"
#include "app/start/StartOptions.h"

namespace app {

/// Replaces this process with the window program beside it, run with the same command line `argv`
/// (null-terminated), which parses it again and opens the window. Returns only when that cannot be
/// done, with exit status 1 and one line on `err`.
int ExecWindowProgram(const char* const* argv, const StartOptions& options, const DesktopOptions& desktop,
                      std::ostream& out, std::ostream& err);

}  // namespace app
