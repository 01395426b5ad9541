/*
 * Builds a scene across repeated Advance calls. The first takes the object tree from the cache or
 * parses it. Later ones create objects from next_ onward, collecting them in made_, and the last
 * links and checks them.
 */
#include "engine/content/SceneFileLoader.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneFileLoader::SceneFileLoader(std::filesystem::path path, const ContentLibrary& library, std::size_t batch,
                                 std::shared_ptr<ReadCache> cache)
    : path_(std::move(path)),
      file_(path_.lexically_normal().generic_string()),
      library_(library),
      batch_(std::max<std::size_t>(batch, 1)),
      cache_(std::move(cache)) {}

float SceneFileLoader::Fraction() const {
  return static_cast<float>(slicesDone_) / static_cast<float>(slices_);
}

float SceneFileLoader::Advance(Scene& scene) {
  if (done_) return 1.0f;
  if (!tree_) {
    if (cache_ != nullptr) tree_ = cache_->tree;
    if (!tree_) {
      std::vector<std::string> messages;
      if (const auto document = ContentReader::ParseFile(path_, file_, messages)) {
        ContentReader reader(file_, library_, messages);
        tree_ = std::make_shared<const ObjectTree>(reader.ReadScene(*document));
      }
      if (!messages.empty()) throw ContentError(std::move(messages));
      // Reached only without messages, so a faulty tree is never cached.
      if (cache_ != nullptr) cache_->tree = tree_;
    }
    made_.assign(tree_->Size(), nullptr);
    // Reading, each batch of objects, and linking: one slice each.
    slices_ = 2 + (tree_->Size() + batch_ - 1) / batch_;
    // With 450 objects in batches of 200, slices_ is 2 + 3 = 5: this call returns 0.2, the batches
    // 0.4, 0.6 and 0.8.
    slicesDone_ = 1;
    return Fraction();
  }
  if (next_ < tree_->Size()) {
    const std::size_t end = std::min(next_ + batch_, tree_->Size());
    tree_->Create(next_, end, made_, [&scene](std::unique_ptr<SceneObject> root) -> SceneObject& {
      return scene.AddRoot(std::move(root));
    });
    next_ = end;
    ++slicesDone_;
    return Fraction();
  }
  // Linking waits for the last batch because a reference may point to an object created later than
  // its holder.
  tree_->Link(made_);
  std::vector<std::string> problems = tree_->CheckContent(made_);
  if (!problems.empty()) throw ContentError(std::move(problems));
  tree_.reset();
  made_ = {};
  done_ = true;
  return 1.0f;
}

}  // namespace engine
