#pragma once
// Everything in a content folder: the build order of scenes, the templates and the data assets.
//
//   content/build.json        { "scenes": ["Start", "Menus", "StoryOne_Levels"] }   required
//   content/scenes/NAME.json  one scene each (format: engine/SceneFileLoader.h)
//   content/templates/*.json  { "name": "AdsManager", "object": OBJECT }            one template each
//   content/assets/*.json     { "class": "GameData", "name": "GameData", "fields": { ... } }
//   content/levels/*.json     { "object": OBJECT }: one level root each, placed by a scene
//   content/sprites/**.png    the pictures of the interface, named by their path without ".png"
//
// Data assets are reflected classes derived from DataAsset, registered in the same ClassRegistry
// as the components; their fields may name templates and other assets, never scene objects.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/DataAsset.h"
#include "engine/scene/SceneLoader.h"
#include "engine/content/TemplateObject.h"

namespace engine {

class ClassRegistry;
class SceneManager;

/// The loaded content of one folder. It lives as long as anything made from it (normally the whole
/// process): templates, assets and scene loaders keep pointers into it, which is also why it can be
/// neither copied nor moved. Keep it where it is made: `static const auto library = Load(...)`,
/// or a member initialised from Load.
class ContentLibrary {
 public:
  /// Loads build.json, the templates and the assets of `folder` and checks that every scene of the
  /// build order has a file; throws ContentError listing every fault found in every file. Scene files
  /// themselves are read when a scene loads (Validate reads them all). `registry` must outlive it.
  static ContentLibrary Load(const std::filesystem::path& folder, const ClassRegistry& registry);
  /// Every fault of the folder, one message each, empty when it is valid: what Load checks, plus every
  /// scene file in scenes/ built into a scene that never runs (with the files it places), every
  /// template built once, and every file of levels/ built once on its own.
  static std::vector<std::string> Validate(const std::filesystem::path& folder,
                                           const ClassRegistry& registry);

  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;
  ~ContentLibrary();

  /// The content folder.
  const std::filesystem::path& Folder() const { return folder_; }
  /// The classes that the content may name.
  const ClassRegistry& Registry() const { return *registry_; }

  /// The template named `name`, or null.
  const TemplateObject* FindTemplate(std::string_view name) const;
  /// Number of templates.
  std::size_t TemplateCount() const { return templates_.size(); }
  /// Number of data assets.
  std::size_t AssetCount() const { return assets_.size(); }
  /// The data asset named `name`, or null.
  const DataAsset* FindAsset(std::string_view name) const;
  /// The data asset named `name` if it is an A, else null.
  template <class A>
  const A* Asset(std::string_view name) const {
    return dynamic_cast<const A*>(FindAsset(name));
  }

  /// True when sprites/NAME.png is in the folder ("icons/coin" for sprites/icons/coin.png).
  bool HasSprite(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  /// The file of the sprite `name`, whether or not it exists.
  std::filesystem::path SpritePath(std::string_view name) const;
  /// Every sprite name, sorted.
  const std::set<std::string, std::less<>>& Sprites() const { return sprites_; }

  /// Scene names in build order.
  const std::vector<std::string>& BuildOrder() const { return buildOrder_; }
  /// The file of the scene named `name`: scenes/NAME.json in the folder.
  std::filesystem::path ScenePath(std::string_view name) const;
  /// A source that loads the scene named `name` from its file, for SceneManager::Add.
  SceneSource SceneSourceFor(std::string_view name) const;
  /// Appends every scene of the build order to `scenes`, in order.
  void AddScenesTo(SceneManager& scenes) const;

 private:
  struct Pending;

  // Loads everything but the scenes. Faults go to `collect`, or are thrown when it is null.
  ContentLibrary(const std::filesystem::path& folder, const ClassRegistry& registry,
                 std::vector<std::string>* collect);
  void LoadBuildOrder(std::vector<std::string>& messages);
  void LoadTemplates(std::vector<Pending>& pending, std::vector<std::string>& messages);
  void LoadAssets(std::vector<Pending>& pending, std::vector<std::string>& messages);
  void ListSprites(std::vector<std::string>& messages);
  // Reads every JSON file of `subfolder` whose top level is an object with no other keys than
  // `keys`; `read` checks the rest and answers whether the file joins `pending`.
  template <class Read>
  void ReadFolder(std::string_view subfolder, std::initializer_list<std::string_view> keys,
                  std::vector<Pending>& pending, std::vector<std::string>& messages, Read read);
  std::string Display(const std::filesystem::path& path) const;

  std::filesystem::path folder_;
  const ClassRegistry* registry_;
  std::vector<std::string> buildOrder_;
  std::set<std::string, std::less<>> sprites_;
  std::map<std::string, std::unique_ptr<TemplateObject>, std::less<>> templates_;
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
};

}  // namespace engine
