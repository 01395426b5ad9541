/*
 * Keeps the full-screen ads and the banners on screen as two lists whose entries are tagged with
 * their owner. Open and ShowBanner add entries, and Close, HideBanner and Withdraw remove them; of
 * these, Close alone runs an ad's callback.
 */
#include "kit/ads/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kit {

namespace {

// Clocks that add up frame times land a hair short of a whole number of seconds.
constexpr double kSlack = 1e-6;

}  // namespace

// With shownAt 10 and length 1, a `now` of 10.25 leaves 0.75 and gives 1. Taking the slack off
// before rounding up keeps 2.0000001 at 2 instead of 3.
int AdScreen::FullScreen::SecondsLeft(double now) const {
  const double left = shownAt + length - now;
  return left <= kSlack ? 0 : static_cast<int>(std::ceil(left - kSlack));
}

std::uint64_t AdScreen::Open(const void* owner, std::string network, AdFormat format, double now,
                             double length, std::function<void(bool watched)> closed) {
  // Ids rise and are not reused, so a late Close with an old id cannot hit a newer ad.
  const std::uint64_t id = nextId_++;
  fullScreen_.push_back({id, owner, std::move(network), format, now, length, std::move(closed)});
  return id;
}

bool AdScreen::Close(std::uint64_t id, double now) {
  const auto it = std::find_if(fullScreen_.begin(), fullScreen_.end(),
                               [id](const FullScreen& ad) { return ad.id == id; });
  if (it == fullScreen_.end()) return false;
  const bool watched = it->SecondsLeft(now) == 0;
  // Off the screen before its callback runs, which may open the next ad.
  std::function<void(bool)> closed = std::move(it->closed);
  fullScreen_.erase(it);
  if (closed) closed(watched);
  return true;
}

void AdScreen::ShowBanner(const void* owner, std::string unit, std::string network, Place place, int width,
                          int height) {
  Banner banner{owner, std::move(unit), std::move(network), place, width, height};
  for (Banner& shown : banners_) {
    // Compared through banner.unit because `unit` has been moved from. A match is replaced in
    // place and keeps its position in the list.
    if (shown.owner == owner && shown.unit == banner.unit) {
      shown = std::move(banner);
      return;
    }
  }
  banners_.push_back(std::move(banner));
}

void AdScreen::HideBanner(const void* owner, std::string_view unit) {
  std::erase_if(banners_, [&](const Banner& b) { return b.owner == owner && b.unit == unit; });
}

void AdScreen::Withdraw(const void* owner) {
  std::erase_if(fullScreen_, [owner](const FullScreen& ad) { return ad.owner == owner; });
  std::erase_if(banners_, [owner](const Banner& b) { return b.owner == owner; });
}

}  // namespace kit
