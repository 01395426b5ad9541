/*
 * Shows the simulated ads held by the engine's AdScreen and filters pointer events before the game
 * gets them. Update withholds what an ad covers and returns the rest; Draw paints the banners and
 * then the last full-screen ad over them. Both take their places from BannerRect and CloseButton,
 * so what is drawn is also what can be touched. An engine without an AdScreen draws nothing and
 * loses no events. Layout is in canvas units, and canvas.scale converts between these and pixels.
 */
#include "app/desktop/DesktopAds.h"

#include <string>

#include "app/desktop/DesktopPainter.h"
#include "engine/Engine.h"
#include "kit/ads/AdScreen.h"

namespace app {

namespace {

// A density-independent pixel of a phone, in reference units.
constexpr float kUnitsPerDp = 2.5f;
// Both sizes are in canvas units, like the rectangles they are combined with.
constexpr float kMargin = 40.0f;
constexpr float kCloseSize = 110.0f;

const engine::Colour kBackdrop{9, 11, 20, 255};
const engine::Colour kCard{28, 34, 56, 255};
const engine::Colour kAccent{246, 194, 78, 255};
const engine::Colour kCream{246, 236, 214, 255};
const engine::Colour kMuted{160, 168, 190, 255};

// Starts from bottom centre, and each case changes only the coordinates that differ. A banner of
// 320 by 50 becomes 800 by 125 units; on a screen 1920 wide that starts at 0, it is centred at x =
// (1920 - 800) / 2 = 560.
engine::UiRect BannerRect(const kit::AdScreen::Banner& banner, const engine::UiRect& screen) {
  const float width = static_cast<float>(banner.width) * kUnitsPerDp;
  const float height = static_cast<float>(banner.height) * kUnitsPerDp;
  float x = screen.x + (screen.width - width) * 0.5f;
  float y = screen.Bottom() - height;
  switch (banner.place) {
    case kit::AdScreen::Place::Top:
      y = screen.y;
      break;
    case kit::AdScreen::Place::Bottom:
      break;
    case kit::AdScreen::Place::TopLeft:
      x = screen.x;
      y = screen.y;
      break;
    case kit::AdScreen::Place::TopRight:
      x = screen.Right() - width;
      y = screen.y;
      break;
    case kit::AdScreen::Place::BottomLeft:
      x = screen.x;
      break;
    case kit::AdScreen::Place::BottomRight:
      x = screen.Right() - width;
      break;
    case kit::AdScreen::Place::Centre:
      y = screen.y + (screen.height - height) * 0.5f;
      break;
  }
  return {x, y, width, height};
}

engine::TextStyle Style(float size, engine::Colour colour, bool bold = false,
                        engine::TextStyle::Align align = engine::TextStyle::Align::Centre) {
  engine::TextStyle style;
  style.size = size;
  style.colour = colour;
  style.bold = bold;
  style.align = align;
  return style;
}

const char* FormatName(kit::AdFormat format) {
  switch (format) {
    case kit::AdFormat::Banner:
      return "Banner";
    case kit::AdFormat::Interstitial:
      return "Interstitial";
    case kit::AdFormat::Rewarded:
      return "Rewarded video";
    // Leaves the switch for the final return, which also gives the function a result for a value
    // outside the enum.
    case kit::AdFormat::RewardedInterstitial:
      break;
  }
  return "Rewarded interstitial";
}

}  // namespace

// Sits in the top right corner, inset by the margin: on a canvas 1920 wide that starts at 0, 0,
// the left edge is 1920 - 40 - 110 = 1770 and the top is 40.
engine::UiRect DesktopAds::CloseButton(const engine::UiCanvas& canvas) {
  return {canvas.rect.Right() - kMargin - kCloseSize, canvas.rect.y + kMargin, kCloseSize, kCloseSize};
}

std::vector<DesktopInterface::Pointer> DesktopAds::Update(
    engine::Engine& engine, const engine::UiCanvas& canvas,
    const std::vector<DesktopInterface::Pointer>& pointer) {
  kit::AdScreen* screen = engine.FindContext<kit::AdScreen>();
  if (screen == nullptr) return pointer;
  std::vector<DesktopInterface::Pointer> left;
  for (const DesktopInterface::Pointer& event : pointer) {
    // Events arrive in pixels and the rectangles are in canvas units: at scale 0.5, pixel 885 is
    // unit 1770.
    const engine::UiPoint at{event.at.x / canvas.scale, event.at.y / canvas.scale};
    // Asked again for each event, so if Close empties the list, the later events of the same batch
    // go on to the banners and the game.
    if (!screen->FullScreenAds().empty()) {
      // A full-screen ad takes every touch; only its close button does anything.
      const bool onClose = CloseButton(canvas).Contains(at);
      // Kept in a member because the press and its release may come in different calls. A press
      // elsewhere clears it.
      if (event.kind == DesktopInterface::Pointer::Kind::Down) pressingClose_ = onClose;
      if (event.kind == DesktopInterface::Pointer::Kind::Up) {
        // Both ends must be on the button: sliding off before the release cancels, and a press
        // that began elsewhere does not close the ad.
        if (pressingClose_ && onClose)
          screen->Close(screen->FullScreenAds().back().id, engine.GetTime().RealTime());
        pressingClose_ = false;
      }
      continue;
    }
    bool onBanner = false;
    for (const kit::AdScreen::Banner& banner : screen->Banners()) {
      onBanner = onBanner || BannerRect(banner, canvas.rect).Contains(at);
    }
    // A touch that goes down on a banner is the banner's; the game still hears every release.
    if (!onBanner || event.kind == DesktopInterface::Pointer::Kind::Up) left.push_back(event);
  }
  return left;
}

// Later shapes cover earlier ones, so the order of the calls is the stacking order.
void DesktopAds::Draw(engine::Engine& engine, const engine::UiCanvas& canvas, ImDrawList& draw) {
  const kit::AdScreen* screen = engine.FindContext<kit::AdScreen>();
  if (screen == nullptr) return;
  DesktopPainter painter(draw, canvas, sprites_, fonts_);
  const engine::UiRect& whole = canvas.rect;
  for (const kit::AdScreen::Banner& banner : screen->Banners()) {
    const engine::UiRect strip = BannerRect(banner, whole);
    painter.Sprite(strip, "", engine::Colour{240, 240, 244, 255}, {});
    painter.Sprite({strip.x, strip.y, strip.width, 6.0f}, "", kAccent, {});
    painter.Label({strip.x + 24.0f, strip.y, 120.0f, strip.height}, "Ad",
                  Style(34.0f, kBackdrop, true, engine::TextStyle::Align::Left));
    painter.Label(strip.Inset(16.0f), banner.network, Style(36.0f, engine::Colour{40, 44, 60, 255}));
  }
  if (screen->FullScreenAds().empty()) return;

  // The last ad is the one in front, and the same one that Update closes.
  const kit::AdScreen::FullScreen& ad = screen->FullScreenAds().back();
  // Uses the real-time clock that Update also passes to Close, so the countdown shown and the
  // moment of closing are measured alike.
  const int left = ad.SecondsLeft(engine.GetTime().RealTime());
  // Covers the whole canvas, banners included.
  painter.Sprite(whole, "", kBackdrop, {});
  const engine::UiPoint middle = whole.Centre();
  // The offsets are half the card's 1400 by 660 units, which centres it.
  const engine::UiRect card{middle.x - 700.0f, middle.y - 330.0f, 1400.0f, 660.0f};
  painter.Sprite(card, "", kCard, {});
  painter.Sprite({card.x, card.y, card.width, 10.0f}, "", kAccent, {});
  painter.Label({card.x, card.y + 70.0f, card.width, 70.0f}, FormatName(ad.format), Style(52.0f, kMuted));
  painter.Label({card.x, card.y + 170.0f, card.width, 150.0f}, ad.network, Style(110.0f, kCream, true));
  std::string status;
  // For an ad that pays, reaching zero means the reward is earned; for the others it only means
  // the ad is over.
  if (ad.Pays()) {
    status = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
  } else {
    status = left > 0 ? "Ad ends in " + std::to_string(left) + " s" : "Ad finished";
  }
  painter.Label({card.x, card.y + 380.0f, card.width, 80.0f}, status, Style(60.0f, kAccent, true));
  const char* hint = ad.Pays() && left > 0 ? "Closing now forgoes the reward" : "Close the ad to go on";
  painter.Label({card.x, card.y + 480.0f, card.width, 70.0f}, hint, Style(42.0f, kMuted));
  painter.Label({whole.x + kMargin, whole.y + kMargin, 400.0f, kCloseSize}, "AD",
                Style(44.0f, kAccent, true, engine::TextStyle::Align::Left));

  // The close button: a round button with a cross, and the countdown beside it.
  const engine::UiRect close = CloseButton(canvas);
  // These calls go straight to ImGui, which works in pixels, so each length is multiplied by the
  // scale that the painter otherwise applies. At scale 0.5 a button at 1770, 40 has its centre at
  // 912.5, 47.5 and a radius of 27.5.
  const ImVec2 centre{(close.x + close.width * 0.5f) * canvas.scale,
                      (close.y + close.height * 0.5f) * canvas.scale};
  const float radius = close.width * 0.5f * canvas.scale;
  draw.AddCircleFilled(centre, radius, IM_COL32(kCard.r, kCard.g, kCard.b, 255), 48);
  draw.AddCircle(centre, radius, IM_COL32(kAccent.r, kAccent.g, kAccent.b, 255), 48, 4.0f * canvas.scale);
  // The ends of the cross lie about 0.57 of the radius from the centre, well inside the circle.
  const float arm = radius * 0.4f;
  const ImU32 cross = IM_COL32(kCream.r, kCream.g, kCream.b, 255);
  draw.AddLine({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, cross,
               7.0f * canvas.scale);
  draw.AddLine({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, cross,
               7.0f * canvas.scale);
  // The number disappears at zero. Its box starts 150 units left of the button and is 130 wide,
  // which leaves a gap of 20.
  if (left > 0) {
    painter.Label({close.x - 150.0f, close.y, 130.0f, close.height}, std::to_string(left),
                  Style(64.0f, kCream, true));
  }
}

}  // namespace app
