// The `warrior` program.

#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/WindowProgram.h"

// Joins the command line to the standard streams and to the function that starts the window.
int main(int argc, char** argv) {
  return app::CommandLine(std::cin, std::cout, std::cerr, &app::ExecWindowProgram).Run(argc, argv);
}
