/*
 * Reads and writes the fill table, indexed by the enum values with networks as rows and formats as
 * columns, so a new enumerator needs a larger array.
 */
#include "kit/ads/AdSimulation.h"

#include <cstddef>

namespace kit {

bool AdSimulation::Fills(AdNetworkId network, AdFormat format) const {
  return fill_[static_cast<std::size_t>(network)][static_cast<std::size_t>(format)];
}

void AdSimulation::SetFill(AdNetworkId network, AdFormat format, bool fills) {
  fill_[static_cast<std::size_t>(network)][static_cast<std::size_t>(format)] = fills;
}

void AdSimulation::SetFill(AdNetworkId network, bool fills) {
  for (bool& f : fill_[static_cast<std::size_t>(network)]) f = fills;
}

}  // namespace kit
