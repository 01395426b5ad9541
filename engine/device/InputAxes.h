#pragma once
// Virtual input axes by name: what the touch controls' sticks and drags produce.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Named axes from -1 to 1. A value holds until it is set again or released. Main thread only.
class InputAxes {
 public:
  /// The axes the game's input sources produce: the movement keys or stick ("Horizontal",
  /// "Vertical"), a drag ("Mouse X", "Mouse Y") and the scroll wheel ("Mouse ScrollWheel").
  static constexpr std::array<std::string_view, 5> kNames{"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                          "Mouse ScrollWheel"};

  /// The axis's value; 0 for an axis never set.
  float Get(std::string_view name) const;
  /// Sets the axis, clamped to -1..1 (NaN becomes 0).
  void Set(std::string_view name, float value);
  /// Puts every axis back to 0 (the player let go of every control).
  void ReleaseAll();

 private:
  std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
