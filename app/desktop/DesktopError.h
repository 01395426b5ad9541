#pragma once
// Why the desktop window could not be opened.

#include <stdexcept>
#include <string>

namespace app {

/// A one-line reason the window cannot run: no display, no OpenGL.
class DesktopError : public std::runtime_error {
 public:
  explicit DesktopError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace app
