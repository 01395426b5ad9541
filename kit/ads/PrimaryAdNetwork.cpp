/*
 * Queues simulated results on a real-time timeline and, once a frame, runs what has fallen due:
 * first the update on the main thread, then the callback, either inline or on the worker thread.
 * Initialize only notes the request, and Advance reports it later. Once StopCallbacks has set its
 * flag, Deliver and Advance both return at once.
 */
#include "kit/ads/PrimaryAdNetwork.h"

#include <utility>

#include "engine/Engine.h"

namespace kit {

PrimaryAdNetwork::PrimaryAdNetwork(engine::Engine& engine)
    : engine_(engine), simulation_(engine.Context<AdSimulation>()) {
  frameHook_ = engine_.onFrameBegin.Add([this] { Advance(); });
}

PrimaryAdNetwork::~PrimaryAdNetwork() {
  // The hook captures `this`, so it is removed before the members it uses go.
  engine_.onFrameBegin.Remove(frameHook_);
  StopCallbacks();
}

void PrimaryAdNetwork::StopCallbacks() {
  stopped_ = true;
  timeline_.Clear();
  worker_.Stop();
}

void PrimaryAdNetwork::Initialize(InitializationCallback onComplete) {
  if (initRequested_) return;
  initRequested_ = true;
  initRequestedAt_ = engine_.GetTime().RealTime();
  onInitialized_ = std::move(onComplete);
}

AdScreen& PrimaryAdNetwork::Screen() { return engine_.Context<AdScreen>(); }

double PrimaryAdNetwork::Now() const { return engine_.GetTime().RealTime(); }

void PrimaryAdNetwork::RunOnFrameLoop(std::function<void()> action) {
  engine_.Executor().Post(std::move(action));
}

void PrimaryAdNetwork::Deliver(double delay, const void* owner, std::function<void()> update,
                               std::function<void()> callback) {
  if (stopped_) return;
  timeline_.At(engine_.GetTime().RealTime() + delay, owner,
               [this, owner, update = std::move(update), callback = std::move(callback)]() mutable {
                 if (update) update();
                 if (callback) Hand(owner, std::move(callback));
               });
}

void PrimaryAdNetwork::Cancel(const void* owner) {
  // The timeline goes first, so no entry is left that could hand the worker another callback of
  // this owner.
  timeline_.Cancel(owner);
  worker_.Cancel(owner);
}

void PrimaryAdNetwork::Hand(const void* owner, std::function<void()> callback) {
  if (Simulation().primaryCallbacks == CallbackThread::Worker) {
    worker_.Run(owner, std::move(callback));
  } else {
    callback();
  }
}

void PrimaryAdNetwork::Advance() {
  if (stopped_) return;
  // What the last frame handed over is done before this frame delivers more.
  worker_.Drain();
  const double now = engine_.GetTime().RealTime();
  if (initRequested_ && !initDelivered_) {
    const AdSimulation& sim = Simulation();
    // With AfterDelay, a request made at 10.0 with a delay of 0.5 is due on the first frame at or
    // after 10.5.
    const bool due = sim.primaryInitialization == InitializationReport::Now ||
                     (sim.primaryInitialization == InitializationReport::AfterDelay &&
                      now >= initRequestedAt_ + sim.primaryInitializationSeconds);
    if (due) {
      // Set before the callback is handed over, so Initialized() is already true inside it and the
      // report goes out once.
      initDelivered_ = true;
      if (onInitialized_) {
        Hand(this, [callback = std::move(onInitialized_),
                    status = InitializationStatus{sim.primaryAdapters}] { callback(status); });
      }
    }
  }
  timeline_.RunDue(now);
}

}  // namespace kit
