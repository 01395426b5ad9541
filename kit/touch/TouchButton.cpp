/*
 * Turns buttons into names and back, and joins the names for messages, from one table.
 */
#include "kit/touch/TouchButton.h"

#include "engine/core/NameTable.h"

namespace kit {

namespace {

// Names stand in enum order, so a new button needs its name at the same position.
constexpr engine::NameTable<TouchButton, kTouchButtonCount> kNames({"attack", "block", "shoot", "action",
                                                                    "mount", "dismount", "jump"});

}  // namespace

std::string_view TouchButtonName(TouchButton button) { return kNames.Name(button); }

std::optional<TouchButton> TouchButtonFromName(std::string_view name) { return kNames.Find(name); }

std::string TouchButtonNames() { return kNames.Join("|"); }

}  // namespace kit
