/*
 * Builds the field-less, abstract table for data assets on first use.
 */
#include "engine/reflect/DataAsset.h"

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& DataAsset::StaticClass() {
  static const ClassInfo info = ClassBuilder<DataAsset>("DataAsset").Abstract();
  return info;
}

}  // namespace engine
