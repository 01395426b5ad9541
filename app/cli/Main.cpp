// The `warrior` program.

#include <iostream>

#include "app/cli/CommandLine.h"

int main(int argc, char** argv) { return app::CommandLine(std::cin, std::cout, std::cerr).Run(argc, argv); }
