#pragma once
// The primary ad network: banners, interstitials, rewarded videos and rewarded interstitials,
// mediation adapters reported at start, and a mediation test suite.
//
// A simulation: results come after the latency of AdSimulation, on the engine's real-time clock,
// and follow its fill and viewer settings. Callbacks are delivered at the start of the frame in
// which they fall due, on the main thread or, when the settings say so, on the network's own
// thread, as the real network may. That thread runs them while the frame goes on, and the next
// frame begins only once it has finished them, so a run stays reproducible frame by frame. Ad
// objects keep their state on the main thread; only their callbacks move.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "kit/ads/AdCallbackWorker.h"
#include "kit/ads/AdRequest.h"
#include "kit/ads/AdScreen.h"
#include "kit/ads/AdSimulation.h"
#include "kit/ads/AdTimeline.h"
#include "kit/ads/InitializationStatus.h"
#include "kit/ads/RequestConfiguration.h"

namespace engine {
class Engine;
}

namespace kit {

/// The primary network's entry point. Create it on the main thread; destroy the ads made with it
/// first.
class PrimaryAdNetwork {
 public:
  using InitializationCallback = std::function<void(const InitializationStatus&)>;

  explicit PrimaryAdNetwork(engine::Engine& engine);
  PrimaryAdNetwork(const PrimaryAdNetwork&) = delete;
  PrimaryAdNetwork& operator=(const PrimaryAdNetwork&) = delete;
  /// Withdraws every callback not yet delivered and ends the network's thread.
  ~PrimaryAdNetwork();

  /// Starts the network; `onComplete` gets the adapters' states when it reports (see AdSimulation).
  /// Only the first call counts.
  void Initialize(InitializationCallback onComplete);
  /// Whether the report of Initialize has been delivered.
  bool Initialized() const { return initDelivered_; }
  /// Whether the app pauses while a full-screen ad is in front (honoured on one platform only).
  void SetiOSAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
  bool IOSAppPauseOnBackground() const { return pauseOnBackground_; }
  /// Applies `configuration` to every later request.
  void SetRequestConfiguration(RequestConfiguration configuration) {
    configuration_ = std::move(configuration);
  }
  const RequestConfiguration& GetRequestConfiguration() const { return configuration_; }
  /// Opens the mediation test suite over the game.
  void OpenMediationTestSuite() { ++testSuiteOpenings_; }
  /// Times the test suite was opened.
  int MediationTestSuiteOpenings() const { return testSuiteOpenings_; }
  /// Runs `action` on the frame loop at the start of the next frame; safe from any thread.
  void RunOnFrameLoop(std::function<void()> action);

  // --- What ads made with this network use

  /// Records a request sent to the network and the configuration it went with.
  void Send(const AdRequest& request) { requests_.push_back(request); }
  /// Every request sent, oldest first.
  const std::vector<AdRequest>& Requests() const { return requests_; }
  /// In `delay` real seconds: `update` on the main thread, then `callback` where callbacks go.
  /// Either may be empty.
  void Deliver(double delay, const void* owner, std::function<void()> update, std::function<void()> callback);
  /// Withdraws the callbacks of `owner` not yet delivered and waits for one being delivered.
  void Cancel(const void* owner);
  /// True while a callback of `owner` waits or is being delivered.
  bool HasPending(const void* owner) { return timeline_.Has(owner) || worker_.Has(owner); }
  /// Withdraws every callback, waits for the one being delivered and delivers nothing from now
  /// on: what an owner calls before it tears down what the callbacks reach.
  void StopCallbacks();
  /// Waits until the callbacks handed to the network's thread so far have run (tests).
  void DrainCallbacks() { worker_.Drain(); }
  /// A token that expires when the network goes; ads check it before they reach the network.
  std::weak_ptr<const void> Liveness() const { return alive_; }
  /// The settings the simulation follows.
  const AdSimulation& Simulation() const { return simulation_; }
  /// What is on the screen, and the engine's real time that it counts in.
  AdScreen& Screen();
  double Now() const;

  /// The name the network's ads show.
  static constexpr const char* kName = "Primary network";

 private:
  void Advance();
  void Hand(const void* owner, std::function<void()> callback);

  engine::Engine& engine_;
  const AdSimulation& simulation_;  // the engine's; taken on the main thread, read on any
  engine::EventHandle frameHook_ = 0;
  AdTimeline timeline_;
  AdCallbackWorker worker_;
  InitializationCallback onInitialized_;
  double initRequestedAt_ = 0.0;
  bool initRequested_ = false;
  bool initDelivered_ = false;
  bool stopped_ = false;
  bool pauseOnBackground_ = false;
  RequestConfiguration configuration_;
  std::vector<AdRequest> requests_;
  int testSuiteOpenings_ = 0;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace kit
