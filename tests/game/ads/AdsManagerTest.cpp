/*
 * Runs the ad service against two simulated networks and checks what the game can see of it:
 * flags, events, log lines and the ads it holds. A test adjusts the shared simulation, creates or
 * starts the service, lets frames pass and then reads the results. Whatever affects the start-up
 * must be set before the first frame. The primary network's callbacks are drained after each
 * frame, so the parameterised tests expect one outcome for both callback threads. One suite builds
 * the service from content files instead, to check listeners bound in a template.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Scheduler.h"
#include "game/GameClasses.h"
#include "game/GameFixture.h"
#include "game/ads/AdSettings.h"
#include "game/ads/BackOff.h"
#include "game/ads/AdsManager.h"
#include "kit/ads/AdSimulation.h"
#include "kit/ads/MediationAdNetwork.h"
#include "kit/ads/PrimaryAdNetwork.h"
#include "kit/ads/PrimaryBannerView.h"
#include "kit/ads/PrimaryInterstitialAd.h"
#include "kit/ads/PrimaryRewardedAd.h"
#include "kit/ads/PrimaryRewardedInterstitialAd.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Has the 86 permitted characters the settings check asks for, since the template suite validates
// content that contains it. The start-up test also searches the log for it.
constexpr const char* kSdkKey =
    "Zq7-Rk2_Lm9xWv4Tn8Hb3Jc6Df1Gs5Pa0Ye7Ui2Oo9Kl4Mn8Bv3Cx6Za1Sd5Fg0Hj7Kl2Qw9Er4Ty8Ui3Op6Ab";

// The ad service on its own root, started, with the simulation at its defaults.
class AdsManagerTest : public GameFixture {
 public:
  // The service receives a pointer to these settings, so they are filled before any test can
  // create it.
  AdsManagerTest() {
    settings.secondSdkKey = kSdkKey;
    settings.secondBannerAdUnitId = "0123456789abcdef";
    settings.secondInterstitialAdUnitId = "fedcba9876543210";
    settings.secondRewardedAdUnitId = "00112233445566ff";
    settings.testDeviceId = "0123456789ABCDEF";
    settings.requestKeyword = "warriors";
  }

  // A new service object, as the start-up creates it; its first frame runs in the next frame.
  AdsManager& Create() {
    // The fields are filled while the object is still outside the engine, so the service has its
    // identifiers before its first frame. The reference stays good after the move because only the
    // owning pointer changes hands.
    auto tree = std::make_unique<engine::SceneObject>("AdsManager");
    auto& ads = tree->AddComponent<AdsManager>();
    ads.androidBannerId = "banner";
    ads.androidInterstitialId = "interstitial";
    ads.androidRewardInterstitialId = "rewarded-interstitial";
    ads.androidRewardVideoId = "rewarded";
    ads.settings = &settings;
    engine.Instantiate(std::move(tree));
    return ads;
  }
  AdsManager& Start() {
    AdsManager& ads = Create();
    Frames(1);
    return ads;
  }
  // Frames as the fixture runs them, and then a wait for what was handed to the primary network's
  // own thread, so a test reads the same outcome whichever thread the network calls back on.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(kFrame);
      // Frames may also run while no service is registered or while it has no primary network, and
      // then there is nothing to drain.
      if (AdsManager::instance != nullptr && AdsManager::instance->PrimaryNetwork() != nullptr) {
        AdsManager::instance->PrimaryNetwork()->DrainCallbacks();
      }
      // Comes after the drain, so that lines logged by callbacks that have just finished are
      // visible to the test in this same frame.
      engine.GetLog().TakeHandedLines();
    }
  }
  // Rounds up to whole frames so that at least the asked time passes: 0.51 s is 30.6 frames and
  // runs 31.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }
  kit::AdSimulation& Sim() { return engine.Context<kit::AdSimulation>(); }
  const std::vector<std::string>& Lines() { return engine.GetLog().Lines(); }
  // Counts whole lines that match exactly; a line that merely contains the text is not counted.
  long Count(const std::string& line) { return std::count(Lines().begin(), Lines().end(), line); }

  AdSettings settings;
};

// The cases that must hold on either thread the primary network may call back on.
class AdsManagerThreadTest : public AdsManagerTest,
                             public ::testing::WithParamInterface<kit::CallbackThread> {
 public:
  // The engine already exists at this point but no service does, so the choice of thread is in
  // place before the network starts.
  AdsManagerThreadTest() { Sim().primaryCallbacks = GetParam(); }
};

const auto kBothThreads = ::testing::Values(kit::CallbackThread::Main, kit::CallbackThread::Worker);
// Gives the cases readable names, such as
// Callbacks/AdsManagerThreadTest.PrimaryCallbacksRaiseTheirEvents/OnWorkerThread, in place of a
// bare index.
std::string ThreadName(const ::testing::TestParamInfo<kit::CallbackThread>& param) {
  return param.param == kit::CallbackThread::Main ? "OnMainThread" : "OnWorkerThread";
}

INSTANTIATE_TEST_SUITE_P(Callbacks, AdsManagerThreadTest, kBothThreads, ThreadName);

// After a single frame the mediation network is ready with its banner created but hidden. The
// adapter reports and the loaded ads are checked only after a further second.
TEST_P(AdsManagerThreadTest, StartsBothNetworksAndKeepsAnAdLoadingOnEach) {
  AdsManager& ads = Start();
  ASSERT_EQ(AdsManager::instance, &ads);
  kit::MediationAdNetwork& second = *ads.MediationNetwork();
  kit::PrimaryAdNetwork& primary = *ads.PrimaryNetwork();
  EXPECT_TRUE(second.IsInitialized());
  EXPECT_EQ(second.UserId(), "fedcba9876543210");
  EXPECT_EQ(ads.applovin_RewardAd, "00112233445566ff");
  EXPECT_TRUE(second.IsBannerCreated("0123456789abcdef"));
  EXPECT_FALSE(second.IsBannerShowing("0123456789abcdef"));
  EXPECT_EQ(second.BannerBackgroundColor("0123456789abcdef").a, 0.0f);
  EXPECT_TRUE(primary.IOSAppPauseOnBackground());
  EXPECT_EQ(primary.GetRequestConfiguration().tagForChildDirectedTreatment,
            kit::TagForChildDirectedTreatment::Unspecified);
  EXPECT_THAT(primary.GetRequestConfiguration().testDeviceIds, ElementsAre("SIMULATOR", "0123456789ABCDEF"));

  Seconds(1.0);
  EXPECT_TRUE(ads.isAdapterReady);
  // The list is exact and ordered: the adapters report first, then completion, and only then are
  // ads requested. One extra line would fail it.
  EXPECT_THAT(Lines(),
              ElementsAre("Adapter: PrimaryNetworkAdapter is initialized.",
                          "Adapter: PartnerNetworkAdapter is initialized.", "Initialization complete",
                          "Requesting Interstitial Ad", "Requesting Rewarded Ad"));
  EXPECT_TRUE(ads.isApploinRewardedAvailable());
  EXPECT_TRUE(ads.IsApplovinInterstitalAvailble());
  ASSERT_NE(ads.interstitialAd, nullptr);
  EXPECT_TRUE(ads.interstitialAd->IsLoaded());
  ASSERT_NE(ads.rewardedAd, nullptr);
  EXPECT_TRUE(ads.rewardedAd->IsLoaded());
  EXPECT_EQ(ads.bannerView, nullptr) << "banners come only when a screen asks";
  EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);
  // One request for the interstitial and one for the rewarded video; the two formats that are
  // still null have asked for nothing.
  ASSERT_EQ(primary.Requests().size(), 2u);
  for (const kit::AdRequest& request : primary.Requests())
    EXPECT_THAT(request.keywords, ElementsAre("warriors"));
  for (const std::string& line : Lines()) EXPECT_EQ(line.find(kSdkKey), std::string::npos);
}

TEST_P(AdsManagerThreadTest, PrimaryCallbacksRaiseTheirEvents) {
  AdsManager& ads = Create();
  // Listeners go on before the network starts: from then on it may raise them on its own thread.
  using Counts = std::array<int, 6>;  // loaded, failed to load, opening, failed to show, reward, closed
  // Atomic because a listener may add to a count on the network's thread while the test reads it.
  std::array<std::atomic<int>, 6> raised{};
  engine::BoundEvent* events[] = {&ads.OnAdLoadedEvent,         &ads.OnAdFailedToLoadEvent,
                                  &ads.OnAdOpeningEvent,        &ads.OnAdFailedToShowEvent,
                                  &ads.OnUserEarnedRewardEvent, &ads.OnAdClosedEvent};
  // The index is captured by value, since the loop variable is gone by the time an event arrives.
  for (std::size_t i = 0; i < 6; ++i) events[i]->Add([&raised, i](const engine::Value&) { ++raised[i]; });
  const auto take = [&] {
    Counts counts;
    // The exchange reads and clears in one step, so an event raised at that moment is counted now
    // or by the next call, never lost.
    for (std::size_t i = 0; i < 6; ++i) counts[i] = raised[i].exchange(0);
    return counts;
  };
  Frames(1);
  Seconds(1.0);
  EXPECT_EQ(take(), (Counts{2, 0, 0, 0, 0, 0})) << "the first interstitial and rewarded video";

  using Ask = void (*)(AdsManager&);
  // Lambdas without captures convert to plain function pointers, so the table can hold them.
  const Ask interstitial = [](AdsManager& a) { a.ShowInterstitialAd(); };
  const Ask video = [](AdsManager& a) { a.ShowRewardedAd(2); };
  const Ask banner = [](AdsManager& a) { a.RequestBannerAd(); };
  using kit::ViewerAction;
  // All six counts must match in each row. A failing interstitial raises nothing at all, while a
  // failing video raises the failed-to-show event.
  const struct {
    const char* name;
    ViewerAction viewer;
    bool bannerFills;
    Ask ask;
    Counts expected;
  } cases[] = {
      {"interstitial watched", ViewerAction::Watch, true, interstitial, {0, 0, 1, 0, 0, 1}},
      {"interstitial failing", ViewerAction::FailToShow, true, interstitial, {0, 0, 0, 0, 0, 0}},
      {"video watched", ViewerAction::Watch, true, video, {0, 0, 1, 0, 1, 1}},
      {"video closed", ViewerAction::Close, true, video, {0, 0, 1, 0, 0, 1}},
      {"video failing", ViewerAction::FailToShow, true, video, {0, 0, 0, 1, 0, 0}},
      {"banner", ViewerAction::Watch, true, banner, {1, 0, 0, 0, 0, 0}},
      {"banner without fill", ViewerAction::Watch, false, banner, {0, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Sim().viewer = c.viewer;
    Sim().SetFill(kit::AdNetworkId::Primary, kit::AdFormat::Banner, c.bannerFills);
    c.ask(ads);
    // 1.5 s is enough for the show to end but falls short of the replacement requested at 2 s,
    // whose load would otherwise add to the first count.
    Seconds(1.5);
    EXPECT_EQ(take(), c.expected) << c.name;
    Seconds(1.5);  // the replacement asked 2 s after a show has loaded
    take();
  }
}

// Listens to the ad service's events from the service's own template: notes which event it heard
// (the binding's argument) and on which thread.
class AdEventListener : public engine::Component {
  ENGINE_CLASS(AdEventListener)

  std::vector<std::int32_t> heard;
  // Runs parallel to heard: entry i is the thread on which event i arrived.
  std::vector<std::thread::id> threads;
  // Writes both vectors without a lock, which holds only while bound listeners are called on the
  // thread that also reads them. The template test checks exactly that.
  void Heard(std::int32_t event) {
    heard.push_back(event);
    threads.push_back(std::this_thread::get_id());
  }
};

// The template's bindings name both this class and its operation as strings, so a rename here must
// be repeated in the JSON below.
const engine::ClassInfo& AdEventListener::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<AdEventListener, engine::Component>("AdEventListener")
          .Operation("Heard", &AdEventListener::Heard);
  return info;
}

// The six public events, in the order of the counts below.
constexpr const char* kPublicEvents[] = {"OnAdLoadedEvent",         "OnAdFailedToLoadEvent",
                                         "OnAdOpeningEvent",        "OnAdFailedToShowEvent",
                                         "OnUserEarnedRewardEvent", "OnAdClosedEvent"};

// The service made from a template that binds each public event to a listener beside it.
class AdsManagerTemplateTest : public AdsManagerThreadTest {
 protected:
  // Runs once for the whole suite: writes a small content folder with one empty scene, the
  // settings asset and the service's template, then registers the classes those files name.
  static void SetUpTestSuite() {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("ads-template-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "assets");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before anything loads it.
    std::ofstream(folder / "build.json") << R"({ "scenes": ["Empty"] })";
    std::ofstream(folder / "scenes" / "Empty.json") << R"({ "objects": [] })";
    std::ofstream(folder / "assets" / "AdSettings.json")
        << R"({ "class": "AdSettings", "name": "AdSettings", "fields": { "secondSdkKey": ")" << kSdkKey
        << R"(", "secondBannerAdUnitId": "0123456789abcdef", "secondInterstitialAdUnitId": "fedcba9876543210",
              "secondRewardedAdUnitId": "00112233445566ff", "testDeviceId": "0123456789ABCDEF",
              "requestKeyword": "warriors" } })";
    std::string events;
    // Every event gets one binding whose argument is its index. For i = 1 this appends a comma and
    // then "OnAdFailedToLoadEvent", bound to Heard with the argument 1.
    for (std::size_t i = 0; i < std::size(kPublicEvents); ++i) {
      events += std::string(i > 0 ? ", " : "") + '"' + kPublicEvents[i] +
                R"(": [ { "target": "AdsManager:AdEventListener", "operation": "Heard", "argument": )" +
                std::to_string(i) + " } ]";
    }
    std::ofstream(folder / "templates" / "AdsManager.json")
        << R"({ "name": "AdsManager", "object": { "name": "AdsManager", "components": [
               { "class": "AdsManager", "fields": { "androidBannerId": "banner",
                 "androidInterstitialId": "interstitial", "androidRewardInterstitialId": "rewarded-interstitial",
                 "androidRewardVideoId": "rewarded", "settings": "AdSettings" }, "events": { )"
        << events << R"( } },
               { "class": "AdEventListener" } ] } })";
    // The template mentions engine, game and test classes, so all three groups must be registered
    // before the content is validated.
    engine::RegisterEngineClasses(registry);
    RegisterGameClasses(registry);
    registry.Add(AdEventListener::StaticClass());
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  // Static because the folder and registry are made once and shared by the cases for both threads.
  static inline std::filesystem::path folder;
  static inline engine::ClassRegistry registry;
};

INSTANTIATE_TEST_SUITE_P(Callbacks, AdsManagerTemplateTest, kBothThreads, ThreadName);

TEST_P(AdsManagerTemplateTest, TemplateListenersHearEveryPublicEventOnTheMainThread) {
  // Validating first makes a mistake in the generated JSON appear as a list of problems before the
  // load is tried.
  ASSERT_THAT(engine::ContentLibrary::Validate(folder, registry), ::testing::IsEmpty());
  const engine::ContentLibrary library = engine::ContentLibrary::Load(folder, registry);
  engine::SceneObject& object = library.FindTemplate("AdsManager")->Instantiate(engine);
  AdsManager& ads = *object.GetComponent<AdsManager>();
  const AdEventListener& listener = *object.GetComponent<AdEventListener>();
  using Counts = std::array<int, 6>;
  // Marks how far the listener's record has been counted. The record is never cleared, so each
  // take covers only the events since the last one.
  std::size_t seen = 0;
  const auto take = [&] {
    Counts counts{};
    // The checked access throws on an argument outside 0 to 5 instead of writing past the counts.
    for (; seen < listener.heard.size(); ++seen) ++counts.at(static_cast<std::size_t>(listener.heard[seen]));
    return counts;
  };

  Frames(1);
  Seconds(1.0);
  EXPECT_EQ(take(), (Counts{2, 0, 0, 0, 0, 0})) << "the first interstitial and rewarded video";
  Sim().SetFill(kit::AdNetworkId::Primary, kit::AdFormat::Banner, false);
  ads.RequestBannerAd();
  Seconds(1.0);
  EXPECT_EQ(take(), (Counts{0, 1, 0, 0, 0, 0}));
  ads.ShowRewardedAd(2);
  Seconds(1.5);
  EXPECT_EQ(take(), (Counts{0, 0, 1, 0, 1, 1})) << "a video watched to its end";
  Seconds(1.0);  // the replacement asked 2 s after the show has loaded
  EXPECT_EQ(take(), (Counts{1, 0, 0, 0, 0, 0}));
  Sim().viewer = kit::ViewerAction::FailToShow;
  ads.ShowRewardedAd(2);
  // Stops short of the 2 s replacement, so only the failure is counted. The 1.5 s further down
  // lets the replacement load, and that count is thrown away.
  Seconds(1.0);
  EXPECT_EQ(take(), (Counts{0, 0, 0, 1, 0, 0}));
  Sim().viewer = kit::ViewerAction::Close;
  Seconds(1.5);
  take();
  // The viewer is set to close early, yet the reward is expected within two frames. Code 3 is the
  // one that sets levelSelect.
  ads.ShowApplovinRewardedAd(3);
  Frames(2);
  EXPECT_EQ(take(), (Counts{0, 0, 0, 0, 1, 0})) << "the mediation video pays as it appears";
  EXPECT_TRUE(ads.levelSelect);

  // Holds for the worker case too: listeners bound in a template must hear the events on the main
  // thread whichever thread the network calls back on.
  for (const std::thread::id thread : listener.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

// The flag is overwritten for each adapter in turn, so ready then not ready ends false and the
// reverse ends true. An empty list leaves the flag as it was.
TEST_F(AdsManagerTest, TheLastAdapterWalkedDecidesReadiness) {
  using kit::AdapterState;
  const struct {
    std::vector<kit::AdapterStatus> adapters;
    bool ready;
    std::vector<std::string> lines;
  } cases[] = {
      {{{"A", AdapterState::Ready}, {"B", AdapterState::NotReady}},
       false,
       {"Adapter: A is initialized.", "Adapter: B not ready."}},
      {{{"A", AdapterState::NotReady}, {"B", AdapterState::Ready}},
       true,
       {"Adapter: A not ready.", "Adapter: B is initialized."}},
      {{}, false, {}},
  };
  // The network never reports by itself, so the direct calls below are the only source of the flag
  // and of the lines.
  Sim().primaryInitialization = kit::InitializationReport::Never;
  AdsManager& ads = Start();
  for (const auto& c : cases) {
    engine.GetLog().Clear();
    ads.isAdapterReady = false;
    ads.HandleInitCompleteAction(kit::InitializationStatus{c.adapters});
    EXPECT_EQ(ads.isAdapterReady, c.ready) << c.lines.size();
    EXPECT_EQ(Lines(), c.lines);
  }
}

// The first service gets values that a fresh start would not produce, so a copy that reset or
// replaced it would be noticed.
TEST_F(AdsManagerTest, ALaterCopyRemovesItselfAndLeavesTheFirstAsItWas) {
  AdsManager& first = Start();
  Seconds(1.0);
  first.mainMenu = true;
  first.retryAttempt = 3;
  const kit::PrimaryInterstitialAd* interstitial = first.interstitialAd.get();
  const std::size_t lines = Lines().size();

  // The returned reference is dropped on purpose, as the new object removes itself within the next
  // frames.
  Create();
  Frames(3);
  EXPECT_EQ(AdsManager::instance, &first);
  int services = 0;
  // Counts over every object in the engine, because the instance pointer alone would not reveal a
  // second service left behind.
  engine.ForEachObject(
      [&](engine::SceneObject& object) { services += object.GetComponent<AdsManager>() ? 1 : 0; });
  EXPECT_EQ(services, 1);
  EXPECT_TRUE(first.isAdapterReady);
  EXPECT_TRUE(first.mainMenu);
  EXPECT_EQ(first.retryAttempt, 3);
  EXPECT_EQ(first.interstitialAd.get(), interstitial);
  EXPECT_TRUE(first.interstitialAd->IsLoaded());
  EXPECT_EQ(Lines().size(), lines) << "the copy started nothing";
}

// Each mediation format counts its own failed loads, waits the back-off of that count before the
// next load (the waits themselves: BackOffTest) and counts from one again after a success.
// `show` puts a loaded ad on screen, which loads again when hidden.
void ExpectRetriesAfterTheBackOff(AdsManagerTest& test, kit::AdFormat format,
                                  std::int32_t AdsManager::*counter, std::int32_t AdsManager::*otherCounter,
                                  void (*show)(AdsManager&)) {
  kit::AdSimulation& sim = test.Sim();
  // Set before the service starts, so that its very first load already fails. Only the tested
  // format is without fill.
  sim.SetFill(kit::AdNetworkId::Second, format, false);
  sim.loadSeconds = 0.0;
  AdsManager& ads = test.Start();
  const kit::MediationAdNetwork& second = *ads.MediationNetwork();
  test.Frames(1);  // a load fails in the frame after it was asked
  ASSERT_EQ(ads.*counter, 1);
  for (const std::int32_t failures : {1, 2}) {
    // The count covers the whole network. The other format has loaded and asks for nothing more,
    // so any increase comes from the format under test.
    const int loads = second.LoadCount();
    const double wait = BackOffSeconds(failures);
    // Looks 0.1 s before the wait ends and again 0.1 s after it, which pins the retry to that
    // moment. With failures at 1 the counter goes from 1 to 2, and the second round takes it to 3.
    test.Seconds(wait - 0.1);
    EXPECT_EQ(second.LoadCount(), loads) << "still waiting after failure " << failures;
    test.Seconds(0.2);
    EXPECT_EQ(second.LoadCount(), loads + 1) << failures;
    EXPECT_EQ(ads.*counter, failures + 1);
  }
  EXPECT_EQ(ads.*otherCounter, 0) << "the counters are independent";

  // Three loads have failed by now, so the next attempt comes after the third wait; it succeeds
  // and sets the counter back to zero.
  sim.SetFill(kit::AdNetworkId::Second, true);
  test.Seconds(BackOffSeconds(3));
  EXPECT_EQ(ads.*counter, 0);
  // Fill is taken away again while the loaded ad is still usable: it can be shown, but the load
  // that follows its hiding fails and counts as the first.
  sim.SetFill(kit::AdNetworkId::Second, false);
  show(ads);
  test.Seconds(sim.viewSeconds + 0.1);
  EXPECT_EQ(ads.*counter, 1) << "the load after the ad was hidden failed";
}

TEST_F(AdsManagerTest, FailedMediationInterstitialLoadsRetryAfterTheBackOff) {
  // The counter under test and the one that must stay at zero go in as member pointers, so both
  // formats share one routine; the rewarded test swaps them.
  ExpectRetriesAfterTheBackOff(*this, kit::AdFormat::Interstitial, &AdsManager::retryAttempt,
                               &AdsManager::retryAttemptReward,
                               [](AdsManager& ads) { ads.ShowApplovinInterstial(); });
}

TEST_F(AdsManagerTest, FailedMediationRewardedLoadsRetryAfterTheBackOff) {
  ExpectRetriesAfterTheBackOff(*this, kit::AdFormat::Rewarded, &AdsManager::retryAttemptReward,
                               &AdsManager::retryAttempt,
                               [](AdsManager& ads) { ads.ShowApplovinRewardedAd(2); });
}

TEST_F(AdsManagerTest, AMediationAdThatFailsToShowLoadsAgainAtOnce) {
  AdsManager& ads = Start();
  Seconds(1.0);
  kit::MediationAdNetwork& second = *ads.MediationNetwork();
  Sim().viewer = kit::ViewerAction::FailToShow;
  // Taken after both ads have loaded, so the two extra loads expected below are the ones that
  // follow the failed shows.
  const int loads = second.LoadCount();
  ads.ShowApplovinInterstial();
  ads.ShowApplovinRewardedAd(2);
  // Two frames leave no room for a back-off wait: a failed show is followed by a load directly,
  // unlike a failed load.
  Frames(2);
  EXPECT_EQ(second.LoadCount(), loads + 2);
  // Code 2 would have set this flag if the video had appeared.
  EXPECT_FALSE(ads.characterSelection) << "a video that never appeared pays nothing";
  Seconds(0.5);
  EXPECT_TRUE(ads.IsApplovinInterstitalAvailble());
  EXPECT_TRUE(ads.isApploinRewardedAvailable());
}

// With the first request at 0 s and the second at 0.5 s, replacements are due at 2.0 s and 2.5 s.
// The checks fall at about 2.1, 2.6 and 3.1 s, when the last replacement has loaded.
TEST_F(AdsManagerTest, EveryInterstitialShowRequestReplacesItTwoSecondsLater) {
  AdsManager& ads = Start();
  Seconds(1.0);
  const std::size_t requests = ads.PrimaryNetwork()->Requests().size();
  ads.ShowInterstitialAd();
  Seconds(0.5);
  ads.ShowInterstitialAd();  // the first is on screen: not loaded any more
  EXPECT_EQ(Count("Interstitial ad is not ready yet"), 1);
  // This is still the request made at start-up; neither show has brought its replacement yet.
  EXPECT_EQ(Count("Requesting Interstitial Ad"), 1);

  Seconds(1.6);
  EXPECT_EQ(Count("Requesting Interstitial Ad"), 2);
  EXPECT_FALSE(ads.interstitialAd->IsLoaded()) << "a new one, still loading";
  Seconds(0.5);
  EXPECT_EQ(Count("Requesting Interstitial Ad"), 3);
  // Even the show that was refused leads to a new request, hence two more.
  EXPECT_EQ(ads.PrimaryNetwork()->Requests().size(), requests + 2);
  EXPECT_FALSE(ads.interstitialAd->IsLoaded()) << "the second replacement took the first's place";
  Seconds(0.5);
  EXPECT_TRUE(ads.interstitialAd->IsLoaded());
}

TEST_F(AdsManagerTest, RequestsThatCannotShowLeaveThePurposeAndReloadLater) {
  // Without a report from the primary network no first ads are requested there, and the mediation
  // network gets no fill, so nothing can be shown.
  Sim().primaryInitialization = kit::InitializationReport::Never;
  Sim().SetFill(kit::AdNetworkId::Second, false);
  AdsManager& ads = Start();
  Seconds(1.0);
  // A value that none of the refused requests carries (4, 1 and 5), so a request that stored its
  // purpose too early would be caught.
  ads.admobRewardPurpose = 3;
  ads.ShowRewardedAd(4);
  ads.ShowInterstitialAd();
  ads.ShowRewardedInterstitialAd(1);
  // The interstitial and rewarded video lines have no full stop, but the rewarded interstitial's
  // line ends in one; the comparison is exact.
  EXPECT_THAT(Lines(), ElementsAre("Rewarded ad is not ready yet", "Interstitial ad is not ready yet",
                                   "Rewarded ad is not ready yet."));
  EXPECT_FALSE(ads.isApploinRewardedAvailable());
  ads.ShowApplovinRewardedAd(5);
  ads.ShowApplovinInterstial();
  EXPECT_EQ(Lines().size(), 3u) << "the mediation network shows nothing and says nothing";
  EXPECT_EQ(ads.admobRewardPurpose, 3);

  // Just past the 2 s delay: each refused primary format has asked for a new ad, although the
  // network never reported itself ready.
  Seconds(2.1);
  EXPECT_THAT(Lines(), Contains("Requesting Rewarded Ad"));
  EXPECT_THAT(Lines(), Contains("Requesting Interstitial Ad"));
  EXPECT_THAT(Lines(), Contains("Requesting Rewarded Interstitial Ad"));
  EXPECT_FALSE(ads.isAdapterReady);
  EXPECT_FALSE(ads.mainMenu || ads.doubleReward || ads.skipLevel);
}

TEST_F(AdsManagerTest, ThePurposeSwitchSetsTheFlagOfItsCodeOnly) {
  const struct {
    std::int32_t code;
    std::atomic<bool> AdsManager::*flag;
  } cases[] = {
      {1, &AdsManager::mainMenu},
      {2, &AdsManager::characterSelection},
      {3, &AdsManager::levelSelect},
      {4, &AdsManager::skipLevel},
      {5, &AdsManager::doubleReward},
      {6, &AdsManager::RevivePlayer},
      {0, nullptr},
      {7, nullptr},
      {-1, nullptr},
  };
  for (const auto& c : cases) {
    // A new service for each code, outside any scene, so no flag carries over from the row before.
    // The reward handler is called directly with only the purpose set.
    AdsManager ads;
    ads.admobRewardPurpose = c.code;
    ads.OnUserEarnedReward();
    // Every flag is checked for every code. For 0, 7 and -1 the expected flag is null, which
    // matches none, so all six must stay false.
    for (const auto& other : cases) {
      if (other.flag != nullptr) {
        EXPECT_EQ((ads.*other.flag).load(), other.flag == c.flag) << c.code;
      }
    }
  }
}

// The reward belongs to the video that was shown, not to the one the service holds when it ends.
TEST_P(AdsManagerThreadTest, APrimaryVideoPaysWhenWatchedThroughEvenAfterItsReplacement) {
  AdsManager& ads = Start();
  Seconds(1.0);
  Sim().viewer = kit::ViewerAction::Close;
  ads.ShowRewardedAd(3);
  // Long enough for the early close, the replacement at 2 s and its loading, so the next part
  // starts with a fresh video.
  Seconds(3.0);
  EXPECT_FALSE(ads.levelSelect) << "closed early, the primary network pays nothing";

  Sim().viewer = kit::ViewerAction::Watch;
  // Longer than the 2 s delay, so the replacement arrives in the middle of the show.
  Sim().viewSeconds = 3.0;
  ASSERT_TRUE(ads.rewardedAd->IsLoaded());
  // Kept only to compare addresses; it is not dereferenced after the replacement.
  const kit::PrimaryRewardedAd* shown = ads.rewardedAd;
  ads.ShowRewardedAd(3);
  // At 2.5 s the service already holds the new video while the old one has half a second left. The
  // reward comes in the second after that.
  Seconds(2.5);
  EXPECT_NE(ads.rewardedAd, shown) << "replaced while it plays";
  EXPECT_FALSE(ads.levelSelect);
  Seconds(1.0);
  EXPECT_TRUE(ads.levelSelect);
}

TEST_F(AdsManagerTest, AMediationVideoPaysOnceFromTheMomentItAppears) {
  AdsManager& ads = Start();
  Seconds(1.0);
  Sim().viewer = kit::ViewerAction::Close;
  ads.ShowApplovinRewardedAd(4);
  EXPECT_EQ(ads.admobRewardPurpose, 4);
  Frames(1);
  EXPECT_TRUE(ads.skipLevel) << "set on display, before the user closed it";
  // Cleared as a screen would do after paying out, so a second reward for the same video would set
  // it again.
  ads.skipLevel = false;
  Seconds(1.0);
  EXPECT_FALSE(ads.skipLevel);
  EXPECT_EQ(Count("Rewarded ad is hidden. Pre-load the next ad"), 1);
  EXPECT_EQ(Count("Ad revenue paid. Use this callback to track user revenue."), 1);

  Sim().viewer = kit::ViewerAction::Watch;
  // Gives the next video time to load after the first was hidden.
  Seconds(0.5);
  ads.ShowApplovinRewardedAd(5);
  Frames(1);
  EXPECT_TRUE(ads.doubleReward);
  ads.doubleReward = false;  // the level controller pays and clears it
  Seconds(1.0);
  // The end of a watched video still logs its line but must not set the flag again. One line is
  // expected in all, since the first video was closed early.
  EXPECT_EQ(
      Count(".....................................................The rewarded ad displayed and the user "
            "should receive the reward."),
      1);
  EXPECT_FALSE(ads.doubleReward) << "the reward at the end must not pay a second time";
}

TEST_P(AdsManagerThreadTest, RewardedInterstitialsLoadOnlyAfterAShowRequest) {
  AdsManager& ads = Start();
  Seconds(1.0);
  EXPECT_FALSE(ads.IsRewardedinterstitalAvailble());
  // This request finds nothing to show, but it starts the load 2 s later that makes the format
  // available.
  ads.ShowRewardedInterstitialAd(5);
  Seconds(2.5);
  EXPECT_THAT(Lines(), Contains("RewardedInterstitialAd loaded."));
  ASSERT_TRUE(ads.IsRewardedinterstitalAvailble());

  ads.ShowRewardedInterstitialAd(5);
  Seconds(1.5);
  EXPECT_THAT(Lines(), Contains("Rewarded Interstitial presented."));
  EXPECT_THAT(Lines(), Contains("User Rewarded: 1"));
  EXPECT_THAT(Lines(), Contains("Rewarded Interstitial dismissed."));
  EXPECT_TRUE(ads.doubleReward);
  EXPECT_EQ(ads.admobRewardPurpose, 5);
  // A shown ad is used up, and its replacement is not due yet.
  EXPECT_FALSE(ads.IsRewardedinterstitalAvailble());

  // Takes effect in time: only 1.5 s have passed since the show, so the replacement is requested
  // half a second from now and finds no fill.
  Sim().SetFill(kit::AdNetworkId::Primary, kit::AdFormat::RewardedInterstitial, false);
  Seconds(1.0);
  EXPECT_THAT(Lines(), Contains("RewardedInterstitialAd load failed, error: No fill."));
  EXPECT_FALSE(ads.IsRewardedinterstitalAvailble());
}

TEST_F(AdsManagerTest, BannersComeAndGo) {
  AdsManager& ads = Start();
  // Destroying before any banner exists must do nothing; the double call further down checks the
  // same after a real one.
  ads.DestroyBannerAd();
  EXPECT_EQ(ads.bannerView, nullptr);
  ads.RequestBannerAd();
  ASSERT_NE(ads.bannerView, nullptr);
  EXPECT_EQ(ads.bannerView->Position(), kit::AdPosition::TopRight);
  // The banner object exists as soon as it is requested but becomes visible only once its load is
  // done.
  EXPECT_FALSE(ads.bannerView->IsVisible());
  Seconds(0.5);
  EXPECT_TRUE(ads.bannerView->IsVisible());
  const kit::PrimaryBannerView* first = ads.bannerView.get();
  // A second request replaces the banner instead of keeping the old one.
  ads.RequestBannerAd();
  EXPECT_NE(ads.bannerView.get(), first);
  EXPECT_EQ(Count("Requesting Banner Ad"), 2);
  ads.DestroyBannerAd();
  ads.DestroyBannerAd();
  EXPECT_EQ(ads.bannerView, nullptr);

  const std::string& unit = ads.applovin_bannerAd;
  ads.RequestApplovinBannerAd();
  EXPECT_TRUE(ads.MediationNetwork()->IsBannerShowing(unit));
  // On the mediation side this only hides the banner: it stays created, and the next request shows
  // it again.
  ads.DestroyApplovinBannerAd();
  EXPECT_FALSE(ads.MediationNetwork()->IsBannerShowing(unit));
  EXPECT_TRUE(ads.MediationNetwork()->IsBannerCreated(unit));
  ads.RequestApplovinBannerAd();
  EXPECT_TRUE(ads.MediationNetwork()->IsBannerShowing(unit));
}

// Run under the thread sanitizer: the primary network calls back on its own thread while the main
// thread reads the flags, as a screen polling them does.
TEST_F(AdsManagerTest, PrimaryCallbacksOnAnotherThreadSetTheFlags) {
  Sim().primaryCallbacks = kit::CallbackThread::Worker;
  AdsManager& ads = Create();
  std::mutex mutex;
  std::vector<std::thread::id> rewardThreads;
  // Runs on the network's thread, so the vector needs the mutex.
  ads.OnUserEarnedRewardEvent.Add([&](const engine::Value&) {
    const std::lock_guard lock(mutex);
    rewardThreads.push_back(std::this_thread::get_id());
  });
  // The other thread runs when the system lets it: frames go on, unhurried, until it has.
  const auto frameUntil = [&](const auto& done) {
    // Gives up after 5000 rounds, so a callback that never comes fails the assertion instead of
    // hanging the test.
    for (int i = 0; i < 5000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  };
  ASSERT_TRUE(frameUntil([&] { return Count("Initialization complete") == 1; }));
  EXPECT_TRUE(ads.isAdapterReady);
  Seconds(1.0);
  ASSERT_NE(ads.rewardedAd, nullptr);
  ASSERT_TRUE(ads.rewardedAd->IsLoaded());

  ads.ShowRewardedAd(1);
  // Polls the atomic flag just as a screen would while the other thread sets it.
  ASSERT_TRUE(frameUntil([&] { return ads.mainMenu.load(); }));
  // The flag may be seen before the event's listener has finished, so the callbacks are drained
  // before the record is read. This comes ahead of the lock, because a listener waiting for the
  // mutex would keep the drain from ending.
  ads.PrimaryNetwork()->DrainCallbacks();
  const std::lock_guard lock(mutex);
  ASSERT_EQ(rewardThreads.size(), 1u);
  // A listener added in code hears the event on the calling thread, unlike those bound in a
  // template, so it must do its own locking.
  EXPECT_NE(rewardThreads[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace game::testing
