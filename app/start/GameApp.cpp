/*
 * Starts and stops the game: it resolves the content folder and the profile, loads the content,
 * builds the engine around the store and device, and registers the scenes. The constructor reports
 * trouble by throwing; Open wraps it and turns content and store errors into messages and an exit
 * status. The path functions are static because they are needed before a GameApp exists.
 */
#include "app/start/GameApp.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "app/start/ExitCode.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/DataFolder.h"
#include "engine/Engine.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreError.h"
#include "game/GameClasses.h"
#include "kit/analytics/AnalyticsRecord.h"

namespace app {

namespace {

engine::Engine::Options EngineOptions(const StartOptions& options, std::unique_ptr<engine::Device> device) {
  engine::Engine::Options engineOptions;
  // Opening the profile can throw StoreError, which leaves the constructor and is caught in Open.
  engineOptions.store = std::make_unique<engine::KeyValueStore>(GameApp::OpenProfile(options));
  // A null device means a run without a window.
  engineOptions.device = device ? std::move(device) : std::make_unique<engine::HeadlessDevice>();
  engineOptions.seed = options.seed;
  return engineOptions;
}

}  // namespace

GameApp::GameApp(const StartOptions& options, std::unique_ptr<engine::Device> device)
    : library_(engine::ContentLibrary::Load(ContentFolder(options), Classes())),
      engine_(std::make_unique<engine::Engine>(EngineOptions(options, std::move(device)))) {
  library_.AddScenesTo(engine_->Scenes());
  // Analytics events go beside the profile they belong to; an in-memory run keeps them in memory.
  engine_->Context<kit::AnalyticsRecord>().SetOutputFile(
      options.memory
          ? std::nullopt
          : std::optional<std::filesystem::path>(ProfilePath(options).parent_path() / "analytics.jsonl"));
  // Which content and which profile a run used is the first thing to ask about a strange run.
  engine_->GetLog().Write("Content: " + library_.Folder().string() + " (" +
                          std::to_string(library_.BuildOrder().size()) + " scenes)");
  engine_->GetLog().Write("Profile: " + engine_->Store().Describe());
}

// Shutdown runs here even if the caller has already called it for its error text, so the engine's
// Shutdown has to accept a second call.
GameApp::~GameApp() { Shutdown(); }

// `status` is written only on failure, together with a null result; on success it keeps the
// caller's value. Exceptions other than the two caught here pass on to the caller.
std::unique_ptr<GameApp> GameApp::Open(const StartOptions& options, std::unique_ptr<engine::Device> device,
                                       std::ostream& err, int& status) {
  try {
    return std::make_unique<GameApp>(options, std::move(device));
  } catch (const engine::ContentError& e) {
    for (const std::string& message : e.Messages()) err << message << '\n';
    status = kExitContent;
  } catch (const engine::StoreError& e) {
    err << e.what() << '\n';
    status = kExitStore;
  }
  return nullptr;
}

std::string GameApp::Shutdown() {
  engine_->Shutdown();
  // Read after the engine has shut down, so that a store error raised during shutdown can still be
  // reported.
  return engine_->Store().LastError();
}

const engine::ClassRegistry& GameApp::Classes() {
  // The static's initializer runs once per process, so later calls reuse the filled global
  // registry instead of registering the classes again.
  static engine::ClassRegistry& registry = []() -> engine::ClassRegistry& {
    engine::ClassRegistry& global = engine::ClassRegistry::Global();
    engine::RegisterEngineClasses(global);
    game::RegisterGameClasses(global);
    return global;
  }();
  return registry;
}

std::filesystem::path GameApp::ContentFolder(const StartOptions& options) {
  // The option wins over the environment variable, which wins over the built-in folder. A variable
  // that is set but empty counts as unset.
  if (options.content) return *options.content;
  if (const char* env = std::getenv("WARRIOR_CONTENT"); env != nullptr && *env != '\0') return env;
  return WARRIOR_CONTENT_DIR;
}

std::filesystem::path GameApp::ProfilePath(const StartOptions& options) {
  if (options.profile) {
    // SQLite would take an empty name for a temporary database and lose every save.
    if (options.profile->empty()) throw engine::StoreError(*options.profile, "the path is empty");
    return *options.profile;
  }
  try {
    return engine::DefaultProfilePath();
  } catch (const std::runtime_error& e) {
    // Rethrown as a StoreError so that Open reports it with the store's exit status; a plain
    // runtime_error would get past its handlers.
    throw engine::StoreError("(default)", e.what());
  }
}

engine::KeyValueStore GameApp::OpenProfile(const StartOptions& options) {
  // This comes before ProfilePath is called, so an in-memory run works even where no profile path
  // can be found. The constructor keeps to the same rule for the analytics file.
  if (options.memory) return engine::KeyValueStore::InMemory();
  return engine::KeyValueStore::OpenFile(ProfilePath(options));
}

std::vector<kit::AnalyticsEvent> GameApp::SentAnalytics() const {
  // FindContext may give null, and then the result is an empty list.
  const kit::AnalyticsRecord* record = engine_->FindContext<kit::AnalyticsRecord>();
  return record != nullptr ? record->Events() : std::vector<kit::AnalyticsEvent>{};
}

}  // namespace app
