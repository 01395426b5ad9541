/*
 * Checks the device layer through its headless implementation, which queues key presses, records
 * requests and lets the local clock be set. Key names and address checks are tested as plain
 * functions beside it. Key state depends on call order, since a press shows up only after the next
 * BeginFrame, and the request list grows until it is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/device/Key.h"
#include "engine/device/LocalTime.h"
#include "engine/device/SystemUrlOpener.h"

namespace engine {

// Lets the test framework print a readable request when a comparison fails. It is found by
// argument-dependent lookup in the namespace of HeadlessDevice, so it has to stay outside the
// unnamed namespace below.
void PrintTo(const HeadlessDevice::Request& request, std::ostream* out) {
  *out << "{" << request.what << ", " << request.argument << "}";
}

namespace {

using Request = HeadlessDevice::Request;

TEST(DeviceTest, KeyPressesLastExactlyTheNextFrame) {
  HeadlessDevice device;
  device.PressKey(Key::A);
  EXPECT_FALSE(device.KeyDown(Key::A)) << "down before the frame it was queued for";

  device.BeginFrame();
  EXPECT_TRUE(device.KeyDown(Key::A));
  EXPECT_FALSE(device.KeyDown(Key::B));
  // Pressed during a frame: the current frame's downs stay as they are.
  device.PressKey(Key::Back);
  device.PressKey(Key::Escape);
  EXPECT_FALSE(device.KeyDown(Key::Back));

  // Starting a frame replaces the old downs with everything queued since the last start: A goes,
  // and both later presses arrive together.
  device.BeginFrame();
  EXPECT_FALSE(device.KeyDown(Key::A));
  EXPECT_TRUE(device.KeyDown(Key::Back));
  EXPECT_TRUE(device.KeyDown(Key::Escape));

  // With nothing queued, the new frame has no keys down.
  device.BeginFrame();
  EXPECT_FALSE(device.KeyDown(Key::Back));

  // One past the last valid key. Pressing it must be harmless and must never read back as down.
  const auto outside = static_cast<Key>(static_cast<int>(kKeyCount));
  device.PressKey(outside);
  device.BeginFrame();
  EXPECT_FALSE(device.KeyDown(outside));
}

TEST(DeviceTest, KeyNamesRoundTrip) {
  struct Case {
    Key key;
    std::string_view name;
  };
  const std::vector<Case> cases{{Key::Back, "back"},     {Key::Escape, "escape"}, {Key::Space, "space"},
                                {Key::Return, "return"}, {Key::A, "a"},           {Key::Z, "z"},
                                {Key::Num0, "0"},        {Key::Num9, "9"},        {Key::F1, "f1"},
                                {Key::F12, "f12"},       {Key::Menu, "menu"}};
  for (const Case& c : cases) {
    EXPECT_EQ(KeyName(c.key), c.name);
  }
  // Going through every key also proves that the names are distinct, because a name shared by two
  // keys could lead back to only one of them.
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const auto key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  // Lookup ignores case but otherwise needs the whole name: the digit key is "0", not "num0", and
  // a trailing space already spoils a match.
  EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
  EXPECT_EQ(KeyFromName("F10"), Key::F10);
  for (std::string_view unknown : {"", "f13", "num0", "escape ", "esc"}) {
    EXPECT_EQ(KeyFromName(unknown), std::nullopt) << '"' << unknown << '"';
  }
  EXPECT_EQ(KeyName(static_cast<Key>(-1)), "");
}

TEST(DeviceTest, OnlyWellFormedAddressesAreSafe) {
  using namespace std::string_view_literals;
  // Schemes may be in upper case, and spaces and non-ASCII bytes are accepted without percent
  // encoding.
  const std::vector<std::string_view> safe{
      "https://example.com/path?q=1#top", "http://x",
      "mailto:someone@example.com",       "HTTPS://EXAMPLE.COM",
      "https://example.com/with space",   "https://example.com/caf\xc3\xa9"};
  // These fail for a missing or unaccepted scheme, for nothing after the scheme, or for a control
  // character anywhere. The entry with an embedded zero byte needs the sv suffix, since a plain
  // literal would be cut there and leave an acceptable address.
  const std::vector<std::string_view> unsafe{"",
                                             "file:///etc/passwd",
                                             "javascript:alert(1)",
                                             "a+b.c-d9:rest",
                                             "example.com",
                                             ":nothing",
                                             "https:",
                                             "1http://x",
                                             "-https://x",
                                             "--help",
                                             "+x:y",
                                             "ht tp://x",
                                             "ht_tp://x",
                                             "https://example.com/\n",
                                             "https://exa\tmple.com",
                                             "http://x\x7f",
                                             "https://x\0y"sv,
                                             "\x1b[31mhttps://x"};
  for (std::string_view url : safe) {
    EXPECT_TRUE(Device::IsSafeUrl(url)) << url;
  }
  for (std::string_view url : unsafe) {
    EXPECT_FALSE(Device::IsSafeUrl(url)) << url;
    // The opener has to refuse these by itself. The accepted addresses are not passed to it, as
    // that would ask the real system to open them.
    EXPECT_FALSE(OpenUrlWithSystem(url)) << url;
  }
}

TEST(DeviceTest, HeadlessRecordsAcceptedRequests) {
  HeadlessDevice device;
  device.Vibrate();
  EXPECT_TRUE(device.OpenUrl("https://example.com"));
  EXPECT_FALSE(device.OpenUrl("-x"));
  device.SetSleepTimeout(Device::kNeverSleep);
  // Zero and negative values other than the named constant are dropped: they are not recorded and
  // do not change the current timeout.
  device.SetSleepTimeout(0);
  device.SetSleepTimeout(-3);
  device.SetSleepTimeout(30);
  device.SetQualityLevel(5);
  // The count is one past the last level, so it is refused just as -1 is.
  device.SetQualityLevel(Device::QualityLevelCount());
  device.SetQualityLevel(-1);
  device.SetQualityLevel(0);
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();

  // Eleven calls leave seven records, in call order, because the refused ones leave no trace. The
  // never-sleep constant is recorded as its number, -1.
  const std::vector<Request> expected{{"vibrate", ""},
                                      {"open-url", "https://example.com"},
                                      {"sleep-timeout", "-1"},
                                      {"sleep-timeout", "30"},
                                      {"quality", "5"},
                                      {"quality", "0"},
                                      {"quit", ""}};
  EXPECT_EQ(device.Requests(), expected);
  EXPECT_TRUE(device.QuitRequested());
  // The getters report the last accepted value, not the last one asked for.
  EXPECT_EQ(device.SleepTimeout(), 30);
  EXPECT_EQ(device.QualityLevel(), 0);
  device.ClearRequests();
  EXPECT_TRUE(device.Requests().empty());
}

TEST(DeviceTest, HeadlessDefaultsAndOverrides) {
  HeadlessDevice device;
  EXPECT_EQ(device.ApplicationIdentifier(), "com.warrior.game");
  EXPECT_EQ(HeadlessDevice("org.example.other").ApplicationIdentifier(), "org.example.other");
  EXPECT_EQ(device.SleepTimeout(), Device::kSystemSetting);
  EXPECT_EQ(device.QualityLevel(), Device::kDefaultQualityLevel);
  EXPECT_EQ(Device::QualityLevelName(0), "Very Low");
  EXPECT_EQ(Device::QualityLevelName(Device::kDefaultQualityLevel), "High");
  EXPECT_EQ(Device::QualityLevelName(5), "Ultra");
  EXPECT_EQ(Device::QualityLevelName(6), "");

  const std::int64_t fixed = TicksFromCivil({2024, 2, 29, 12, 0, 0, 0});
  device.SetLocalNowTicks(fixed);
  EXPECT_EQ(device.LocalNowTicks(), fixed);
  // An empty value removes the override and returns to the real clock, so the next check relies
  // only on the machine's date being later than the start of 2024.
  device.SetLocalNowTicks(std::nullopt);
  EXPECT_GT(device.LocalNowTicks(), TicksFromCivil({2024, 1, 1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
