#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"

namespace engine {

namespace {
// Progress while building stays below this; reaching it means built and waiting for activation.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("", -1, &engine)),
      persistent_(std::make_unique<Scene>("Persistent", -1, &engine)) {
  active_->running_ = true;
  persistent_->running_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Add(std::string name, SceneSource source) {
  entries_.push_back({std::move(name), std::move(source)});
}

std::string_view SceneManager::NameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= Count()) return {};
  return entries_[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::unique_ptr<SceneManager::PendingLoad> SceneManager::Begin(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= Count()) {
    Report("Scene with build index " + std::to_string(buildIndex) + " is not in the build order");
    return nullptr;
  }
  const Entry& entry = entries_[static_cast<std::size_t>(buildIndex)];
  auto load = std::make_unique<PendingLoad>();
  load->scene = std::make_unique<Scene>(entry.name, buildIndex, &engine_);
  try {
    load->loader = entry.source();
  } catch (const std::exception& e) {
    ++buildFailures_;
    Report("Scene '" + entry.name + "' could not be loaded: " + e.what());
    return nullptr;
  }
  return load;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  std::unique_ptr<PendingLoad> load = Begin(buildIndex);
  if (!load) {
    operation->failed_ = true;
    return operation;
  }
  load->operation = operation;
  loads_.push_back(std::move(load));
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Report("Scene '" + std::string(name) + "' is not in the build order");
    auto operation = std::make_shared<AsyncOperation>();
    operation->failed_ = true;
    return operation;
  }
  return LoadAsync(index);
}

bool SceneManager::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= Count()) {
    Report("Scene with build index " + std::to_string(buildIndex) + " is not in the build order");
    return false;
  }
  immediateRequest_ = buildIndex;  // the last request of a frame wins
  return true;
}

bool SceneManager::Load(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Report("Scene '" + std::string(name) + "' is not in the build order");
    return false;
  }
  return Load(index);
}

void SceneManager::ReloadActive() { Load(active_->BuildIndex()); }

bool SceneManager::LoadNow(int buildIndex) {
  // Inside a frame the objects on the stack must outlive it: the switch waits for its end.
  if (engine_.InFrame()) return Load(buildIndex);
  std::unique_ptr<PendingLoad> load = Begin(buildIndex);
  if (!load || !Build(*load, true)) return false;
  SwitchTo(*load);
  return true;
}

bool SceneManager::Build(PendingLoad& load, bool toCompletion) {
  float done = 0.0f;
  try {
    do {
      done = load.loader->Advance(*load.scene);
    } while (toCompletion && done < 1.0f);
  } catch (const std::exception& e) {
    Fail(load, e.what());
    return false;
  }
  if (done >= 1.0f) {
    load.ready = true;
    load.loader.reset();
    if (load.operation) load.operation->progress_ = kLoadedProgress;
  } else if (load.operation) {
    const float fraction = std::isnan(done) ? 0.0f : std::clamp(done, 0.0f, 1.0f);
    load.operation->progress_ = std::min(kLoadedProgress * fraction, std::nextafter(kLoadedProgress, 0.0f));
  }
  return true;
}

void SceneManager::Fail(PendingLoad& load, std::string_view why) {
  ++buildFailures_;
  Report("Scene '" + load.scene->Name() + "' could not be loaded: " + std::string(why));
  if (load.operation) load.operation->failed_ = true;
  load.loader.reset();
}

void SceneManager::Report(std::string line) {
  ++failures_;
  lastFailure_ = line;
  engine_.GetLog().Write(std::move(line));
}

void SceneManager::EndOfFrame() {
  if (immediateRequest_ < 0 && loads_.empty()) return;
  if (immediateRequest_ >= 0) {
    const int index = std::exchange(immediateRequest_, -1);
    if (std::unique_ptr<PendingLoad> load = Begin(index); load && Build(*load, true)) SwitchTo(*load);
  } else if (!loads_.empty() && loads_.front()->ready && loads_.front()->operation->AllowSceneActivation()) {
    // Only the oldest load may switch; later ones wait their turn even when ready.
    std::unique_ptr<PendingLoad> load = std::move(loads_.front());
    loads_.erase(loads_.begin());
    SwitchTo(*load);
  }
  for (auto& load : loads_) {
    if (!load->ready && load->loader) Build(*load, false);
  }
  std::erase_if(loads_, [](const auto& load) { return load->operation->Failed(); });
}

void SceneManager::SwitchTo(PendingLoad& load) {
  // The new scene is made active before the old one goes, so that objects created by destruction
  // callbacks land in the new scene rather than in the dying one.
  std::unique_ptr<Scene> old = std::exchange(active_, std::move(load.scene));
  TearDownScene(*old);
  old.reset();

  active_->running_ = true;
  std::vector<SceneObject*> roots;
  roots.reserve(active_->roots_.size());
  for (const auto& root : active_->roots_) roots.push_back(root.get());
  for (SceneObject* root : roots) {
    if (root->scene_ == active_.get()) engine_.RefreshActivity(*root);  // may have moved to survive
  }
  if (load.operation) {
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
  }
}

void SceneManager::TearDownScene(Scene& scene) {
  // A dying scene runs no more: callbacks of its teardown cannot bring its objects back. Roots go
  // from a snapshot, since a callback may move one away (to survive) or add new ones.
  scene.running_ = false;
  std::vector<SceneObject*> roots;
  for (const auto& root : scene.roots_) roots.push_back(root.get());
  for (SceneObject* root : roots) {
    if (root->scene_ == &scene) engine_.TearDown(*root);
  }
}

void SceneManager::UnloadAll() {
  loads_.clear();
  immediateRequest_ = -1;
  for (Scene* scene : {active_.get(), persistent_.get()}) TearDownScene(*scene);
  active_ = std::make_unique<Scene>("", -1, &engine_);
  persistent_ = std::make_unique<Scene>("Persistent", -1, &engine_);
  active_->running_ = true;
  persistent_->running_ = true;
}

}  // namespace engine
