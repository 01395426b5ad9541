#pragma once
// Read-only data assets (the level catalogue, ...): reflected classes loaded from content files.

#include <string>

#include "engine/reflect/Reflected.h"

namespace engine {

/// Base of every data asset. Assets are loaded once and never change at run time.
class DataAsset : public Reflected {
  ENGINE_CLASS(DataAsset)

  /// The asset's name, as references in scene files spell it.
  const std::string& AssetName() const { return assetName_; }
  void SetAssetName(std::string name) { assetName_ = std::move(name); }

 private:
  std::string assetName_;
};

}  // namespace engine
