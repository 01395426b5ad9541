/*
 * Registers the sky's fields by name, checks their values and keeps the sky in the engine's
 * RenderList from OnEnable to OnDisable. CheckContent adds to the caller's list and carries on
 * after a problem, so one call can report several.
 */
#include "engine/render/Sky.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Colour.h"
#include "engine/render/RenderList.h"

namespace engine {

const ClassInfo& Sky::StaticClass() {
  static const ClassInfo info = ClassBuilder<Sky, Component>("Sky")
                                    .Field("zenith", &Sky::zenith)
                                    .Field("horizon", &Sky::horizon)
                                    .Field("ground", &Sky::ground)
                                    .Field("ambient", &Sky::ambient)
                                    .Field("fogStart", &Sky::fogStart)
                                    .Field("fogEnd", &Sky::fogEnd);
  return info;
}

void Sky::CheckContent(std::vector<std::string>& problems) const {
  CheckColour(zenith, "/fields/zenith", problems);
  CheckColour(horizon, "/fields/horizon", problems);
  CheckColour(ground, "/fields/ground", problems);
  // The negated comparison also catches NaN, which fails every comparison.
  if (!(ambient >= 0.0f)) problems.push_back("/fields/ambient: the ambient light is 0 or more");
  // Equal distances fail too: 40 and 40 would leave no band to fade across.
  if (!(fogStart >= 0.0f && fogEnd > fogStart))
    problems.push_back("/fields/fogEnd: fog starts at 0 or more and ends beyond its start");
}

void Sky::OnEnable() { GetEngine().Context<RenderList>().skies.Add(this); }

void Sky::OnDisable() { GetEngine().Context<RenderList>().skies.Remove(this); }

}  // namespace engine
