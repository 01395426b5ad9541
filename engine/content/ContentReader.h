#pragma once
// Reads content JSON against the reflection tables, reporting every fault with its file and place.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/JsonLocation.h"
#include "engine/scene/ObjectTree.h"

namespace engine {

class ClassInfo;
class ContentLibrary;
class DataAsset;
struct FieldInfo;

/// Reads one content file. Faults do not stop the reading: each is added to the shared message list as
/// `FILE: POINTER: what is wrong` and the reading goes on, so one pass finds them all. Names of
/// templates and assets are looked up in the library, classes in its registry. Files that a scene or
/// template places (`{ "place": "levels/Level01.json", ... }` among its objects) are read into the
/// same tree, each by a reader of its own, so that their faults name them.
class ContentReader {
 public:
  /// Deepest nesting of children accepted, placed files included; deeper trees are reported rather
  /// than risking the stack.
  static constexpr int kMaxDepth = 64;
  /// Most copies of placed files in one tree: files placing each other a few times over would
  /// otherwise grow a small folder into millions of objects.
  static constexpr std::size_t kMaxCopies = 4096;

  /// The parsed file at `path`, named `file` in messages; nullopt (and a message, with the line and
  /// column for malformed JSON) when it cannot be read or parsed.
  static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& path, const std::string& file,
                                                 std::vector<std::string>& messages);

  /// A reader of the file named `file`; its faults are appended to `messages`.
  ContentReader(std::string file, const ContentLibrary& library, std::vector<std::string>& messages);

  /// Reads a scene document, `{ "objects": [ ... ] }`.
  ObjectTree ReadScene(const nlohmann::json& document);
  /// Reads the single root object of a template, found at "/object".
  ObjectTree ReadTemplateObject(const nlohmann::json& object);
  /// Reads a file made to be placed, `{ "object": OBJECT }`, on its own.
  ObjectTree ReadPlacedFile(const nlohmann::json& document);
  /// Sets the fields of a data asset from the object at "/fields".
  void ReadAssetFields(DataAsset& asset, const nlohmann::json& fields);

  /// True when `value` is a JSON object (a fault otherwise); every key outside `allowed` is a fault.
  bool CheckObject(const nlohmann::json& value, const JsonLocation& where,
                   std::initializer_list<std::string_view> allowed);
  /// The member `key` of the JSON object `object`, or null; a missing required member is a fault.
  const nlohmann::json* Member(const nlohmann::json& object, std::string_view key, const JsonLocation& where,
                               bool required);
  /// The string member `key`, or null; a fault when it is not a string, or missing and required.
  const std::string* StringMember(const nlohmann::json& object, std::string_view key,
                                  const JsonLocation& where, bool required);
  /// `text` quoted and escaped as JSON, so that a message quoting it stays on one line.
  static std::string Quote(std::string_view text);
  /// Adds a fault at `where`.
  void Fault(const JsonLocation& where, std::string_view what);
  /// Faults this reader has added.
  std::size_t Faults() const { return faults_; }
  /// The file name used in messages.
  const std::string& File() const { return file_; }

 private:
  struct Placing;

  void ReadStructure(const nlohmann::json& value, const JsonLocation& where, std::size_t parent,
                     ObjectTree& tree, int depth);
  void ReadSettings(const nlohmann::json& value, const JsonLocation& where, ObjectTree& tree,
                    std::size_t& next, int depth);
  const nlohmann::json* Children(const nlohmann::json& object, int depth) const;
  void ReadPlacement(const nlohmann::json& value, const JsonLocation& where, std::size_t parent,
                     ObjectTree& tree, int depth);
  const nlohmann::json* PlacedObject(const std::string& place, const JsonLocation& where, std::string& file);
  void ReadOverrides(const nlohmann::json& overrides, const JsonLocation& where, std::size_t placed,
                     ObjectTree& tree);
  const nlohmann::json* ObjectMember(const nlohmann::json& document);
  void BoolMember(const nlohmann::json& object, std::string_view key, const JsonLocation& where, bool& out);
  // Name, tag and active flag, which objects and placements share.
  void ReadIdentity(const nlohmann::json& value, const JsonLocation& where, ObjectTree::ObjectDesc& desc,
                    bool nameRequired);
  std::optional<Vector3> VectorMember(const nlohmann::json& object, std::string_view key,
                                      const JsonLocation& where);
  void ReadComponentClass(const nlohmann::json& value, const JsonLocation& where,
                          ObjectTree::ComponentDesc& desc);
  void ReadFields(const ClassInfo& cls, const nlohmann::json& fields, const JsonLocation& where,
                  const ObjectTree* tree, std::vector<ObjectTree::Setting>& values,
                  std::vector<ObjectTree::Setting>& references);
  void ReadEvents(const ClassInfo& cls, const nlohmann::json& events, const JsonLocation& where,
                  const ObjectTree& tree, std::vector<ObjectTree::Binding>& bindings);
  bool ReadSetting(const FieldInfo& field, const nlohmann::json& value, const JsonLocation& where,
                   const ObjectTree* tree, ObjectTree::Setting& setting);
  bool ReadScalar(ValueKind kind, const ClassInfo* refClass, const nlohmann::json& value,
                  const JsonLocation& where, const ObjectTree* tree, Value& out, ObjectTree::Ref& ref);
  bool ReadVector(const nlohmann::json& value, const JsonLocation& where, Vector3& out);
  // A sprite name must name a sprite of the library, or be empty.
  bool CheckSprite(const Value& name, const JsonLocation& where);
  bool ReadFloat(const nlohmann::json& value, const JsonLocation& where, float& out);
  bool FindComponent(std::string_view reference, const ClassInfo* fieldClass, bool classRequired,
                     const JsonLocation& where, const ObjectTree& tree, ObjectTree::Ref& ref,
                     std::size_t scope);
  void WrongType(const nlohmann::json& value, const JsonLocation& where, std::string_view expected);
  const std::vector<const FieldInfo*>& FieldsOf(const ClassInfo& cls);

  std::string file_;
  const ContentLibrary& library_;
  std::vector<std::string>& messages_;
  std::size_t faults_ = 0;
  std::unordered_map<const ClassInfo*, std::vector<const FieldInfo*>> fieldsByClass_;
  // Where this file's objects sit in the tree: the source index of its objects, its root object
  // (kNone: the tree's roots), and its objects in the order the first pass met them.
  std::size_t source_ = 0;
  std::size_t scope_ = ObjectTree::kNone;
  std::vector<std::size_t> visited_;
  // Shared by the readers of one tree and the files it places.
  std::shared_ptr<Placing> placing_;
};

}  // namespace engine
