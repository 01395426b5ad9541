// The `warrior` command line.

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"warrior: a third-person action game, its desktop window and its headless runner"};
  app.set_version_flag("--version", std::string("warrior ") + WARRIOR_VERSION);
  app.require_subcommand(0, 1);
  // The macro returns from main itself for --help, --version or a bad argument; otherwise the help
  // text is printed.
  CLI11_PARSE(app, argc, argv);
  std::puts(app.help().c_str());
  return 0;
}
