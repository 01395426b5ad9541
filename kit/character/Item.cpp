/*
 * Publishes the fields that items share and checks their values. Problems are appended to the
 * caller's list and checking goes on, so one pass can report several; the two Require helpers let
 * derived items report in the same form.
 */
#include "kit/character/Item.h"

#include <fmt/format.h>

#include "engine/reflect/ClassBuilder.h"

namespace kit {

const engine::ClassInfo& Item::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<Item, engine::DataAsset>("Item")
                                            .Field("label", &Item::label)
                                            .Field("equipArea", &Item::equipArea)
                                            .Field("equipSeconds", &Item::equipSeconds)
                                            .Abstract();
  return info;
}

void Item::CheckContent(std::vector<std::string>& problems) const {
  if (equipArea != 0 && equipArea != 1) {
    problems.push_back(
        fmt::format("/fields/equipArea: {} is no equip area; the areas are 0 and 1", equipArea));
  }
  RequireNotNegative(problems, "equipSeconds", equipSeconds);
}

void Item::RequireNotNegative(std::vector<std::string>& problems, const char* field, float value) {
  // Negated so that NaN, which fails every comparison, is reported as well.
  if (!(value >= 0.0f)) problems.push_back(fmt::format("/fields/{}: {} cannot be negative", field, value));
}

void Item::RequireFraction(std::vector<std::string>& problems, const char* field, float value) {
  // Both ends are allowed: 0 and 1 pass, while 1.01 and NaN are reported.
  if (!(value >= 0.0f && value <= 1.0f)) {
    problems.push_back(fmt::format("/fields/{}: {} is not a fraction from 0 to 1", field, value));
  }
}

}  // namespace kit
