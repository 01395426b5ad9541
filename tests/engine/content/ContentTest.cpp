/*
 * Writes folders of JSON content to a temporary directory, validates or loads them, and runs the
 * result in a live engine. A test writes the valid folder or a few small files, often damages one,
 * and then either asks Validate for its messages or loads a library and adds its scenes to the
 * engine before Launch. The classes defined here give the JSON something to name: fields of each
 * reference kind, operations, and checks that go beyond field types. The registry has to know them
 * before any content is read, and the library must stay alive while scenes use its templates and
 * assets.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/reflect/DataAsset.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

// A price list, as game data assets are: read-only, checked beyond what its field types say.
class Catalogue : public DataAsset {
  ENGINE_CLASS(Catalogue)

  std::vector<std::int32_t> prices;

  // Reached once the fields themselves have been read. A problem starts with a JSON pointer
  // relative to the asset, and the library puts the file's path in front, giving
  // "assets/Prices.json: /fields/prices: must not be empty" below the folder.
  void CheckContent(std::vector<std::string>& problems) const override {
    if (prices.empty()) problems.push_back("/fields/prices: must not be empty");
  }
};

// The local static is built on the first call and the same object is returned from then on. The
// string given to Field is the key that JSON uses, so renaming it breaks content even where the
// C++ member keeps its name.
const ClassInfo& Catalogue::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Catalogue, DataAsset>("Catalogue").Field("prices", &Catalogue::prices);
  return info;
}

// A menu screen with a field of every reference kind and operations of several argument kinds.
class Menu : public Component {
  ENGINE_CLASS(Menu)

  std::int32_t level = 0;
  float volume = 0.0f;
  // References stay null when the JSON leaves them out, as the placed camp's playButton does. The
  // template and asset pointers below refer to objects held by the library, not to copies.
  Button* playButton = nullptr;
  SceneObject* panel = nullptr;
  const TemplateObject* enemy = nullptr;
  const Catalogue* catalogue = nullptr;
  std::string callName;  // scheduled by name on the first frame
  float callDelay = 0.0f;

  // These three are not registered as fields, so JSON cannot set them; they hold what the
  // operations and OnCreate observed, for the tests to read.
  SceneObject* selected = nullptr;
  int fired = 0;
  bool panelSetAtCreate = false;

  // The argument lands in the same member that JSON fills: a scene that leaves level out starts at
  // 0, and a click bound with the argument 3 makes it 3.
  void Play(std::int32_t chosen) { level = chosen; }
  void Select(SceneObject* object) { selected = object; }
  // Takes no argument, so it can be bound to a button without one and also be scheduled by its
  // name alone.
  void Fire() { ++fired; }

  void CheckContent(std::vector<std::string>& problems) const override {
    // Any int passes the field's type check, so the lower bound has to be checked here. The
    // pointer is relative to this component and the library maps it to where the value was
    // written: for a placed file that is its own components entry, but for an override it becomes
    // /objects/2/overrides/Camp:Menu/level in the scene.
    if (level < 0) problems.push_back("/fields/level: must not be negative");
  }

 protected:
  // Takes a snapshot during the callback. Looking at panel after the load could not show whether
  // the reference was set before OnCreate or after it.
  void OnCreate() override { panelSetAtCreate = panel != nullptr; }
  void OnFirstFrame() override {
    // The delay counts from the first frame, not from creation. An empty name means that nothing
    // is scheduled, which is what most of the content here relies on.
    if (!callName.empty()) ScheduleCallByName(callName, callDelay);
  }
};

const ClassInfo& Menu::StaticClass() {
  static const ClassInfo info = ClassBuilder<Menu, Component>("Menu")
                                    .Field("level", &Menu::level)
                                    .Field("volume", &Menu::volume)
                                    .Field("playButton", &Menu::playButton)
                                    .Field("panel", &Menu::panel)
                                    .Field("enemy", &Menu::enemy)
                                    .Field("catalogue", &Menu::catalogue)
                                    .Field("callName", &Menu::callName)
                                    .Field("callDelay", &Menu::callDelay)
                                    .Operation("Play", &Menu::Play)
                                    .Operation("Select", &Menu::Select)
                                    .Operation("Fire", &Menu::Fire);
  return info;
}

// Creates its template when it is created, as service objects that make their helpers do.
class Spawner : public Component {
  ENGINE_CLASS(Spawner)
  const TemplateObject* spawn = nullptr;

 protected:
  void OnCreate() override {
    // The new object is made while this one is still being created. If spawn is the template this
    // component came from, the calls nest copy within copy until Instantiate itself ends the
    // chain.
    if (spawn != nullptr) spawn->Instantiate(GetEngine());
  }
};

const ClassInfo& Spawner::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Spawner, Component>("Spawner").Field("spawn", &Spawner::spawn);
  return info;
}

// The menu scene of the valid folder, its last root being `outpost`: the camp placed a second time.
std::string MenusScene(const std::string& outpost) {
  // Canvas and the camp come first, so faults in the outpost are reported under /objects/2. Paths
  // start at the scene's roots and a colon picks a component by class, as in Canvas/Menu:Menu; a
  // component field may also name just the object, as playButton does, and gets the component of
  // its own type. Menu refers to Play, which is written after it, so references can be resolved
  // only when both objects exist.
  return R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Menu", "components": [ { "class": "Menu", "fields": {
            "playButton": "Canvas/Play", "panel": "Canvas/Play", "enemy": "Squad", "catalogue": "Prices" } } ] },
        { "name": "Play", "position": [0, 1, 0], "components": [
            { "class": "Text", "fields": { "text": "Play", "fontSize": 30, "color": "#FFE0A0" } },
            { "class": "RectLayout", "fields": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [360, 120] } },
            { "class": "Button", "fields": { "sprite": "icons/coin" }, "events": { "onClick": [
                { "target": "Canvas/Menu:Menu", "operation": "Play", "argument": 3 },
                { "target": "Canvas/Menu:Menu", "operation": "Select", "argument": "Canvas/Play" } ] } } ] } ] },
      { "place": "levels/Camp.json" },
      )" + outpost + " ] }";
}

// The override key uses the placement's new name, Outpost, not the file's Camp. Its values are
// read from the scene's roots, so Camp/Scout means the first camp's scout, while the same text
// inside Camp.json means the scout of each copy. Keep this above kValidFolder, whose initialiser
// reads it: objects at namespace scope in one source file are initialised in the order of their
// definitions.
const std::string kOutpost = R"({ "place": "levels/Camp.json", "name": "Outpost", "position": [10, 0, 0],
        "rotation": [0, 90, 0], "overrides": { "Outpost:Menu": { "level": 7, "playButton": "Canvas/Play",
            "panel": "Camp/Scout" } } })";

// A valid folder: the fault cases each replace one file of it.
const std::map<std::string, std::string> kValidFolder = {
    {"build.json", R"({ "scenes": ["Menus"] })"},
    {"scenes/Menus.json", MenusScene(kOutpost)},
    {"levels/Camp.json", R"({ "object": { "name": "Camp", "components": [
        { "class": "Menu", "fields": { "level": 1, "panel": "Camp/Scout" } } ], "children": [
        { "name": "Scout", "position": [0, 0, 2], "components": [ { "class": "Button", "events": {
            "onClick": [ { "target": "Camp:Menu", "operation": "Fire" } ] } } ] } ] } })"},
    {"templates/Squad.json", R"({ "name": "Squad", "object": {
        "name": "Squad", "position": [1, 0, 0], "components": [ { "class": "Menu", "fields": { "panel": "Squad/Scout" } } ],
        "children": [ { "name": "Scout", "position": [1, 0, 2], "rotation": [0, 0, 0] } ] } })"},
    {"assets/Prices.json",
     R"({ "class": "Catalogue", "name": "Prices", "fields": { "prices": [100, 250] } })"},
    {"sprites/icons/coin.png", "only the name of a sprite is read with the content"},
};

// A scene of one root holding `count` children, each with a Text; the last child gets `lastFields`
// as the fields of a Menu.
std::string ManyObjects(int count, const std::string& lastFields = "{}") {
  // The single root adds one to the total, so a count of 1000 gives a scene of 1001 objects.
  std::string text = R"({ "objects": [ { "name": "Level", "children": [)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    text += R"({ "name": "o)" + std::to_string(i) +
            R"(", "components": [ { "class": "Text", "fields": { "text": "x" } })";
    // The Menu follows the Text, so it is component 1 of the last child. With a count of 600, a
    // fault in its level is reported at /objects/0/children/599/components/1/fields/level.
    if (i == count - 1) text += R"(, { "class": "Menu", "fields": )" + lastFields + " }";
    text += "] }";
  }
  return text + "] } ] }";
}

// Gives each test its own folder and class registry beside the engine of the base fixture.
// TearDown is left to the base, which shuts the engine down while the library and registry still
// exist; the scenes may hold pointers to the library's templates and assets until then.
class ContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the path has to sit in a modifiable
    // string.
    std::string pattern = (fs::temp_directory_path() / "content-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Set after the directory exists. If mkdtemp fails, the assertion returns first, folder stays
    // empty and the destructor has nothing to remove.
    folder = pattern;
    // JSON names classes by their registered names. The engine's own, such as Button and Text,
    // come from this call, and the three test classes are added next to them; a name that is in
    // neither group is reported as an unknown class.
    RegisterEngineClasses(registry);
    registry.Add(Menu::StaticClass());
    registry.Add(Catalogue::StaticClass());
    registry.Add(Spawner::StaticClass());
  }
  ~ContentTest() override {
    std::error_code ignored;
    // The overload with an error code does not throw when the file system refuses, and an
    // exception leaving a destructor would end the program.
    fs::remove_all(folder, ignored);
  }

  void Write(const std::string& relative, const std::string& text) {
    // An output stream creates files but no directories, so scenes/ or sprites/icons/ must be made
    // first.
    fs::create_directories((folder / relative).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the text
    // is on disk when the next line reads it. A file that was there before is replaced whole.
    std::ofstream(folder / relative, std::ios::binary) << text;
  }
  void WriteFolder(const std::map<std::string, std::string>& files) {
    // Files that are not in the map stay where they are, so writing the valid folder again does
    // not undo a file that a test has added.
    for (const auto& [relative, text] : files) Write(relative, text);
  }
  // The library lives on the heap so that a test can load it after the fixture is built.
  const ContentLibrary& Load() {
    // The new library is complete before reset lets go of the old one, so a load that throws
    // leaves the member as it was. The returned reference is good until the next successful Load.
    library.reset(new ContentLibrary(ContentLibrary::Load(folder, registry)));
    return *library;
  }
  std::string Shown(const std::string& relative) const {
    // Spells a path in the form expected in messages, normalised and with forward slashes, so that
    // the comparisons can be made on plain text.
    return (folder / relative).lexically_normal().generic_string();
  }
  template <class T>
  T* Find(std::string_view path) {
    // Null can mean that the object is missing or that it lacks the component. Look things up
    // again after a scene is reloaded, since the reload builds new objects.
    SceneObject* object = ActiveScene().Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  ClassRegistry registry;
  fs::path folder;
  std::unique_ptr<ContentLibrary> library;  // after the registry: it points into it
};

// --- One fault per case: the message names the file and the JSON path of the fault.

struct FaultCase {
  // Becomes the last part of the test's name, so gtest needs it to be unique in the table and made
  // of letters, digits or underscores.
  const char* name;
  const char* file;  // the file replaced, relative to the folder
  std::optional<std::string> text;  // its new text; none removes the file
  const char* at;    // the message starts with this file (relative) and pointer, or line and column
  // Inside a JSON pointer a slash in a key is written ~1 and a tilde ~0. The key "~" in element 1
  // of "a/b" is therefore /objects/0/a~1b/1/~0, and a bare / stands for the file as a whole.
  const char* pointer;
  // Compared as a part of the message, so it needs just enough words to tell this fault from
  // others at the same place.
  const char* says;
};

// A case may hold one fault and no more, because the test demands exactly one message. A replaced
// file must still satisfy the files that refer to it: the versions of Camp.json keep a Menu and a
// Scout because the outpost's override in the scene names both, and without them a second message
// would appear.
const FaultCase kFaults[] = {
    {"UnknownClass", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Sprocket" } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/class", R"(unknown class "Sprocket")"},
    {"UnknownField", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Button", "fields": { "clickable": true } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/clickable", R"(Button has no field "clickable")"},
    {"UnknownObjectKey", "scenes/Menus.json", R"({ "objects": [ { "name": "Canvas", "visible": false } ] })",
     "scenes/Menus.json", "/objects/0/visible", R"(unknown key "visible")"},
    {"WrongType", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Text", "fields": { "fontSize": "big" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/fontSize",
     R"(expected a number, found the string "big")"},
    {"FractionForAnInt", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu", "fields": { "level": 2.5 } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/level", "expected an int, found 2.5"},
    {"IntOutOfRange", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu", "fields": { "level": 2147483648 } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/level", "2147483648 is outside the int range"},
    {"DanglingObjectReference", "scenes/Menus.json", R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Menu", "components": [ { "class": "Menu", "fields": { "panel": "Canvas/Nowhere" } } ] } ] } ] })",
     "scenes/Menus.json", "/objects/0/children/0/components/0/fields/panel",
     R"(no object at path "Canvas/Nowhere")"},
    {"ComponentOfTheWrongClass", "scenes/Menus.json", R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Title", "components": [ { "class": "Text" } ] },
        { "name": "Menu", "components": [ { "class": "Menu", "fields": { "playButton": "Canvas/Title:Text" } } ] } ] } ] })",
     "scenes/Menus.json", "/objects/0/children/1/components/0/fields/playButton",
     R"("Canvas/Title:Text" is a Text, not a Button)"},
    {"UnknownTemplate", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu", "fields": { "enemy": "Goblin" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/enemy", R"(unknown template "Goblin")"},
    {"UnknownAsset", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu", "fields": { "catalogue": "Costs" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/catalogue", R"(unknown asset "Costs")"},
    {"UnknownOperation", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu" },
        { "class": "Button", "events": { "onClick": [ { "target": "Canvas:Menu", "operation": "Dance" } ] } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/1/events/onClick/0/operation",
     R"(Menu has no operation "Dance")"},
    {"ArgumentOfTheWrongKind", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Menu" },
        { "class": "Button", "events": { "onClick": [ { "target": "Canvas:Menu", "operation": "Play", "argument": "three" } ] } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/1/events/onClick/0/argument",
     R"(expected an int, found the string "three")"},
    {"MissingSprite", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Image", "fields": { "sprite": "icons/gem" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/sprite", R"(no sprite "icons/gem")"},
    {"AnchorOutsideTheParent", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "RectLayout", "fields": { "anchorMin": [-0.5, 0.5] } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/anchorMin", "-0.5 is outside 0..1"},
    {"NegativeSize", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "Bar", "components": [
        { "class": "RectLayout", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [-2000, 40] } } ] } ] } ] })",
     "scenes/Menus.json", "/objects/0/children/0/components/0/fields/size", "a negative size"},
    {"NotAPair", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "RectLayout", "fields": { "pivot": [0.5] } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/pivot", "expected [x, y], got 1 number"},
    {"NoColour", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Text", "fields": { "color": "red" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/color", R"("red" is no colour)"},
    {"UnknownAlignment", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "components": [ { "class": "Text", "fields": { "align": "middle" } } ] } ] })",
     "scenes/Menus.json", "/objects/0/components/0/fields/align", "write left, center or right"},
    {"MissingSceneFile", "build.json", R"({ "scenes": ["Menus", "Credits"] })", "build.json", "/scenes/1",
     "no scene file"},
    {"MissingBuildOrder", "build.json", std::nullopt, "build.json", "/", "cannot open the file"},
    {"MalformedJson", "scenes/Menus.json", "{\n  \"objects\": [\n    { \"name\": \"Canvas\", }\n  ]\n}",
     "scenes/Menus.json", "line 3, column 25", "malformed JSON"},
    {"FaultInATemplate", "templates/Squad.json",
     R"({ "name": "Squad", "object": { "name": "Squad", "children": [ { "name": "Scout", "components": [
        { "class": "Menu", "fields": { "panel": "Scout" } } ] } ] } })",
     "templates/Squad.json", "/object/children/0/components/0/fields/panel", R"(no object at path "Scout")"},
    {"ProblemAnAssetReports", "assets/Prices.json",
     R"({ "class": "Catalogue", "name": "Prices", "fields": { "prices": [] } })", "assets/Prices.json",
     "/fields/prices", "must not be empty"},
    // Keys and names that paths could not tell apart or reach.
    {"RepeatedKey", "scenes/Menus.json", R"({ "objects": [ { "name": "Canvas" },
        { "name": "Title", "components": [ { "class": "Text", "fields": { "text": "a", "fontSize": 3, "text": "b" } } ] } ] })",
     "scenes/Menus.json", "/objects/1/components/0/fields/text", R"(the key "text" appears twice)"},
    {"RepeatedKeyInTheBuildOrder", "build.json", R"({ "scenes": ["Menus"], "scenes": ["Menus"] })", "build.json",
     "/scenes", R"(the key "scenes" appears twice)"},
    {"RepeatedKeyInAnEscapedPlace", "scenes/Menus.json",
     R"({ "objects": [ { "name": "Canvas", "a/b": [ 0, { "~": 1, "~": 2 } ] } ] })", "scenes/Menus.json",
     "/objects/0/a~1b/1/~0", R"(the key "~" appears twice)"},
    {"EmptyName", "scenes/Menus.json", R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "" } ] } ] })",
     "scenes/Menus.json", "/objects/0/children/0/name", "empty name"},
    {"NameWithASlash", "scenes/Menus.json", R"({ "objects": [ { "name": "Can/vas" } ] })", "scenes/Menus.json",
     "/objects/0/name", R"(the name "Can/vas" holds '/' or ':')"},
    {"NameWithAColon", "templates/Squad.json", R"({ "name": "Squad", "object": { "name": "Squad:Menu" } })",
     "templates/Squad.json", "/object/name", R"(the name "Squad:Menu" holds '/' or ':')"},
    {"PlacedUnderANameWithAColon", "scenes/Menus.json",
     MenusScene(R"({ "place": "levels/Camp.json", "name": "Out:post" })"), "scenes/Menus.json", "/objects/2/name",
     R"(the name "Out:post" holds '/' or ':')"},
    // Faults of a placed file are reported once, though the scene places it twice and validation
    // also reads it on its own.
    {"FaultInAPlacedFile", "levels/Camp.json",
     R"({ "object": { "name": "Camp", "components": [ { "class": "Menu", "fields": { "colour": 1 } } ],
        "children": [ { "name": "Scout" } ] } })",
     "levels/Camp.json", "/object/components/0/fields/colour", R"(Menu has no field "colour")"},
    {"ProblemInAPlacedFile", "levels/Camp.json",
     R"({ "object": { "name": "Camp", "components": [ { "class": "Menu", "fields": { "level": -1 } } ],
        "children": [ { "name": "Scout" } ] } })",
     "levels/Camp.json", "/object/components/0/fields/level", "must not be negative"},
    {"PlacedFileOfTheWrongShape", "levels/Camp.json", R"({ "level": "Camp", "object": { "name": "Camp", "components": [ { "class": "Menu" } ],
        "children": [ { "name": "Scout" } ] } })",
     "levels/Camp.json", "/level", R"(unknown key "level")"},
    {"PlacementCycle", "levels/Camp.json",
     R"({ "object": { "name": "Camp", "components": [ { "class": "Menu" } ],
        "children": [ { "name": "Scout" }, { "place": "levels/Camp.json" } ] } })",
     "levels/Camp.json", "/object/children/1/place", "placement cycle: "},
    // Faults of a placement are the placing file's.
    {"MissingPlacedFile", "scenes/Menus.json", MenusScene(R"({ "place": "levels/Fort.json" })"),
     "scenes/Menus.json", "/objects/2/place", "no file "},
    {"PlacementOutsideTheFolder", "scenes/Menus.json",
     MenusScene(R"({ "place": "levels/../levels/Camp.json" })"), "scenes/Menus.json",
     "/objects/2/place", "not a path of a file inside the content folder"},
    {"OverrideOutsideThePlacement", "scenes/Menus.json",
     MenusScene(R"({ "place": "levels/Camp.json", "overrides": { "Canvas/Menu:Menu": { "level": 2 } } })"),
     "scenes/Menus.json", "/objects/2/overrides/Canvas~1Menu:Menu", R"(no object at path "Canvas/Menu")"},
    {"OverrideOfAnUnknownField", "scenes/Menus.json",
     MenusScene(R"({ "place": "levels/Camp.json", "overrides": { "Camp:Menu": { "speed": 2 } } })"),
     "scenes/Menus.json", "/objects/2/overrides/Camp:Menu/speed", R"(Menu has no field "speed")"},
    {"ProblemOfAnOverride", "scenes/Menus.json",
     MenusScene(R"({ "place": "levels/Camp.json", "overrides": { "Camp:Menu": { "level": -2 } } })"),
     "scenes/Menus.json", "/objects/2/overrides/Camp:Menu/level", "must not be negative"},
};

// gtest finds this overload through the argument's namespace and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// Joins the folder fixture to the fault table. Each entry runs as a test of its own, with a new
// fixture and a new temporary folder, so one case's damage cannot reach the next.
class ContentFaultTest : public ContentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ContentFaultTest, IsReportedOnceWithItsFileAndPlace) {
  const FaultCase& fault = GetParam();
  WriteFolder(kValidFolder);
  // An empty text is still a text and would write an empty file; it takes nullopt to remove the
  // file.
  if (fault.text) {
    Write(fault.file, *fault.text);
  } else {
    fs::remove(folder / fault.file);
  }
  // Validate returns its findings as a list, where Load would throw them. No scene has to be added
  // or launched for the faults inside it to be found.
  const std::vector<std::string> messages = ContentLibrary::Validate(folder, registry);
  // Asserted because the next check reads element 0. The exact count also catches a fault reported
  // twice, which could happen to Camp.json since the scene places it two times and validation
  // reads it once more by itself.
  ASSERT_THAT(messages, SizeIs(1)) << ::testing::PrintToString(messages);
  // The colon after the pointer pins its end as well as its start: a message about
  // /objects/0/visible would not pass for one expected at /objects/0.
  EXPECT_THAT(messages[0],
              AllOf(StartsWith(Shown(fault.at) + ": " + fault.pointer + ": "), HasSubstr(fault.says)));
}

INSTANTIATE_TEST_SUITE_P(Content, ContentFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& c) {
                           // Without this function gtest would number the cases, and a failure
                           // would show an index in place of a name such as UnknownField.
                           return std::string(c.param.name);
                         });

// Opens a FIFO for writing whenever a reader waits on it, and closes it at once, so that a reader
// that blocks on the FIFO reads an empty file rather than hanging the test.
class FifoUnblocker {
 public:
  // The path is captured by value, so the thread does not depend on the caller's copy, but it also
  // keeps this object's address to read stop_.
  explicit FifoUnblocker(const fs::path& fifo)
      : thread_([this, fifo] {
          while (!stop_) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it
            // open, so the loop goes on and can notice stop_. When a reader is there the open
            // succeeds, and the close gives that reader an end of file.
            if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        }) {}
  // The thread holds this object's address, so the object has to stay where it was built; the test
  // constructs it in place inside an optional.
  FifoUnblocker(const FifoUnblocker&) = delete;
  FifoUnblocker& operator=(const FifoUnblocker&) = delete;
  ~FifoUnblocker() {
    // The flag has to be set before the join, or the loop would never end and the join would wait
    // for it forever. Leaving the join out is no choice either: destroying a thread that is still
    // joinable ends the program.
    stop_ = true;
    thread_.join();
  }

 private:
  // Must stay above thread_. Members initialise in declaration order, and the new thread may read
  // the flag before the constructor has returned.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST_F(ContentTest, EveryContentFileMustBeARegularFile) {
  // One file of each kind that is read as JSON: the build order, a scene, a template, an asset and
  // a placed file. The sprite is left out because just its name is read.
  for (const char* file : {"build.json", "scenes/Menus.json", "templates/Squad.json", "assets/Prices.json",
                           "levels/Camp.json"}) {
    for (const bool fifo : {true, false}) {
      SCOPED_TRACE(std::string(file) + (fifo ? " as a FIFO" : " as a device"));
      // Written again on each round, because the round before took one of the files away.
      WriteFolder(kValidFolder);
      const fs::path path = folder / file;
      fs::remove(path);
      // Stays empty in the device rounds, since reading /dev/null ends at once and needs no help.
      std::optional<FifoUnblocker> unblocker;
      if (fifo) {
        // mkfifo fails if the name is taken, which is why the regular file was removed first. The
        // helper thread is started after this, when there is a FIFO for it to open.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        unblocker.emplace(path);
      } else {
        // A link to a device can be made without the rights that a device node would need. The
        // check has to judge what the link leads to, and that is a character device.
        fs::create_symlink("/dev/null", path);
      }
      // Contains is used in place of an exact count, because an unreadable file can also leave
      // references to it unresolved and add messages of their own.
      EXPECT_THAT(ContentLibrary::Validate(folder, registry),
                  Contains(Shown(file) + ": /: not a regular file"));
      // Ends the writer thread while the FIFO it polls is still there.
      unblocker.reset();
      // Needed before the next round: WriteFolder would otherwise open the FIFO for writing and
      // block with no reader, or write through the link into the device and leave no regular file
      // behind.
      fs::remove(path);
    }
  }
}

// The fault cases rest on this: each expects one message after one change, so the unchanged folder
// has to give none.
TEST_F(ContentTest, TheValidFolderValidates) {
  WriteFolder(kValidFolder);
  EXPECT_THAT(ContentLibrary::Validate(folder, registry), SizeIs(0));
}

TEST_F(ContentTest, LoadReportsTheFaultsOfEveryFileTogether) {
  WriteFolder(kValidFolder);
  // The two faults lie in different files, so a load that stopped at the first bad file would
  // report one message and fail the match below.
  Write("templates/Squad.json", R"({ "name": "Squad", "object": { "name": "Squad", "tag": 7 } })");
  Write("assets/Prices.json", R"({ "class": "Catalogue", "name": "Prices", "fields": { "prices": [1.5] } })");
  try {
    Load();
    // FAIL returns from the test, so reaching it means that Load accepted both files.
    FAIL() << "the load should have failed";
  } catch (const ContentError& e) {
    // The order in which files are read is not part of the contract, so the messages may come in
    // either order.
    EXPECT_THAT(e.Messages(),
                ::testing::UnorderedElementsAre(
                    StartsWith(Shown("templates/Squad.json") + ": /object/tag: expected a string"),
                    StartsWith(Shown("assets/Prices.json") + ": /fields/prices/0: expected an int")));
    // The text of the exception is the messages joined by a newline, with none after the last. It
    // is built from Messages itself, so this holds in either order.
    EXPECT_EQ(std::string(e.what()), e.Messages()[0] + "\n" + e.Messages()[1]);
  }
}

TEST_F(ContentTest, LoadNeedsNoTemplatesOrAssets) {
  Write("build.json", R"({ "scenes": ["Start"] })");
  // No templates or assets directory is created at all. Its absence counts as an empty set, and
  // asking for a template then gives null where a reference in JSON would be a fault.
  Write("scenes/Start.json", R"({ "objects": [] })");
  const ContentLibrary& content = Load();
  EXPECT_EQ(content.BuildOrder(), std::vector<std::string>{"Start"});
  EXPECT_EQ(content.FindTemplate("Squad"), nullptr);
}

// --- Loading through the engine

TEST_F(ContentTest, ALoadedButtonRunsItsBoundOperationsWithTheirArguments) {
  WriteFolder(kValidFolder);
  // The scenes have to be added before Launch, which then makes Menus the active scene.
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  Menu* menu = Find<Menu>("Canvas/Menu");
  Button* play = Find<Button>("Canvas/Play");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(menu->playButton, play);
  EXPECT_EQ(menu->panel, &play->Object());
  // Pointer equality shows that the scene refers to the library's own template and, on the next
  // line, its own asset, not to copies made for this scene.
  EXPECT_EQ(menu->enemy, library->FindTemplate("Squad"));
  ASSERT_EQ(menu->catalogue, library->Asset<Catalogue>("Prices"));
  EXPECT_EQ(menu->catalogue->prices, (std::vector<std::int32_t>{100, 250}));
  EXPECT_TRUE(menu->panelSetAtCreate) << "references are set before any callback";
  EXPECT_EQ(play->Object().transform.position, (Vector3{0, 1, 0}));
  EXPECT_EQ(Find<Text>("Canvas/Play")->fontSize, 30.0f);

  // One click runs both bindings. Each argument is read by the type its operation takes: 3 becomes
  // an int for Play, and the string "Canvas/Play" becomes the object at that path for Select.
  EXPECT_TRUE(play->Click());
  EXPECT_EQ(menu->level, 3);
  EXPECT_EQ(menu->selected, &play->Object());
}

TEST_F(ContentTest, ASceneCallsAnOperationByNameAfterADelay) {
  Write("build.json", R"({ "scenes": ["Start"] })");
  Write("scenes/Start.json", R"({ "objects": [ { "name": "Boot", "components": [
      { "class": "Menu", "fields": { "callName": "Fire", "callDelay": 0.5 } } ] } ] })");
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  Menu* menu = Find<Menu>("Boot");
  ASSERT_NE(menu, nullptr);
  // The call falls due near frame 30, so the checks stand three frames to either side, and the
  // frame in which the delay starts makes no difference.
  Frames(27);  // 0.45 s
  EXPECT_EQ(menu->fired, 0);
  Frames(6);  // 0.55 s
  EXPECT_EQ(menu->fired, 1);
}

TEST_F(ContentTest, ATemplateIsPlacedWithItsChildrenAndItsOwnReferences) {
  WriteFolder(kValidFolder);
  const TemplateObject* squad = Load().FindTemplate("Squad");
  ASSERT_NE(squad, nullptr);
  // A position and rotation given here replace those of the template's root and carry the children
  // along. The second copy passes neither and keeps the root's own [1, 0, 0].
  SceneObject& first = squad->Instantiate(engine, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
  SceneObject& second = squad->Instantiate(engine);

  SceneObject* scout = first.FindChild("Scout");
  ASSERT_NE(scout, nullptr);
  EXPECT_EQ(first.transform.position, (Vector3{10, 0, 0}));
  // The scout stood 2 ahead of the root; a quarter turn to the right puts it 2 to the right.
  EXPECT_NEAR(scout->transform.position.x, 12.0f, 1e-5f);
  // Positions in the JSON are world positions: the root is written at [1, 0, 0] and the scout at
  // [1, 0, 2], an offset of (0, 0, 2). The quarter turn makes that (2, 0, 0), and adding the
  // root's new (10, 0, 0) gives x 12 and z 0.
  EXPECT_NEAR(scout->transform.position.z, 0.0f, 1e-5f);
  // The scout is written without a turn, so its world rotation is exactly the one given to the
  // root.
  EXPECT_NEAR(Quaternion::Angle(scout->transform.rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
  EXPECT_EQ(second.transform.position, (Vector3{1, 0, 0}));

  Menu* firstMenu = first.GetComponent<Menu>();
  Menu* secondMenu = second.GetComponent<Menu>();
  EXPECT_EQ(firstMenu->panel, scout) << "a reference inside a template points into its own copy";
  EXPECT_EQ(secondMenu->panel, second.FindChild("Scout"));
  EXPECT_TRUE(firstMenu->panelSetAtCreate);
  EXPECT_TRUE(firstMenu->IsActiveAndEnabled());
}

TEST_F(ContentTest, APlacedFileJoinsTheSceneAsOftenAsItIsPlaced) {
  WriteFolder(kValidFolder);
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  const auto& roots = ActiveScene().Roots();
  // Roots keep the order of the file: Canvas, the camp, then the outpost. The count is asserted
  // because the references below index into the list.
  ASSERT_EQ(roots.size(), 3u);
  SceneObject& camp = *roots[1];
  SceneObject& outpost = *roots[2];
  EXPECT_EQ(camp.Name(), "Camp");
  EXPECT_EQ(outpost.Name(), "Outpost");
  SceneObject* campScout = camp.FindChild("Scout");
  SceneObject* outpostScout = outpost.FindChild("Scout");
  ASSERT_NE(campScout, nullptr);
  ASSERT_NE(outpostScout, nullptr);

  // Without a position the copy stays where its file puts it; with one, it moves and turns there.
  EXPECT_EQ(campScout->transform.position, (Vector3{0, 0, 2}));
  EXPECT_EQ(outpost.transform.position, (Vector3{10, 0, 0}));
  // The camp's root stands at the origin with its scout at [0, 0, 2]. Turned by 90 degrees and
  // moved to x 10, the scout comes to x 12 and z 0.
  EXPECT_NEAR(outpostScout->transform.position.x, 12.0f, 1e-5f);
  EXPECT_NEAR(outpostScout->transform.position.z, 0.0f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(outpostScout->transform.rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);

  // The file's own references point into each copy; the overrides are read in the scene.
  Menu* campMenu = camp.GetComponent<Menu>();
  Menu* outpostMenu = outpost.GetComponent<Menu>();
  EXPECT_EQ(campMenu->level, 1);
  EXPECT_EQ(campMenu->panel, campScout);
  // Camp.json sets no playButton. The outpost gets one from its override, and null here shows that
  // the override did not leak into the other copy.
  EXPECT_EQ(campMenu->playButton, nullptr);
  EXPECT_EQ(outpostMenu->level, 7);
  EXPECT_EQ(outpostMenu->panel, campScout) << "\"Camp/Scout\" read from the scene's roots";
  EXPECT_EQ(outpostMenu->playButton, Find<Button>("Canvas/Play"));
  EXPECT_TRUE(outpostMenu->panelSetAtCreate);

  // The file binds this button to "Camp:Menu", yet the click reaches the outpost's menu: a file's
  // own paths are resolved inside the copy, even when the placement has renamed its root.
  EXPECT_TRUE(outpostScout->GetComponent<Button>()->Click());
  EXPECT_EQ(outpostMenu->fired, 1);
  EXPECT_EQ(campMenu->fired, 0);
}

TEST_F(ContentTest, AScenePlacesATemplatesFileLikeAnyOther) {
  std::map<std::string, std::string> files = kValidFolder;
  // A template's file has a "name" beside its "object", and a placement accepts it, though it
  // refuses keys it does not know. The position given here replaces the root's own [1, 0, 0].
  files["scenes/Menus.json"] = MenusScene(R"({ "place": "templates/Squad.json", "position": [5, 0, 0] })");
  WriteFolder(files);
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  SceneObject* squad = ActiveScene().Find("Squad");
  ASSERT_NE(squad, nullptr);
  EXPECT_EQ(squad->transform.position, (Vector3{5, 0, 0}));
  EXPECT_EQ(squad->GetComponent<Menu>()->panel, squad->FindChild("Scout"));
}

TEST_F(ContentTest, ABigSceneLoadsOverSeveralFramesShowingProgress) {
  // The same 1001 objects written in a scene, and placed in another from a file of their own.
  const std::string objects = ManyObjects(1000);
  // The first [ and the last ] belong to the "objects" array, so the text between them is the
  // single root object, which a placed file carries under "object".
  const std::size_t open = objects.find('[');
  Write("build.json", R"({ "scenes": ["Start", "Level", "Placed"] })");
  Write("scenes/Start.json", R"({ "objects": [ { "name": "Boot" } ] })");
  Write("scenes/Level.json", objects);
  Write("scenes/Placed.json", R"({ "objects": [ { "place": "levels/Big.json" } ] })");
  Write("levels/Big.json", R"({ "object": )" + objects.substr(open + 1, objects.rfind(']') - open - 1) + " }");
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());

  for (const char* name : {"Level", "Placed"}) {
    SCOPED_TRACE(name);
    auto operation = engine.Scenes().LoadAsync(name);
    std::vector<float> loading;
    // The bound of 30 frames turns a load that never finishes into a failed assertion below, not
    // an endless loop.
    for (int frame = 0; frame < 30 && !operation->IsDone(); ++frame) {
      Frames(1);
      // Sampled once a frame, after the step, so each entry stands for a frame that ended with the
      // scene still being built.
      if (operation->Progress() < 0.9f) loading.push_back(operation->Progress());
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_GE(loading.size(), 4u) << "1001 objects take several slices";
    // Equal neighbours count as sorted: progress may stand still for a frame but may not go back.
    EXPECT_TRUE(std::is_sorted(loading.begin(), loading.end()));
    EXPECT_GT(loading.front(), 0.0f);
    Frames(1);
    EXPECT_EQ(ActiveScene().Name(), name);
    // The count is the same for both scenes, so placing a file adds no wrapper object around the
    // root it brings in.
    EXPECT_EQ(ActiveScene().ObjectCount(), 1001u);
  }
}

TEST_F(ContentTest, ASceneLoadedAgainIsBuiltFromItsFirstReading) {
  WriteFolder(kValidFolder);
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  // Kept for comparing addresses after the reload; the object itself belongs to the scene that is
  // about to be replaced.
  SceneObject* firstOutpost = ActiveScene().Find("Outpost");
  ASSERT_NE(firstOutpost, nullptr);
  // Content does not change while the game runs: the files are not read again.
  fs::remove(folder / "levels/Camp.json");
  // If the reload read this file again it would meet malformed JSON, and the outpost could not be
  // found afterwards.
  Write("scenes/Menus.json", "not json");
  engine.Scenes().ReloadActive();
  Frames(1);
  SceneObject* outpost = ActiveScene().Find("Outpost");
  ASSERT_NE(outpost, nullptr);
  EXPECT_NE(outpost, firstOutpost);
  Menu* menu = outpost->GetComponent<Menu>();
  // The value 7 comes from the override, so the first reading keeps the placement's overrides
  // along with the file it places.
  EXPECT_EQ(menu->level, 7);
  EXPECT_EQ(menu->panel, ActiveScene().Find("Camp/Scout")) << "references point into the new copy";
  EXPECT_EQ(menu->playButton, Find<Button>("Canvas/Play"));
}

TEST_F(ContentTest, AFailingLoadLeavesTheActiveSceneAsItWas) {
  Write("build.json", R"({ "scenes": ["Start", "Level"] })");
  Write("scenes/Start.json",
        R"({ "objects": [ { "name": "Boot", "components": [ { "class": "Menu" } ] } ] })");
  // Only the last slice finds this fault, once hundreds of objects have been made.
  Write("scenes/Level.json", ManyObjects(600, R"({ "level": -1 })"));
  // Neither the load nor the launch fails, although Level.json holds a bad value: Start is the
  // first scene, and the fault comes out when Level is built.
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  SceneObject* boot = ActiveScene().Find("Boot");
  // Taken before the load starts, so that equality at the end shows that the components of the
  // half-built scene were all destroyed again.
  const std::size_t live = engine.LiveComponentCount();

  auto operation = engine.Scenes().LoadAsync("Level");
  // The fault does not leave Step as an exception. It marks the operation as failed, and its
  // message goes to the log, where it is looked for below.
  Frames(10);
  EXPECT_TRUE(operation->Failed());
  EXPECT_EQ(ActiveScene().Name(), "Start");
  // The same address as before means that the old scene was left in place, not torn down and built
  // again.
  EXPECT_EQ(ActiveScene().Find("Boot"), boot);
  EXPECT_EQ(ActiveScene().ObjectCount(), 1u);
  EXPECT_EQ(engine.LiveComponentCount(), live);
  EXPECT_THAT(
      engine.GetLog().Lines(),
      Contains(HasSubstr(Shown("scenes/Level.json") +
                         ": /objects/0/children/599/components/1/fields/level: must not be negative")));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(ContentTest, ATemplateThatCreatesItselfStopsWithALogLine) {
  Write("build.json", R"({ "scenes": ["Start"] })");
  Write("scenes/Start.json", R"({ "objects": [] })");
  Write(
      "templates/Loop.json",
      R"({ "name": "Loop", "object": { "name": "Loop", "components": [ { "class": "Spawner", "fields": { "spawn": "Loop" } } ] } })");
  // Each copy's Spawner instantiates the next one from inside its own OnCreate, so the calls nest,
  // and without a limit the stack would run out.
  Load().FindTemplate("Loop")->Instantiate(engine);
  // The copies are roots of the active scene, not children of one another, so the number of roots
  // tells how deep the chain went.
  EXPECT_EQ(ActiveScene().Roots().size(), 32u)
      << "31 copies and the empty one at depth 32 that ends the chain";
  // Asserted because back() on an empty list of lines would be undefined.
  ASSERT_GE(engine.GetLog().Count(), 1u);
  EXPECT_THAT(engine.GetLog().Lines().back(), HasSubstr("'Loop' instantiates itself"));
}

}  // namespace
}  // namespace engine::testing
