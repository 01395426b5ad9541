/*
 * Describes the light's fields to the reflection table, checks their content values, and lists the
 * light in the engine's RenderList while it is enabled. LiveList appends, so a light that is
 * disabled and enabled again goes behind the others.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Colour.h"
#include "engine/render/RenderList.h"

namespace engine {

const ClassInfo& Light::StaticClass() {
  static const ClassInfo info = ClassBuilder<Light, Component>("Light")
                                    .Field("colour", &Light::colour)
                                    .Field("intensity", &Light::intensity)
                                    .Field("shadows", &Light::shadows);
  return info;
}

void Light::CheckContent(std::vector<std::string>& problems) const {
  CheckColour(colour, "/fields/colour", problems);
  // Negated rather than written as a test for below zero, so NaN is reported too.
  if (!(intensity >= 0.0f)) problems.push_back("/fields/intensity: an intensity is 0 or more");
}

void Light::OnEnable() { GetEngine().Context<RenderList>().lights.Add(this); }

void Light::OnDisable() { GetEngine().Context<RenderList>().lights.Remove(this); }

}  // namespace engine
