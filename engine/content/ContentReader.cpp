/*
 * Turns JSON files into object trees and asset fields, reporting faults with the file and the JSON
 * path. ParseFile yields a document or nothing; ReadStructure then lays out the objects, and
 * ReadSettings resolves fields and events against the laid-out tree. The list visited_ ties these
 * two walks together: the first appends to it and the second consumes it in step. A placed file is
 * read by a nested reader that writes into the same tree and shares the Placing record, which
 * detects cycles and limits copies. Reading goes on after a fault, so a result is fit for use only
 * when Faults() is 0.
 */
#include "engine/content/ContentReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/content/ContentLibrary.h"
#include "engine/reflect/DataAsset.h"
#include "engine/content/TemplateObject.h"

namespace engine {

using nlohmann::json;

namespace {

// What a wrong value looks like, in a few words.
std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string: {
      // The replace handler matters: with the default one, dump throws on a string that is not
      // valid UTF-8.
      std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
      // The 37 bytes kept include the opening quote, and the added ending closes it again, so a
      // long string is shown in 41 bytes.
      if (text.size() > 40) text = text.substr(0, 37) + "...\"";
      return "the string " + text;
    }
    default:
      // Numbers and booleans are short enough to be shown as they are, as in "expected a string,
      // found 3.5".
      return value.dump();
  }
}

// These two kinds name things inside the tree being read, which have no address yet, so they are
// kept as index pairs in Setting::refs. Templates and assets exist already and are stored as
// pointers in the value.
bool IsReferenceKind(ValueKind kind) { return kind == ValueKind::Object || kind == ValueKind::Component; }

// The words for what a value of `kind` must look like in a file.
std::string_view Expected(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
      return "true or false";
    case ValueKind::Int:
      return "an int";
    case ValueKind::Float:
      return "a number";
    case ValueKind::String:
      return "a string";
    case ValueKind::Vector:
      return "[x, y, z]";
    case ValueKind::Object:
      return "an object path or null";
    case ValueKind::Component:
      return "a component reference or null";
    case ValueKind::Template:
      return "a template name or null";
    case ValueKind::Asset:
      return "an asset name or null";
    default:
      return "nothing";
  }
}

// Line and column (from 1) of the byte at `offset`, counted from 1 as the parser reports it.
std::pair<std::size_t, std::size_t> LineAndColumn(const std::string& text, std::size_t offset) {
  const std::size_t end = std::min(offset == 0 ? 0 : offset - 1, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return {line, end - lineStart + 1};
}

// The parser's explanation without its own prefix and position, which the message gives already.
std::string ParseReason(const char* what) {
  const std::string_view text(what);
  // When the words are absent, the whole explanation is kept. Line breaks become spaces because a
  // message has to stay on one line.
  const std::size_t at = text.find("syntax error");
  std::string reason(at == std::string_view::npos ? text : text.substr(at));
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  return reason;
}

// Whether `text` names a file inside the content folder: a relative path of plain names.
bool IsContentPath(std::string_view text) {
  // The length is given because the set holds a NUL, which would otherwise end it. A NUL inside a
  // path would cut it short when it reaches the system.
  if (text.empty() || text.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  while (true) {
    const std::size_t slash = text.find('/');
    // Looks at one name at a time: "levels/Level01.json" passes, while "/a", "a//b" and "a/" each
    // yield an empty name and fail. Without a further slash, substr takes all that is left.
    const std::string_view name = text.substr(0, slash);
    if (name.empty() || name == "." || name == "..") return false;
    if (slash == std::string_view::npos) return true;
    text.remove_prefix(slash + 1);
  }
}

// Reads the whole file at `path` into `text`; the fault, or null. Only regular files are read: a FIFO
// or a device may never end, and opening a FIFO to read waits for a writer, so the file is opened
// without waiting and looked at before anything is read.
const char* ReadRegularFile(const std::filesystem::path& path, std::string& text) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A missing file passes this test and fails at open, so it is reported as one that cannot be
  // opened.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "not a regular file";
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open the file";
  // From here on a fault is noted instead of returned, so that the descriptor is closed in those
  // cases too.
  const char* fault = nullptr;
  struct stat opened {};
  // Looks at the descriptor, that is, at the file really opened, whatever the path has come to
  // name since.
  if (::fstat(fd, &opened) != 0) {
    fault = "cannot read the file";
  } else if (!S_ISREG(opened.st_mode)) {
    fault = "not a regular file";  // it was replaced since the look above
  } else {
    char buffer[1 << 16];
    while (true) {
      // Reads up to 64 KiB at a time and appends. A read interrupted by a signal (EINTR) is tried
      // again; another failure leaves a part of the file in the text, which the caller must not
      // use.
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0) {
        break;
      } else if (errno != EINTR) {
        fault = "cannot read the file";
        break;
      }
    }
  }
  ::close(fd);
  return fault;
}

// Builds a document as json::parse does, and notes each key that an object repeats, which the
// parser alone would take silently (the last value winning). Used through json::sax_parse.
class DocumentBuilder {
 public:
  // The document is built in place in the caller's value, and open_ holds pointers into it, so
  // that value must stay put during the parse.
  explicit DocumentBuilder(json& root) : root_(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(json::number_integer_t value) { return Put(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
  bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Put(value); }
  bool string(json::string_t& value) { return Put(std::move(value)); }
  bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))); }
  bool start_object(std::size_t /*elements*/) { return Start(json::object()); }
  bool start_array(std::size_t /*elements*/) { return Start(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& name) {
    Container& top = open_.back();
    // On a repeated key try_emplace leaves the existing member, and Place then overwrites its
    // value, so the last one wins as in the plain parser. The key and value pointers refer to the
    // map's own entry, which stays where it is as members are added.
    const auto [member, added] = top.value->get_ref<json::object_t&>().try_emplace(std::move(name));
    top.key = &member->first;
    top.member = &member->second;
    // Has to follow the assignment of top.key, from which PointerOfKey takes the last step of the
    // path.
    if (!added) repeated_.push_back(PointerOfKey());
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& e) {
    const auto* syntax = dynamic_cast<const json::parse_error*>(&e);
    // The parser also hands other errors to this callback, such as a number out of range; those
    // have no byte, and ErrorByte() stays empty. Returning false stops the parse.
    errorByte_ = syntax != nullptr ? std::optional<std::size_t>(syntax->byte) : std::nullopt;
    error_ = e.what();
    return false;
  }

  /// The parser's message when it failed.
  const std::string& Error() const { return error_; }
  /// Where the parser failed, when it says.
  std::optional<std::size_t> ErrorByte() const { return errorByte_; }
  /// The pointer of each repeated key, and the key.
  const std::vector<std::pair<std::string, std::string>>& Repeated() const { return repeated_; }

 private:
  struct Container {
    // Points to the value inside the document, not to a copy.
    json* value;
    const std::string* key = nullptr;  // objects: the member being read, and its value
    json* member = nullptr;
  };

  // The new value's place: the root, the end of the array being read, or the member just named.
  json* Place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Container& top = open_.back();
    if (top.value->is_array()) {
      // Growing the array may move its earlier elements. No open container is among them, because
      // this array is the innermost one, so the pointers in open_ stay good.
      top.value->push_back(std::move(value));
      return &top.value->back();
    }
    *top.member = std::move(value);
    return top.member;
  }
  bool Put(json value) {
    Place(std::move(value));
    return true;
  }
  bool Start(json empty) {
    // The empty container is placed first, and its address in the document is what gets pushed;
    // the values that follow are added to it there.
    open_.push_back({Place(std::move(empty))});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  // The pointer of the key just read; the open values are its ancestors, each the last-placed
  // value of the one before (arrays and objects keep their elements where they are while a later
  // element is being read).
  std::pair<std::string, std::string> PointerOfKey() const {
    // Reserved at full size because each location is made from a reference to the one before it,
    // and growth would move those.
    std::vector<JsonLocation> chain;
    chain.reserve(open_.size() + 1);
    chain.emplace_back();
    for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
      const Container& parent = open_[i];
      if (parent.value->is_array()) {
        // The element being read was appended when it was opened, so it is the last. In [1, {"a":
        // 1, "a": 2}] the array has size 2 at the second "a", which gives /1/a.
        chain.emplace_back(chain.back(), parent.value->size() - 1);
      } else {
        chain.emplace_back(chain.back(), std::string_view(*parent.key));
      }
    }
    const JsonLocation at(chain.back(), std::string_view(*open_.back().key));
    return {at.Pointer(), *open_.back().key};
  }

  json& root_;
  std::vector<Container> open_;
  std::vector<std::pair<std::string, std::string>> repeated_;
  std::string error_;
  std::optional<std::size_t> errorByte_;
};

// The presence of the key decides, whatever its value. Both walks ask this same question; if they
// differed, they would fall out of step.
bool IsPlacement(const json& value) { return value.is_object() && value.contains("place"); }

void SortByOrder(std::vector<ObjectTree::Setting>& settings) {
  // A list holds a field at most once, so orders do not tie and an unstable sort gives a definite
  // result.
  std::sort(settings.begin(), settings.end(),
            [](const ObjectTree::Setting& a, const ObjectTree::Setting& b) { return a.order < b.order; });
}

// Replaces the settings of the fields that `with` sets.
void Override(std::vector<ObjectTree::Setting>& settings, std::vector<ObjectTree::Setting>& with) {
  for (ObjectTree::Setting& s : with) {
    // With speed 3 from the placed file and speed 5 from the override, the 3 is removed and the 5
    // appended. Sorting afterwards puts it back at its place in declaration order.
    std::erase_if(settings, [&s](const ObjectTree::Setting& old) { return old.field == s.field; });
    settings.push_back(std::move(s));
  }
  SortByOrder(settings);
}

}  // namespace

// The files of one read: those being read, outermost first (a file met again among them is a cycle),
// and each placed file parsed once however often it is placed.
struct ContentReader::Placing {
  struct Document {
    // Kept apart from a file that failed to parse: a missing file is reported at each placement of
    // it, a broken one once.
    bool missing = false;
    // Owns the JSON that the object pointer below refers to. Entries of a std::map do not move
    // when others are added, so that pointer stays good for the whole read.
    std::optional<json> parsed;
    const json* object = nullptr;  // its "/object", when the file is sound so far
  };
  std::vector<std::string> chain;
  std::map<std::string, Document, std::less<>> documents;
  // Counts placements over the nested readers together, so that the limit holds for the read as a
  // whole.
  std::size_t copies = 0;
};

// An empty result comes with at least one message, so callers need test nothing else. A file
// holding just null is a document, not a failure. Being static, this adds to the messages but to
// no reader's fault count.
std::optional<json> ContentReader::ParseFile(const std::filesystem::path& path, const std::string& file,
                                             std::vector<std::string>& messages) {
  std::string text;
  if (const char* fault = ReadRegularFile(path, text)) {
    messages.push_back(file + ": /: " + fault);
    return std::nullopt;
  }
  json document;
  DocumentBuilder builder(document);
  if (!json::sax_parse(text, &builder)) {
    if (const auto byte = builder.ErrorByte()) {
      const auto [line, column] = LineAndColumn(text, *byte);
      messages.push_back(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": malformed JSON: " + ParseReason(builder.Error().c_str()));
    } else {
      // A number beyond the range of a double, for one, is no parse error and carries no position.
      messages.push_back(file + ": /: malformed JSON: " + ParseReason(builder.Error().c_str()));
    }
    return std::nullopt;
  }
  if (builder.Repeated().empty()) return document;
  // The parse itself succeeded here. The document is still withheld, since the earlier value of a
  // repeated key is already lost from it.
  for (const auto& [pointer, key] : builder.Repeated()) {
    messages.push_back(file + ": " + pointer + ": the key " + Quote(key) + " appears twice in its object");
  }
  return std::nullopt;
}

std::string ContentReader::Quote(std::string_view text) {
  // Dumping as a JSON string adds the quotes and escapes line breaks and inner quotes. Bytes that
  // are not valid UTF-8 are replaced instead of making dump throw.
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The messages are held by reference and shared between readers, so the list has to outlive them;
// the fault count belongs to this reader alone.
ContentReader::ContentReader(std::string file, const ContentLibrary& library,
                             std::vector<std::string>& messages)
    : file_(std::move(file)), library_(library), messages_(messages) {}

void ContentReader::Fault(const JsonLocation& where, std::string_view what) {
  std::string message = file_ + ": ";
  message += where.Pointer();
  message += ": ";
  message += what;
  // Keys come from the file and may hold anything; the message must stay one line.
  for (char& c : message) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  messages_.push_back(std::move(message));
  // Message and count go together. Code that adds messages by another way, such as ParseFile,
  // needs its caller to raise the count.
  ++faults_;
}

void ContentReader::WrongType(const json& value, const JsonLocation& where, std::string_view expected) {
  Fault(where, "expected " + std::string(expected) + ", found " + Describe(value));
}

// False means that the value is no object and cannot be read further. Unknown keys are faults too,
// but the answer stays true so that the known members are still checked in the same run.
bool ContentReader::CheckObject(const json& value, const JsonLocation& where,
                                std::initializer_list<std::string_view> allowed) {
  if (!value.is_object()) {
    WrongType(value, where, "an object");
    return false;
  }
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
      Fault(JsonLocation(where, it.key()), "unknown key " + Quote(it.key()));
    }
  }
  return true;
}

const json* ContentReader::Member(const json& object, std::string_view key, const JsonLocation& where,
                                  bool required) {
  const auto it = object.find(key);
  // A member whose value is null is present, and is returned as such; a null pointer stands for an
  // absent key. The result points into the document.
  if (it != object.end()) return &*it;
  if (required) Fault(JsonLocation(where, key), "missing");
  return nullptr;
}

// A null result has two causes: the key is absent, which is a fault if required, or the value is
// no string, which is a fault even when the key is optional.
const std::string* ContentReader::StringMember(const json& object, std::string_view key,
                                               const JsonLocation& where, bool required) {
  const json* member = Member(object, key, where, required);
  if (member == nullptr) return nullptr;
  if (!member->is_string()) {
    WrongType(*member, JsonLocation(where, key), "a string");
    return nullptr;
  }
  return &member->get_ref<const std::string&>();
}

// --- Objects
//
// Object trees are read in two passes over the same JSON: the first makes every object and learns
// the classes of its components, the second reads field values and event bindings, which may refer
// to objects anywhere in the file. Both passes visit the same values in the same order, so the n-th
// object visited is object n of the tree in both.

ObjectTree ContentReader::ReadScene(const json& document) {
  ObjectTree tree(file_, "/objects", true);
  const JsonLocation root;
  if (!CheckObject(document, root, {"objects"})) return tree;
  const json* objects = Member(document, "objects", root, true);
  if (objects == nullptr) return tree;
  const JsonLocation at(root, "objects");
  if (!objects->is_array()) {
    WrongType(*objects, at, "an array of objects");
    return tree;
  }
  // The roots are all laid out before settings are read, so a field in the first object may name
  // one in the last.
  for (std::size_t i = 0; i < objects->size(); ++i) {
    ReadStructure((*objects)[i], JsonLocation(at, i), ObjectTree::kNone, tree, 0);
  }
  // Runs on across the roots, since visited_ is one list for the whole file. Starting again at
  // each root would give settings to the wrong objects.
  std::size_t next = 0;
  for (std::size_t i = 0; i < objects->size(); ++i)
    ReadSettings((*objects)[i], JsonLocation(at, i), tree, next, 0);
  return tree;
}

// Takes the value of "object" and not the whole document, and puts "/object" in front of the paths
// in messages. A value of another type is reported by ReadStructure.
ObjectTree ContentReader::ReadTemplateObject(const json& object) {
  ObjectTree tree(file_, "/object", false);
  const JsonLocation root;
  const JsonLocation at(root, "object");
  ReadStructure(object, at, ObjectTree::kNone, tree, 0);
  std::size_t next = 0;
  ReadSettings(object, at, tree, next, 0);
  return tree;
}

const json* ContentReader::ObjectMember(const json& document) {
  const JsonLocation root;
  // A template's file names its template beside its object, so a scene may place a template too.
  if (!CheckObject(document, root, {"name", "object"})) return nullptr;
  return Member(document, "object", root, true);
}

// Without a usable "object" the tree comes back empty and the fault is on record, so a caller has
// to look at Faults() before building it.
ObjectTree ContentReader::ReadPlacedFile(const json& document) {
  if (const json* object = ObjectMember(document)) return ReadTemplateObject(*object);
  return ObjectTree(file_, "/object", false);
}

// Both walks get their children from here, so the skipping of malformed or too deep lists is the
// same in both. It reports nothing; ReadStructure does that.
const json* ContentReader::Children(const json& object, int depth) const {
  const auto it = object.find("children");
  if (it == object.end() || !it->is_array() || depth >= kMaxDepth) return nullptr;
  return &*it;
}

void ContentReader::BoolMember(const json& object, std::string_view key, const JsonLocation& where, bool& out) {
  const json* member = Member(object, key, where, false);
  if (member == nullptr) return;
  if (member->is_boolean()) {
    // The output is written for a proper boolean alone; an absent or malformed member leaves the
    // default that the caller put there.
    out = member->get<bool>();
  } else {
    WrongType(*member, JsonLocation(where, key), "true or false");
  }
}

void ContentReader::ReadIdentity(const json& value, const JsonLocation& where, ObjectTree::ObjectDesc& desc,
                                 bool nameRequired) {
  // A placement passes false for nameRequired: without "name", "tag" or "active", those of the
  // placed object stay as they are.
  if (const std::string* name = StringMember(value, "name", where, nameRequired)) {
    // Paths join names with '/' and component references end in ":Class": such a name could never
    // be found.
    if (name->empty()) {
      Fault(JsonLocation(where, "name"), "empty name");
    } else if (name->find_first_of("/:") != std::string::npos) {
      Fault(JsonLocation(where, "name"), "the name " + Quote(*name) + " holds '/' or ':'");
    }
    desc.name = *name;
  }
  if (const std::string* tag = StringMember(value, "tag", where, false)) desc.tag = *tag;
  BoolMember(value, "active", where, desc.active);
}

std::optional<Vector3> ContentReader::VectorMember(const json& object, std::string_view key,
                                                  const JsonLocation& where) {
  Vector3 v;
  const json* member = Member(object, key, where, false);
  // Absent and malformed both give an empty result, the second with a fault, and the caller keeps
  // the value it had.
  if (member == nullptr || !ReadVector(*member, JsonLocation(where, key), v)) return std::nullopt;
  return v;
}

void ContentReader::ReadStructure(const json& value, const JsonLocation& where, std::size_t parent,
                                  ObjectTree& tree, int depth) {
  if (IsPlacement(value)) {
    ReadPlacement(value, where, parent, tree, depth);
    return;
  }
  // Added before the value is checked, so even a number standing among the objects takes up an
  // index. ReadSettings uses up one entry for it as well, which keeps the two walks aligned.
  const std::size_t index = tree.Add({}, parent, source_);
  visited_.push_back(index);
  if (!CheckObject(value, where,
                   {"name", "tag", "active", "position", "rotation", "components", "children"})) {
    return;
  }
  {
    // A reference into the tree's storage: finished before any child is added.
    ObjectTree::ObjectDesc& desc = tree.At(index);
    ReadIdentity(value, where, desc, true);
    if (const auto position = VectorMember(value, "position", where)) desc.position = *position;
    if (const auto euler = VectorMember(value, "rotation", where)) desc.rotation = Quaternion::Euler(*euler);
    if (const json* components = Member(value, "components", where, false)) {
      const JsonLocation at(where, "components");
      if (components->is_array()) {
        // Sized by the file, faulty entries included, so that component i of the JSON is component
        // i of the tree. ReadSettings relies on this; an entry at fault keeps a null class.
        desc.components.resize(components->size());
        for (std::size_t i = 0; i < components->size(); ++i) {
          ReadComponentClass((*components)[i], JsonLocation(at, i), desc.components[i]);
        }
      } else {
        WrongType(*components, at, "an array of components");
      }
    }
  }
  // Reports the lists that Children leaves out silently; the descent itself follows below.
  if (const json* children = Member(value, "children", where, false)) {
    const JsonLocation at(where, "children");
    if (!children->is_array()) {
      WrongType(*children, at, "an array of objects");
    } else if (depth >= kMaxDepth) {
      // The root has depth 0. An object at depth kMaxDepth is still accepted, but a "children"
      // array on it is a fault, even an empty one.
      Fault(at, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
    }
  }
  if (const json* children = Children(value, depth)) {
    const JsonLocation at(where, "children");
    for (std::size_t i = 0; i < children->size(); ++i) {
      // Children are added after their parent and in file order, so a parent's index is lower than
      // those of its children.
      ReadStructure((*children)[i], JsonLocation(at, i), index, tree, depth + 1);
    }
  }
}

// --- Placements
//
// `{ "place": "levels/Level01.json", "name": ..., "tag": ..., "active": ..., "position": ...,
// "rotation": ..., "overrides": { "PATH:Class": { FIELD: VALUE, ... } } }` stands for the object of
// the placed file, read into this tree by a reader of that file, and then renamed, retagged, moved and
// given other field values as the placement says. It is one object of this file's passes.

void ContentReader::ReadPlacement(const json& value, const JsonLocation& where, std::size_t parent,
                                  ObjectTree& tree, int depth) {
  // The answer can be ignored, because IsPlacement has established that this is an object. The
  // call is made for its reports of unknown keys.
  CheckObject(value, where, {"place", "name", "tag", "active", "position", "rotation", "overrides"});
  if (!placing_) placing_ = std::make_shared<Placing>();
  // The outermost reader enters its own file, so a file that places itself is recognised as a
  // cycle. In a nested reader the chain is already filled.
  if (placing_->chain.empty()) placing_->chain.push_back(file_);
  std::string file;
  const json* object = nullptr;
  if (const std::string* place = StringMember(value, "place", where, true)) {
    object = PlacedObject(*place, JsonLocation(where, "place"), file);
  }
  // The next index to be given out, and so that of the placed root. This holds too when the placed
  // object is itself a placement, because that one begins in the same way.
  const std::size_t index = tree.Size();
  if (object == nullptr) {
    // Still one object, so that both passes stay in step; the second leaves it alone.
    tree.Add({}, parent, source_);
    visited_.push_back(ObjectTree::kNone);
  } else {
    // The nested reader has its own file name, visited_ list and fault count, and shares the tree,
    // the messages and the Placing record.
    ContentReader placed(file, library_, messages_);
    placed.placing_ = placing_;
    placed.source_ = tree.AddSource(file);
    // Paths in the placed file's fields and events are looked up with this object as their scope.
    placed.scope_ = index;
    const JsonLocation root;
    const JsonLocation at(root, "object");
    placing_->chain.push_back(file);
    placed.ReadStructure(*object, at, parent, tree, depth);
    std::size_t next = 0;
    // Both walks of the placed file end here, within the first walk of the placing file. Overrides
    // are read in the second walk of the placing file, so they come later and win, and those of an
    // outer file win over those of an inner one.
    placed.ReadSettings(*object, at, tree, next, depth);
    // A file counts as a cycle only while it is being read; after this, a sibling may place the
    // same file again.
    placing_->chain.pop_back();
    // Carried over, so that the outermost Faults() also covers what went wrong in placed files.
    faults_ += placed.faults_;
    // One entry for the whole placed tree. If object 0 has a placement that adds objects 1 to 4
    // and then a plain child, visited_ holds 0, 1, 5.
    visited_.push_back(index);
  }

  // Fetched after the placed tree has been added, because adding objects may move the storage that
  // this refers to.
  ObjectTree::ObjectDesc& desc = tree.At(index);
  ReadIdentity(value, where, desc, false);
  const std::optional<Vector3> position = VectorMember(value, "position", where);
  const std::optional<Vector3> euler = VectorMember(value, "rotation", where);
  if (position || euler) {
    // With a rotation alone the object keeps the position from its own file. With a position alone
    // the empty rotation is passed on as not given.
    tree.Move(index, position.value_or(desc.position),
              euler ? std::optional<Quaternion>(Quaternion::Euler(*euler)) : std::nullopt);
  }
}

const json* ContentReader::PlacedObject(const std::string& place, const JsonLocation& where, std::string& file) {
  // The file name is not set on this way out, and ReadPlacement does not use it when no object
  // comes back.
  if (!IsContentPath(place)) {
    Fault(where, "cannot place " + Quote(place) + ": not a path of a file inside the content folder");
    return nullptr;
  }
  const std::filesystem::path path = library_.Folder() / place;
  // Normalised like the names in the chain and the document map, since both are compared as text.
  file = path.lexically_normal().generic_string();
  const auto& chain = placing_->chain;
  if (const auto again = std::find(chain.begin(), chain.end(), file); again != chain.end()) {
    // With the chain scene, A, B and B placing A, the search stops at A and the message reads A ->
    // B -> A. The files before the repeated one are left out, as they are not part of the cycle.
    std::string cycle;
    for (auto it = again; it != chain.end(); ++it) cycle += *it + " -> ";
    Fault(where, "placement cycle: " + cycle + file);
    return nullptr;
  }
  // Files can multiply without a cycle: when each file places the next one twice, ten levels make
  // 2 + 4 + ... + 1024 = 2046 placements. The count goes up before the test, so kMaxCopies
  // placements are allowed and the next one is reported.
  if (++placing_->copies > kMaxCopies) {
    if (placing_->copies == kMaxCopies + 1) {
      Fault(where, "more than " + std::to_string(kMaxCopies) + " copies of placed files");
    } else {
      ++faults_;  // reported once already
    }
    return nullptr;
  }
  // Fresh at the first meeting with a file. Later placements take the stored outcome, and for a
  // broken file that is a null object without another message.
  auto [it, fresh] = placing_->documents.try_emplace(file);
  Placing::Document& document = it->second;
  if (fresh) {
    std::error_code error;
    // Looked at here and not left to ParseFile, so that the message can point to the placement
    // that names the file.
    document.missing = !std::filesystem::exists(path, error);
    if (!document.missing) {
      // Faults of the file itself are reported once, however often it is placed.
      document.parsed = ParseFile(path, file, messages_);
      if (!document.parsed) {
        // ParseFile is static and cannot count, so its failure is counted here.
        ++faults_;
      } else {
        // A reader under the placed file's name, so that faults in its top level are reported
        // against that file. Its count is then added to this one's.
        ContentReader reader(file, library_, messages_);
        document.object = reader.ObjectMember(*document.parsed);
        faults_ += reader.faults_;
      }
    }
  }
  if (document.missing) Fault(where, "no file " + file);
  return document.object;
}

void ContentReader::ReadOverrides(const json& overrides, const JsonLocation& where, std::size_t placed,
                                  ObjectTree& tree) {
  if (!overrides.is_object()) {
    WrongType(overrides, where, "an object");
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const JsonLocation at(where, it.key());
    ObjectTree::Ref target;
    // A target that is not found has its fault recorded, and the remaining overrides are still
    // checked. The search is scoped to the placed object.
    if (!FindComponent(it.key(), nullptr, true, at, tree, target, placed)) continue;
    if (!it->is_object()) {
      WrongType(*it, at, "an object of field values");
      continue;
    }
    // FindComponent answers only components that have a class, so desc.cls can be followed below.
    ObjectTree::ComponentDesc& desc = tree.At(target.object).components.at(target.component);
    // Read into lists of their own, because the merge has to tell the new settings from those of
    // the placed file.
    std::vector<ObjectTree::Setting> values;
    std::vector<ObjectTree::Setting> references;
    // Values are read here, in the placing file: its paths, its templates and assets.
    ReadFields(*desc.cls, *it, at, &tree, values, references);
    for (auto* settings : {&values, &references}) {
      for (ObjectTree::Setting& setting : *settings) {
        // Notes the placing file and the path of the override, since the value no longer comes
        // from the file that holds the component.
        setting.overriddenAt = file_ + ": " + JsonLocation(at, setting.field->name).Pointer();
      }
    }
    Override(desc.values, values);
    Override(desc.references, references);
  }
}

void ContentReader::ReadComponentClass(const json& value, const JsonLocation& where,
                                       ObjectTree::ComponentDesc& desc) {
  // On this and the other early ways out desc.cls stays null, which tells the second walk to pass
  // the component by.
  if (!CheckObject(value, where, {"class", "enabled", "fields", "events"})) return;
  BoolMember(value, "enabled", where, desc.enabled);
  // Wrong types are reported here because the second walk skips them without a word. This stands
  // before the class is looked at, so they come out even when the class is at fault.
  for (std::string_view key : {"fields", "events"}) {
    const json* member = Member(value, key, where, false);
    if (member != nullptr && !member->is_object()) WrongType(*member, JsonLocation(where, key), "an object");
  }
  const std::string* name = StringMember(value, "class", where, true);
  if (name == nullptr) return;
  const JsonLocation at(where, "class");
  const ClassInfo* cls = library_.Registry().Find(*name);
  if (cls == nullptr) {
    Fault(at, "unknown class " + Quote(*name));
  } else if (!cls->IsA(Component::StaticClass())) {
    // Known classes include data assets, which share the registry but cannot sit on an object.
    Fault(at, Quote(*name) + " is not a component class");
  } else if (!cls->CanCreate()) {
    Fault(at, Quote(*name) + " is abstract and cannot be created");
  } else {
    desc.cls = cls;  // only usable classes: the second pass reads the components that have one
  }
}

void ContentReader::ReadSettings(const json& value, const JsonLocation& where, ObjectTree& tree,
                                 std::size_t& next, int depth) {
  // Taken before anything else, since the first walk noted an entry for this value whatever it
  // was. Returning without it would shift the settings of the objects that follow.
  const std::size_t index = visited_.at(next++);
  if (!value.is_object()) return;
  if (IsPlacement(value)) {
    // The placed file's own values were read with it; what the placement changes is read here.
    if (const auto overrides = value.find("overrides"); overrides != value.end() && index != ObjectTree::kNone) {
      ReadOverrides(*overrides, JsonLocation(where, "overrides"), index, tree);
    }
    return;
  }
  if (const auto components = value.find("components"); components != value.end() && components->is_array()) {
    const JsonLocation at(where, "components");
    for (std::size_t i = 0; i < components->size(); ++i) {
      const json& component = (*components)[i];
      // The index is in range because ReadStructure sized the list by the same array.
      ObjectTree::ComponentDesc& desc = tree.At(index).components.at(i);
      // Without a class there are no fields or events to check against; the fault was recorded in
      // the first walk.
      if (desc.cls == nullptr) continue;
      const JsonLocation componentAt(at, i);
      if (const auto fields = component.find("fields"); fields != component.end() && fields->is_object()) {
        ReadFields(*desc.cls, *fields, JsonLocation(componentAt, "fields"), &tree, desc.values,
                   desc.references);
      }
      if (const auto events = component.find("events"); events != component.end() && events->is_object()) {
        ReadEvents(*desc.cls, *events, JsonLocation(componentAt, "events"), tree, desc.bindings);
      }
    }
  }
  if (const json* children = Children(value, depth)) {
    const JsonLocation at(where, "children");
    for (std::size_t i = 0; i < children->size(); ++i) {
      // Steps through the children with the same depth as ReadStructure, so that both stop at the
      // same level.
      ReadSettings((*children)[i], JsonLocation(at, i), tree, next, depth + 1);
    }
  }
}

// --- Fields

const std::vector<const FieldInfo*>& ContentReader::FieldsOf(const ClassInfo& cls) {
  auto it = fieldsByClass_.find(&cls);
  // Asked of the class once for each reader, however many components of that class the file holds.
  if (it == fieldsByClass_.end()) it = fieldsByClass_.emplace(&cls, cls.AllFields()).first;
  return it->second;
}

void ContentReader::ReadFields(const ClassInfo& cls, const json& fields, const JsonLocation& where,
                               const ObjectTree* tree, std::vector<ObjectTree::Setting>& values,
                               std::vector<ObjectTree::Setting>& references) {
  const std::vector<const FieldInfo*>& known = FieldsOf(cls);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const JsonLocation at(where, it.key());
    const auto found =
        std::find_if(known.begin(), known.end(), [&](const FieldInfo* f) { return f->name == it.key(); });
    if (found == known.end()) {
      Fault(at, cls.Name() + " has no field " + Quote(it.key()));
      continue;
    }
    ObjectTree::Setting setting;
    setting.field = *found;
    // The place in the class's field list. With the fields min, max, speed and a file that lists
    // speed first, the orders come in as 2, 0, 1, and sorting puts min and max before speed.
    setting.order = static_cast<std::size_t>(found - known.begin());
    // A value at fault is left out, and the other fields are still read. A null tree, as for
    // assets, makes references to objects a fault.
    if (!ReadSetting(**found, *it, at, tree, setting)) continue;
    (IsReferenceKind((*found)->ScalarKind()) ? references : values).push_back(std::move(setting));
  }
  // Files list fields in any order; setting them in declaration order keeps accessors that depend on
  // other fields (a value clamped to a range) independent of how the file was written.
  SortByOrder(values);
  SortByOrder(references);
}

bool ContentReader::ReadSetting(const FieldInfo& field, const json& value, const JsonLocation& where,
                                const ObjectTree* tree, ObjectTree::Setting& setting) {
  const ValueKind kind = field.ScalarKind();
  // For an array field ScalarKind gives the kind of its elements, so both ways can use ReadScalar.
  if (field.kind != ValueKind::Array) {
    ObjectTree::Ref ref;
    if (!ReadScalar(kind, field.refClass, value, where, tree, setting.value, ref)) return false;
    // A null reference is stored too, as an empty Ref, so a scalar reference field has exactly one
    // entry.
    if (IsReferenceKind(kind)) setting.refs.push_back(ref);
    return !field.namesSprite || CheckSprite(setting.value, where);
  }
  if (!value.is_array()) {
    WrongType(value, where, "an array");
    return false;
  }
  // Reading goes on after a bad element, so that one run reports them all. The list may then lack
  // elements, but the false answer keeps the caller from using it.
  bool ok = true;
  ValueArray items;
  for (std::size_t i = 0; i < value.size(); ++i) {
    Value item;
    ObjectTree::Ref ref;
    if (!ReadScalar(kind, field.refClass, value[i], JsonLocation(where, i), tree, item, ref)) {
      ok = false;
    } else if (IsReferenceKind(kind)) {
      // Nulls keep their place: ["A", null, "B"] gives three entries, the middle one empty.
      setting.refs.push_back(ref);
    } else {
      items.push_back(std::move(item));
    }
  }
  // For references this is an empty array, and the content is in refs; the value still says that
  // the field is an array.
  setting.value = Value(std::move(items));
  return ok;
}

bool ContentReader::CheckSprite(const Value& name, const JsonLocation& where) {
  const std::string* sprite = std::get_if<std::string>(&name.data);
  // Empty names pass, as do values that are no string. Other names have to be in the list that the
  // library made before it read any fields.
  if (sprite == nullptr || sprite->empty() || library_.HasSprite(*sprite)) return true;
  Fault(where, "no sprite " + Quote(*sprite) + " (sprites/" + *sprite + ".png)");
  return false;
}

bool ContentReader::ReadFloat(const json& value, const JsonLocation& where, float& out) {
  if (!value.is_number()) {
    WrongType(value, where, "a number");
    return false;
  }
  // Whole numbers are accepted as well. 1e39 is a valid double but lies above FLT_MAX, about
  // 3.4e38, and is reported; a tiny one such as 1e-60 becomes 0.
  const double number = value.get<double>();
  // Converting a double beyond the float range is undefined behaviour, not infinity.
  if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
    Fault(where, value.dump() + " is outside the float range");
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

bool ContentReader::ReadVector(const json& value, const JsonLocation& where, Vector3& out) {
  // A wrong length is reported as a wrong type. After a failure the output may be partly written,
  // and the callers discard it.
  if (!value.is_array() || value.size() != 3) {
    WrongType(value, where, "[x, y, z]");
    return false;
  }
  bool ok = ReadFloat(value[0], JsonLocation(where, std::size_t{0}), out.x);
  // ReadFloat stands before ok in the condition so that it runs even after a failure; the other
  // way round, a second bad coordinate would go unreported.
  ok = ReadFloat(value[1], JsonLocation(where, std::size_t{1}), out.y) && ok;
  ok = ReadFloat(value[2], JsonLocation(where, std::size_t{2}), out.z) && ok;
  return ok;
}

// Within the switch, break means a value of the wrong type, reported once at the end, while return
// false means that a more exact fault is already recorded. References go to ref and other kinds to
// out.
bool ContentReader::ReadScalar(ValueKind kind, const ClassInfo* refClass, const json& value,
                               const JsonLocation& where, const ObjectTree* tree, Value& out,
                               ObjectTree::Ref& ref) {
  switch (kind) {
    case ValueKind::Bool:
      if (!value.is_boolean()) break;
      out = Value(value.get<bool>());
      return true;
    case ValueKind::Int: {
      // The form in the file counts: 3 passes, but 3.0 was parsed as a floating-point number and
      // is refused.
      if (!value.is_number_integer()) break;
      constexpr auto low = std::numeric_limits<std::int32_t>::min();
      constexpr auto high = std::numeric_limits<std::int32_t>::max();
      // The parser stores non-negative numbers as unsigned, and those are compared as such. Read
      // as signed, 18446744073709551615 would become -1 and seem to fit.
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                            : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
      if (!fits) {
        Fault(where, value.dump() + " is outside the int range");
        return false;
      }
      out = Value(static_cast<std::int32_t>(value.get<std::int64_t>()));
      return true;
    }
    case ValueKind::Float: {
      float number = 0.0f;
      if (!ReadFloat(value, where, number)) return false;
      out = Value(number);
      return true;
    }
    case ValueKind::String:
      if (!value.is_string()) break;
      out = Value(value.get<std::string>());
      return true;
    case ValueKind::Vector: {
      Vector3 v;
      if (!ReadVector(value, where, v)) return false;
      out = Value(v);
      return true;
    }
    case ValueKind::Object:
    case ValueKind::Component: {
      if (!value.is_null() && !value.is_string()) break;
      // ReadAssetFields passes a null tree. The test comes before the one for null, so an asset
      // cannot set such a field even to null.
      if (tree == nullptr) {
        Fault(where, "data assets cannot refer to scene objects or components");
        return false;
      }
      // Cleared first, so that null leaves an empty reference behind and not an earlier one.
      ref = {};
      if (value.is_null()) return true;
      const std::string& text = value.get_ref<const std::string&>();
      if (kind == ValueKind::Component) return FindComponent(text, refClass, false, where, *tree, ref, scope_);
      ref.object = tree->Find(text, scope_);
      if (ref.object == ObjectTree::kNone) {
        Fault(where, "no object at path " + Quote(text));
        return false;
      }
      return true;
    }
    case ValueKind::Template: {
      if (value.is_null()) {
        // The cast chooses the template alternative of Value, so a null still has the kind of the
        // field. The asset case does the same.
        out = Value(static_cast<const TemplateObject*>(nullptr));
        return true;
      }
      if (!value.is_string()) break;
      const TemplateObject* found = library_.FindTemplate(value.get_ref<const std::string&>());
      if (found == nullptr) {
        Fault(where, "unknown template " + Quote(value.get_ref<const std::string&>()));
        return false;
      }
      out = Value(found);
      return true;
    }
    case ValueKind::Asset: {
      if (value.is_null()) {
        out = Value(static_cast<const DataAsset*>(nullptr));
        return true;
      }
      if (!value.is_string()) break;
      const std::string& name = value.get_ref<const std::string&>();
      const DataAsset* found = library_.FindAsset(name);
      if (found == nullptr) {
        Fault(where, "unknown asset " + Quote(name));
        return false;
      }
      // Derived classes pass, and without a refClass an asset of whatever class does.
      if (refClass != nullptr && !found->GetClass().IsA(*refClass)) {
        Fault(where,
              "asset " + Quote(name) + " is a " + found->GetClass().Name() + ", not a " + refClass->Name());
        return false;
      }
      out = Value(found);
      return true;
    }
    default:
      Fault(where, "fields of this kind cannot be set from files");
      return false;
  }
  WrongType(value, where, Expected(kind));
  return false;
}

bool ContentReader::FindComponent(std::string_view reference, const ClassInfo* fieldClass, bool classRequired,
                                  const JsonLocation& where, const ObjectTree& tree, ObjectTree::Ref& ref,
                                  std::size_t scope) {
  // Object names in references cannot hold ':', so the last one always starts the class name.
  const std::size_t colon = reference.rfind(':');
  // "Gate/Door:Mover" splits into the path "Gate/Door" and the class "Mover". Without a colon,
  // substr keeps the whole text as the path.
  const std::string_view path = reference.substr(0, colon);
  const std::string_view className =
      colon == std::string_view::npos ? std::string_view{} : reference.substr(colon + 1);
  if (className.empty() && classRequired) {
    Fault(where, "expected \"PATH:Class\", found " + Quote(reference));
    return false;
  }
  // A class named in the reference takes over from the field's own class for the search. With
  // neither, nothing can match, and the last fault below reports it.
  const ClassInfo* wanted = fieldClass;
  if (!className.empty()) {
    wanted = library_.Registry().Find(className);
    if (wanted == nullptr) {
      Fault(where, "unknown class " + Quote(className));
      return false;
    }
  }
  const std::size_t object = tree.Find(path, scope);
  if (object == ObjectTree::kNone) {
    Fault(where, "no object at path " + Quote(path));
    return false;
  }
  const auto& components = tree.At(object).components;
  // The first match in file order is taken, so with two components of one class a reference
  // reaches the first. Derived classes match as well.
  for (std::size_t i = 0; i < components.size(); ++i) {
    const ClassInfo* cls = components[i].cls;
    if (cls == nullptr || wanted == nullptr || !cls->IsA(*wanted)) continue;
    // Can be true only when the reference names a class of its own; otherwise the component was
    // matched against the field's class already.
    if (fieldClass != nullptr && !cls->IsA(*fieldClass)) {
      Fault(where, Quote(reference) + " is a " + cls->Name() + ", not a " + fieldClass->Name());
      return false;
    }
    ref = {object, i};
    return true;
  }
  Fault(where, "no " + (wanted != nullptr ? wanted->Name() : std::string("matching")) + " component on " +
                   Quote(path));
  return false;
}

// --- Events

void ContentReader::ReadEvents(const ClassInfo& cls, const json& events, const JsonLocation& where,
                               const ObjectTree& tree, std::vector<ObjectTree::Binding>& bindings) {
  // Bindings are independent of one another: one with a fault is left out, and the rest are still
  // read.
  for (auto it = events.begin(); it != events.end(); ++it) {
    const JsonLocation eventAt(where, it.key());
    const EventInfo* event = cls.FindEvent(it.key());
    if (event == nullptr) {
      Fault(eventAt, cls.Name() + " has no event " + Quote(it.key()));
      continue;
    }
    if (!it->is_array()) {
      WrongType(*it, eventAt, "an array of bindings");
      continue;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& entry = (*it)[i];
      const JsonLocation at(eventAt, i);
      if (!CheckObject(entry, at, {"target", "operation", "argument"})) continue;
      // Both members are fetched before either is judged, so a binding that lacks both gets both
      // messages.
      const std::string* target = StringMember(entry, "target", at, true);
      const std::string* operation = StringMember(entry, "operation", at, true);
      ObjectTree::Binding binding;
      binding.event = event;
      // The target has to be resolved first, because the operation is looked up in its class.
      if (target == nullptr ||
          !FindComponent(*target, nullptr, true, JsonLocation(at, "target"), tree, binding.target, scope_)) {
        continue;
      }
      if (operation == nullptr) continue;
      // The class of the component found, which may be derived from the one named in the
      // reference, so operations that the derived class adds can be bound too.
      const ClassInfo& targetClass = *tree.At(binding.target.object).components[binding.target.component].cls;
      binding.operation = targetClass.FindOperation(*operation);
      if (binding.operation == nullptr) {
        Fault(JsonLocation(at, "operation"), targetClass.Name() + " has no operation " + Quote(*operation));
        continue;
      }
      // Without an argument the binding keeps its empty one, and no fault is recorded.
      if (const auto argument = entry.find("argument"); argument != entry.end()) {
        const JsonLocation argumentAt(at, "argument");
        if (binding.operation->argument == ValueKind::None) {
          Fault(argumentAt, "operation " + Quote(*operation) + " takes no argument");
          continue;
        }
        Value value;
        // No class is demanded of the argument. A component argument therefore has to name one, as
        // in "Gate:Mover", since there is no field class to search by. An object or component goes
        // to objectArgument and leaves the value empty.
        if (!ReadScalar(binding.operation->argument, nullptr, *argument, argumentAt, &tree, value,
                        binding.objectArgument)) {
          continue;
        }
        binding.argument = std::move(value);
      }
      bindings.push_back(std::move(binding));
    }
  }
}

// --- Assets

void ContentReader::ReadAssetFields(DataAsset& asset, const json& fields) {
  const JsonLocation root;
  const JsonLocation at(root, "fields");
  if (!fields.is_object()) {
    WrongType(fields, at, "an object");
    return;
  }
  std::vector<ObjectTree::Setting> values;
  std::vector<ObjectTree::Setting> references;  // stays empty: assets cannot hold scene references
  // The null tree is what makes ReadScalar refuse references to objects and components.
  ReadFields(asset.GetClass(), fields, at, nullptr, values, references);
  // Set at once, since the asset exists already, whereas settings of objects wait in the tree.
  // Values come in declaration order, and the good ones are set even when others were at fault.
  for (const ObjectTree::Setting& s : values) s.field->set(asset, s.value);
}

}  // namespace engine
