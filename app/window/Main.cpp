// The `warrior-window` program: the command line of `warrior`, with the desktop window opened in this
// process. `warrior` hands the window over to it (see app/cli/WindowProgram.h).

#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/desktop/DesktopFrontEnd.h"

namespace {

int RunWindowHere(const char* const* /*argv*/, const app::StartOptions& options,
                  const app::DesktopOptions& desktop, std::ostream& out, std::ostream& err) {
  return app::RunDesktop(options, desktop, out, err);
}

}  // namespace

int main(int argc, char** argv) {
  return app::CommandLine(std::cin, std::cout, std::cerr, &RunWindowHere).Run(argc, argv);
}
