/*
 * Loads a content folder in two rounds, so that templates and assets may refer to one another
 * whatever the order of their files. The first round registers names and unfilled instances; the
 * second fills them through a ContentReader, which looks names up in this same half-loaded
 * library. Sprites are listed before both, because field values are checked against them. Faults
 * pile up in one list of messages instead of ending the load at the first, and the constructor
 * throws that list or hands it to Validate. A load checks scene files for existence, while
 * Validate also builds them and the level files into throwaway objects.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/Scene.h"
#include "engine/content/SceneFileLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// A template or asset file between its first reading (its name) and its second (its contents), which
// may refer to templates and assets of files read later.
struct ContentLibrary::Pending {
  // The path in its display form, as it stands at the start of this file's messages.
  std::string file;
  json document;
  // Points at the object that templates_ owns; set when LoadTemplates accepts the file, and left
  // null for an asset file. The same goes for the asset pointer and assets_.
  TemplateObject* templateObject = nullptr;
  DataAsset* asset = nullptr;
};

namespace {

// The .json files directly in `folder`, sorted so that messages come in a stable order; none when
// the folder does not exist. A .json entry that is no regular file (a FIFO, a device, a folder) is a
// fault: reading one might never end.
std::vector<fs::path> JsonFiles(const fs::path& folder, const std::string& shown,
                                std::vector<std::string>& messages) {
  std::vector<fs::path> files;
  std::vector<fs::path> special;
  std::error_code error;
  // The error code is left unread here, so a folder that is absent counts as empty and not as a
  // fault.
  if (!fs::is_directory(folder, error)) return files;
  // The increment that takes an error code ends the loop on a failure instead of throwing. Files
  // found up to then are still returned and read, so their faults show up beside the listing
  // fault.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".json") continue;
    // A code of its own for this entry: a failed look puts the entry among the special ones and
    // leaves the listing going. Links are followed, so a link to a regular file is read, while a
    // link to nothing is reported.
    std::error_code kind;
    (it->is_regular_file(kind) ? files : special).push_back(it->path());
  }
  if (error) messages.push_back(shown + ": /: cannot list the folder: " + error.message());
  std::sort(special.begin(), special.end());
  for (const fs::path& path : special) {
    messages.push_back(path.lexically_normal().generic_string() + ": /: not a regular file");
  }
  // The order also settles which file keeps a name used twice: with a.json and b.json both naming
  // "Coin", a.json registers it and b.json gets the fault.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// The library can be neither copied nor moved; this works because the returned temporary is built
// directly in the caller's variable.
ContentLibrary ContentLibrary::Load(const fs::path& folder, const ClassRegistry& registry) {
  return ContentLibrary(folder, registry, nullptr);
}

// The steps depend on their order: sprites and both sets of names have to be in place before the
// second round reads contents. A file that shows a fault in one step is left out of the later
// ones, which therefore work on complete data.
ContentLibrary::ContentLibrary(const fs::path& folder, const ClassRegistry& registry,
                               std::vector<std::string>* collect)
    : folder_(folder), registry_(&registry) {
  std::vector<std::string> messages;
  LoadBuildOrder(messages);
  ListSprites(messages);
  // These two lists stop growing before the second round starts, because readAssets and
  // readTemplates keep pointers to their elements.
  std::vector<Pending> templates;
  std::vector<Pending> assets;
  LoadTemplates(templates, messages);
  LoadAssets(assets, messages);

  // Every name is known now; the contents may refer to any of them.
  std::vector<const Pending*> readAssets;
  for (const Pending& p : assets) {
    // A new reader for each file, so that Faults() counts this file alone although the message
    // list is shared.
    ContentReader reader(p.file, *this, messages);
    // An asset without "fields" is valid and keeps the values it was created with.
    if (const auto fields = p.document.find("fields"); fields != p.document.end()) {
      reader.ReadAssetFields(*p.asset, *fields);
    }
    if (reader.Faults() == 0) readAssets.push_back(&p);
  }
  std::vector<const Pending*> readTemplates;
  for (const Pending& p : templates) {
    ContentReader reader(p.file, *this, messages);
    // at() cannot throw here, since LoadTemplates accepted the file only with an "object" member.
    ObjectTree tree = reader.ReadTemplateObject(p.document.at("object"));
    if (reader.Faults() == 0) {
      // Fills the object that was registered in the first round. Fields read earlier already point
      // to it, so the tree has to go into that object and not into a new one.
      p.templateObject->SetTree(std::move(tree));
      readTemplates.push_back(&p);
    }
  }

  // Checks that classes make of their own fields, once every field and reference is in place.
  std::vector<std::string> problems;
  for (const Pending* p : readAssets) {
    // Emptied for each asset, so that the file name added below goes with this asset's problems
    // alone.
    problems.clear();
    p->asset->CheckContent(problems);
    for (const std::string& problem : problems) messages.push_back(p->file + ": " + problem);
  }
  for (const Pending* p : readTemplates) {
    // An exception from one template becomes a message, and the remaining templates are still
    // built and reported.
    try {
      p->templateObject->Build(&messages);
    } catch (const std::exception& e) {
      messages.push_back(p->file + ": /object: cannot be built: " + e.what());
    }
  }

  // With a list to collect into, construction succeeds even when there are faults, and Validate
  // goes on with whatever could be loaded.
  if (collect != nullptr) {
    collect->insert(collect->end(), messages.begin(), messages.end());
  } else if (!messages.empty()) {
    throw ContentError(std::move(messages));
  }
}

ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::ListSprites(std::vector<std::string>& messages) {
  const fs::path folder = folder_ / "sprites";
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".png" || !it->is_regular_file(error)) continue;
    // For sprites/icons/coin.png this gives icons/coin.png and then icons/coin. Only the last
    // extension goes, so coin.2x.png is stored as coin.2x.
    fs::path name = it->path().lexically_relative(folder);
    name.replace_extension();
    sprites_.insert(name.generic_string());
  }
  if (error) messages.push_back(Display(folder) + ": /: cannot list the folder: " + error.message());
}

fs::path ContentLibrary::SpritePath(std::string_view name) const {
  // The ending is appended as text; replacing the extension would turn the name coin.2x into
  // coin.png.
  return folder_ / "sprites" / (std::string(name) + ".png");
}

std::string ContentLibrary::Display(const fs::path& path) const {
  // Works on the text alone, so it also serves files that do not exist.
  // ContentReader::PlacedObject spells its names in the same way, which lets UniqueMessages
  // recognise a fault met through both as one message.
  return path.lexically_normal().generic_string();
}

// A faulty entry is reported and left out of buildOrder_, and the check goes on with the next one.
// A missing build.json is itself a fault, reported by ParseFile.
void ContentLibrary::LoadBuildOrder(std::vector<std::string>& messages) {
  const fs::path path = folder_ / "build.json";
  const std::string file = Display(path);
  const auto document = ContentReader::ParseFile(path, file, messages);
  if (!document) return;
  ContentReader reader(file, *this, messages);
  const JsonLocation root;
  if (!reader.CheckObject(*document, root, {"scenes"})) return;
  const json* scenes = reader.Member(*document, "scenes", root, true);
  if (scenes == nullptr) return;
  const JsonLocation at(root, "scenes");
  if (!scenes->is_array() || scenes->empty()) {
    reader.Fault(at, "expected an array of scene names, the start-up scene first");
    return;
  }
  // Holds names whose file is missing as well, which buildOrder_ does not. A name listed twice
  // without a file is thus reported once as missing and then as a repeat.
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const JsonLocation sceneAt(at, i);
    const json& entry = (*scenes)[i];
    if (!entry.is_string()) {
      reader.Fault(sceneAt, "expected a scene name");
      continue;
    }
    const std::string& name = entry.get_ref<const std::string&>();
    // The name becomes a file name under scenes/; it must not lead anywhere else.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
      reader.Fault(sceneAt, "scene name " + ContentReader::Quote(name) + " cannot be a file name");
    } else if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      reader.Fault(sceneAt, "scene " + ContentReader::Quote(name) + " is listed twice");
    } else if (std::error_code error; !fs::is_regular_file(ScenePath(name), error)) {
      seen.push_back(name);
      reader.Fault(sceneAt, (fs::exists(ScenePath(name), error) ? "scene file is not a regular file: "
                                                                 : "no scene file ") +
                                Display(ScenePath(name)));
    } else {
      seen.push_back(name);
      buildOrder_.push_back(name);
    }
  }
}

// The first round for one folder. A file that cannot be parsed, has the wrong top level or is
// turned down by the callback has its messages recorded and is skipped, and the loop goes on.
template <class Read>
void ContentLibrary::ReadFolder(std::string_view subfolder, std::initializer_list<std::string_view> keys,
                                std::vector<Pending>& pending, std::vector<std::string>& messages,
                                Read read) {
  const fs::path folder = folder_ / subfolder;
  for (const fs::path& path : JsonFiles(folder, Display(folder), messages)) {
    Pending p{Display(path), {}, nullptr, nullptr};
    auto document = ContentReader::ParseFile(path, p.file, messages);
    if (!document) continue;
    ContentReader reader(p.file, *this, messages);
    if (!reader.CheckObject(*document, JsonLocation(), keys)) continue;
    if (read(p, *document, reader)) {
      // Moved after the callback has returned, because the callback works with pointers to strings
      // inside the document.
      p.document = std::move(*document);
      pending.push_back(std::move(p));
    }
  }
}

// Registers templates under the name written in the file, not under the file's own name, and
// without a tree. That "object" is present is checked here; what it holds is read in the second
// round.
void ContentLibrary::LoadTemplates(std::vector<Pending>& pending, std::vector<std::string>& messages) {
  ReadFolder("templates", {"name", "object"}, pending, messages,
             [this](Pending& p, json& document, ContentReader& reader) {
               const JsonLocation root;
               // Both members are fetched before either is tested, so a file lacking both gets
               // both messages.
               const std::string* name = reader.StringMember(document, "name", root, true);
               const json* object = reader.Member(document, "object", root, true);
               if (name == nullptr || object == nullptr) return false;
               if (name->empty()) {
                 reader.Fault(JsonLocation(root, "name"), "empty name");
                 return false;
               }
               if (const TemplateObject* other = FindTemplate(*name)) {
                 reader.Fault(
                     JsonLocation(root, "name"),
                     "another template is named " + ContentReader::Quote(*name) + " (" + other->File() + ")");
                 return false;
               }
               auto made = std::make_unique<TemplateObject>(*name, p.file);
               // Taken before ownership moves into the map; moving the unique_ptr leaves the
               // object where it is, so the pointer stays good.
               p.templateObject = made.get();
               templates_.emplace(*name, std::move(made));
               return true;
             });
}

// The instance is made after the class and the name have passed, so a file turned down here leaves
// nothing behind in assets_.
void ContentLibrary::LoadAssets(std::vector<Pending>& pending, std::vector<std::string>& messages) {
  ReadFolder(
      "assets", {"class", "name", "fields"}, pending, messages,
      [this](Pending& p, json& document, ContentReader& reader) {
        const JsonLocation root;
        const std::string* className = reader.StringMember(document, "class", root, true);
        const std::string* name = reader.StringMember(document, "name", root, true);
        if (className == nullptr || name == nullptr) return false;
        const JsonLocation classAt(root, "class");
        const ClassInfo* cls = registry_->Find(*className);
        if (cls == nullptr) {
          reader.Fault(classAt, "unknown class " + ContentReader::Quote(*className));
          return false;
        }
        if (!cls->IsA(DataAsset::StaticClass())) {
          reader.Fault(classAt, ContentReader::Quote(*className) + " is not a data asset class");
          return false;
        }
        if (name->empty()) {
          reader.Fault(JsonLocation(root, "name"), "empty name");
          return false;
        }
        if (FindAsset(*name) != nullptr) {
          reader.Fault(JsonLocation(root, "name"), "another asset is named " + ContentReader::Quote(*name));
          return false;
        }
        std::unique_ptr<Reflected> instance = cls->Create();
        // A dynamic_cast of null gives null, so this one test also covers a Create that returned
        // nothing.
        if (dynamic_cast<DataAsset*>(instance.get()) == nullptr) {
          reader.Fault(classAt, ContentReader::Quote(*className) + " is abstract and cannot be created");
          return false;
        }
        // The test above has proved the type, which makes the static_cast valid. Ownership passes
        // from one pointer to the other within this expression.
        std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(instance.release()));
        asset->SetAssetName(*name);
        p.asset = asset.get();
        assets_.emplace(*name, std::move(asset));
        return true;
      });
}

// Goes on with a partly loaded library. A template or asset turned down in the first round is then
// unknown to the scenes, so a scene naming it adds a fault of its own.
std::vector<std::string> ContentLibrary::Validate(const fs::path& folder, const ClassRegistry& registry) {
  std::vector<std::string> messages;
  const ContentLibrary library(folder, registry, &messages);
  const fs::path scenes = folder / "scenes";
  for (const fs::path& path : JsonFiles(scenes, library.Display(scenes), messages)) {
    // A scene that never runs: making its objects runs no callback, and it is thrown away whole.
    Scene scene(path.stem().string(), -1);
    SceneFileLoader loader(path, library);
    try {
      // Each call does a part of the loading and answers the progress so far; the loop runs the
      // parts one after another until it reaches 1.
      while (loader.Advance(scene) < 1.0f) {
      }
    } catch (const ContentError& e) {
      // These messages carry their file already and are added as they are. ContentError derives
      // from std::exception, so this handler has to stand before the general one.
      messages.insert(messages.end(), e.Messages().begin(), e.Messages().end());
    } catch (const std::exception& e) {
      messages.push_back(library.Display(path) + ": /: cannot be built: " + e.what());
    }
  }
  // Each level on its own as well, placed or not; a file the scenes placed repeats their messages.
  const fs::path levels = folder / "levels";
  for (const fs::path& path : JsonFiles(levels, library.Display(levels), messages)) {
    const std::string file = library.Display(path);
    const auto document = ContentReader::ParseFile(path, file, messages);
    if (!document) continue;
    ContentReader reader(file, library, messages);
    ObjectTree tree = reader.ReadPlacedFile(*document);
    if (reader.Faults() != 0) continue;
    // A local object that is not entered in templates_, so a level may share its name with a
    // template.
    TemplateObject level(path.stem().string(), file);
    level.SetTree(std::move(tree));
    try {
      level.Build(&messages);
    } catch (const std::exception& e) {
      messages.push_back(file + ": /object: cannot be built: " + e.what());
    }
  }
  return UniqueMessages(std::move(messages));
}

// The first round uses this to detect a repeated name, the second to resolve references. In the
// second round the template found may still lack its tree, which does no harm as the reader stores
// its address.
const TemplateObject* ContentLibrary::FindTemplate(std::string_view name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// Likewise usable before the asset's fields are set: the reader needs its address and its class.
const DataAsset* ContentLibrary::FindAsset(std::string_view name) const {
  const auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : it->second.get();
}

fs::path ContentLibrary::ScenePath(std::string_view name) const {
  return folder_ / "scenes" / (std::string(name) + ".json");
}

SceneSource ContentLibrary::SceneSourceFor(std::string_view name) const {
  // The cache is made once with the source and shared by the loaders it makes, while each load
  // gets a new loader. The closure holds this library by pointer.
  return [this, path = ScenePath(name), cache = std::make_shared<SceneFileLoader::ReadCache>()]()
             -> std::unique_ptr<SceneLoader> {
    return std::make_unique<SceneFileLoader>(path, *this, SceneFileLoader::kDefaultBatch, cache);
  };
}

void ContentLibrary::AddScenesTo(SceneManager& scenes) const {
  // The position in build.json becomes the order of adding, and each scene gets a source with its
  // own cache.
  for (const std::string& name : buildOrder_) scenes.Add(name, SceneSourceFor(name));
}

}  // namespace engine
