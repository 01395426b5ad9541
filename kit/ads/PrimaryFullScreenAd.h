#pragma once

#include <memory>
#include <string>

#include "kit/ads/AdError.h"
#include "kit/ads/AdRequest.h"
#include "kit/ads/AdReward.h"
#include "kit/ads/AdSimulation.h"

namespace kit {

class PrimaryAdNetwork;

/// What the primary network's full-screen ads share: one load per object, then at most one
/// showing. Subclasses turn the steps into their own callbacks. Main thread only, except that the
/// step hooks run where the network delivers callbacks.
class PrimaryFullScreenAd {
 public:
  PrimaryFullScreenAd(const PrimaryFullScreenAd&) = delete;
  PrimaryFullScreenAd& operator=(const PrimaryFullScreenAd&) = delete;
  /// Withdraws the callbacks not yet delivered. Subclasses call Destroy in their own destructor,
  /// so no callback runs once their part is gone.
  virtual ~PrimaryFullScreenAd();

  /// The ad unit it was made for.
  const std::string& AdUnitId() const { return adUnitId_; }
  /// True once loaded and until shown.
  bool IsLoaded() const { return state_ == State::Loaded; }
  /// True from the moment it opens until it closes.
  bool IsShowing() const { return state_ == State::Showing; }
  /// Withdraws its callbacks; it can neither load nor show afterwards.
  void Destroy();
  /// True after Destroy.
  bool IsDestroyed() const { return state_ == State::Destroyed; }

 protected:
  PrimaryFullScreenAd(PrimaryAdNetwork& network, std::string adUnitId, AdFormat format);

  /// Sends `request`; Loaded or FailedToLoad follows. Only the first load of an object counts.
  /// The pending result holds `keepAlive` until it has been delivered or withdrawn.
  void BeginLoad(const AdRequest& request, std::shared_ptr<void> keepAlive = nullptr);
  /// Puts a loaded ad on screen: Opened, then Rewarded (for formats that pay) when the user
  /// watches it through, then Closed; or FailedToShow. Nothing when it is not loaded.
  void BeginShow();

  virtual void Loaded() = 0;
  virtual void FailedToLoad(const AdError& error) = 0;
  virtual void Opened() = 0;
  virtual void FailedToShow(const AdError& error) = 0;
  virtual void Rewarded(const AdReward& /*reward*/) {}
  virtual void Closed() = 0;

  PrimaryAdNetwork& network_;

 private:
  // An ad handed over on the frame loop can outlive its network; it then does nothing.
  std::weak_ptr<const void> networkAlive_;
  enum class State { New, Loading, Loaded, Failed, Showing, Used, Destroyed };

  std::string adUnitId_;
  AdFormat format_;
  State state_ = State::New;
};

}  // namespace kit
