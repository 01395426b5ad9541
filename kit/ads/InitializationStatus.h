#pragma once

#include <string>
#include <vector>

namespace kit {

/// Whether a mediation adapter finished starting.
enum class AdapterState { NotReady, Ready };

/// One mediation adapter and its state.
struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
};

/// What the primary network reports when it has started.
struct InitializationStatus {
  /// Adapter name to state, in the network's own enumeration order.
  std::vector<AdapterStatus> adapterStatusMap;
};

}  // namespace kit
