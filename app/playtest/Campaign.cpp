/*
 * Plays the story by tapping the interface's buttons and records what each level and the game left
 * behind. Run goes through the menus once, for the first level; later levels are reached from the
 * level-complete screen. Each step waits on a condition with a time limit, and the conditions
 * often do the tapping themselves, so a tap is tried again until its button can be reached. A
 * screen that does not come throws, while a level not won or not left by its button ends the loop
 * and still yields a transcript.
 */
#include "app/playtest/Campaign.h"

#include <sstream>
#include <stdexcept>

#include "app/start/GameApp.h"
#include "app/start/ProfileListing.h"
#include "engine/Engine.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/level/GameStateManager.h"
#include "game/menus/LevelSelect.h"

namespace app {

namespace {

constexpr double kScreenPatience = 30.0;  // real seconds a screen may take to come
constexpr double kPause = 0.5;            // a person's pause between two taps

// These name a component's class and operation but no argument, so ButtonDoes accepts a binding
// whatever argument it carries.
constexpr ButtonAction kPlayLevel{"LevelSelect", "PlayLevel"};
constexpr ButtonAction kNextPage{"LevelSelect", "NextButton"};
constexpr ButtonAction kNextLevel{"GameStateManager", "NextButton"};
constexpr ButtonAction kToLevels{"GameStateManager", "LevelsButton"};
constexpr ButtonAction kToMainMenu{"GameStateManager", "MainMenuButton"};

// A button that shows the screen holding the level selection (the main menu's play button).
bool OpensLevelSelection(const engine::Button& button) {
  for (const engine::BoundEvent::Binding& binding : button.onClick.Bindings()) {
    // The argument can hold other kinds of value; get_if gives null for those, and the binding is
    // passed over.
    const auto* object = binding.argument ? std::get_if<engine::SceneObject*>(&binding.argument->data) : nullptr;
    if (object != nullptr && *object != nullptr && (*object)->GetComponent<game::LevelSelect>() != nullptr)
      return true;
  }
  return false;
}

// A button on the rate screen that closes it without rating: it hides something.
bool ClosesRateScreen(const engine::Button& button, const engine::SceneObject& rateScreen) {
  bool under = false;
  // Climbs from the button to its topmost parent, so a button nested at any depth below the rate
  // screen counts as under it.
  for (const engine::SceneObject* o = &button.Object(); o != nullptr; o = o->Parent()) under = under || o == &rateScreen;
  if (!under) return false;
  for (const engine::BoundEvent::Binding& binding : button.onClick.Bindings()) {
    const std::string& name = binding.operation->name;
    if (name == "SetFasle" || name == "SetFalse" || name == "HideThis" || name == "Later" || name == "No") return true;
  }
  return false;
}

}  // namespace

Campaign::Campaign(GameApp& game, Playtester::Options options)
    : game_(game), playtester_(game.GetEngine(), std::move(options)) {}

void Campaign::ToLevelSelection() {
  engine::Engine& engine = game_.GetEngine();
  InterfaceButtons& buttons = playtester_.Player().Buttons();
  // Ends at once when the play button can already be reached; otherwise it looks for a button that
  // opens the selection and ends once one has been tapped. The short-circuit keeps it from tapping
  // when the selection is already up.
  const bool shown = playtester_.RunUntil(
      [&] { return buttons.Reachable(kPlayLevel) != nullptr || buttons.TapWhere(OpensLevelSelection); },
      kScreenPatience);
  if (!shown) throw std::runtime_error("the main menu shows no way to the level selection");
  // A condition that never holds makes this a plain wait of kPause.
  playtester_.RunUntil([] { return false; }, kPause);
  (void)engine;
}

void Campaign::ChooseLevel(std::int32_t index) {
  InterfaceButtons& buttons = playtester_.Player().Buttons();
  const ButtonAction level{"LevelSelect", "LoadLevel", engine::Value(index)};
  // The level's button may be on a later page.
  const bool found = playtester_.RunUntil(
      [&] {
        // The level is tried before the page is turned, so a level on the current page is never
        // skipped. Tapping it only selects it; the play button below starts it. Indices count from
        // 0 and messages from 1, so index 0 is reported as level 1.
        if (buttons.Tap(level)) return true;
        buttons.Tap(kNextPage);
        return false;
      },
      kScreenPatience);
  if (!found) throw std::runtime_error("the level selection offers no button for level " + std::to_string(index + 1));
  playtester_.RunUntil([] { return false; }, kPause);
  if (!buttons.Tap(kPlayLevel)) throw std::runtime_error("the level selection offers no play button");
}

bool Campaign::LeaveLevel(bool last) {
  engine::Engine& engine = game_.GetEngine();
  InterfaceButtons& buttons = playtester_.Player().Buttons();
  playtester_.RunUntil([] { return false; }, kPause);
  if (auto* level = engine.FindLive<game::GameStateManager>();
      level != nullptr && level->gameRateScreen != nullptr && level->gameRateScreen->ActiveInHierarchy()) {
    const engine::SceneObject& rate = *level->gameRateScreen;
    buttons.TapWhere([&](const engine::Button& b) { return ClosesRateScreen(b, rate); });
    playtester_.RunUntil([] { return false; }, kPause);
  }
  if (!last) return buttons.Tap(kNextLevel);
  // The story's end: no next level, only the way home.
  if (buttons.Reachable(kNextLevel) != nullptr) return false;
  // The main menu button is tapped only when the levels button cannot be reached.
  return buttons.Tap(kToLevels) || buttons.Tap(kToMainMenu);
}

Campaign::Transcript Campaign::Run() {
  engine::Engine& engine = game_.GetEngine();
  Transcript transcript;
  playtester_.Start();
  ToLevelSelection();
  // Read while the level selection is up, before ChooseLevel starts a level. Without a LevelSelect
  // the count is 0 and the loop below plays nothing.
  const std::int32_t count = [&] {
    const auto* catalogue = engine.FindLive<game::LevelSelect>(true);
    return catalogue != nullptr ? static_cast<std::int32_t>(catalogue->levelsOfStoryOne.size()) : 0;
  }();
  ChooseLevel(0);
  for (std::int32_t index = 0; index < count; ++index) {
    const std::string& gameplay = playtester_.GetOptions().gameplayScene;
    if (!playtester_.RunUntil([&] { return engine.Scenes().Active().Name() == gameplay; }, kScreenPatience))
      throw std::runtime_error("level " + std::to_string(index + 1) + " did not open");
    transcript.levels.push_back(playtester_.PlayShownLevel(index));
    // The result is already stored, so a level that was not won is the last entry in the
    // transcript.
    if (transcript.levels.back().outcome != LevelOutcome::Won) break;
    const bool last = index + 1 == count;
    // The next level reloads the same scene: its level starts once this play's controller is gone.
    auto* played = engine.FindLive<game::GameStateManager>();
    // Taken before LeaveLevel taps anything, because a later search could find the next level's
    // controller instead. The handle turns false when its object is destroyed, which tells the two
    // levels apart where the scene's name cannot.
    const engine::ObjectHandle playedController = played != nullptr ? &played->Object() : nullptr;
    if (!LeaveLevel(last)) break;
    if (!playtester_.RunUntil([&] { return !playedController; }, kScreenPatience))
      throw std::runtime_error("level " + std::to_string(index + 1) + " was not left");
    if (last) {
      const std::string& menus = playtester_.GetOptions().menuScene;
      // A timeout here does not throw; it leaves reachedEnd false.
      transcript.reachedEnd =
          playtester_.RunUntil([&] { return engine.Scenes().Active().Name() == menus; }, kScreenPatience);
    }
  }
  // Reached after an early break too, so a campaign cut short still reports its log, analytics and
  // profile.
  transcript.log = engine.GetLog().Lines();
  for (const kit::AnalyticsEvent& event : game_.SentAnalytics()) {
    std::string line = event.name;
    for (const auto& [key, value] : event.params) line += " " + key + "=" + value;
    transcript.analytics.push_back(std::move(line));
  }
  std::ostringstream profile;
  ProfileListing::Print(engine.Store(), profile);
  transcript.profile = profile.str();
  return transcript;
}

}  // namespace app
