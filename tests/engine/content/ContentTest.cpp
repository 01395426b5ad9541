#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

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

  void CheckContent(std::vector<std::string>& problems) const override {
    if (prices.empty()) problems.push_back("/fields/prices: must not be empty");
  }
};

const ClassInfo& Catalogue::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Catalogue>("Catalogue", &DataAsset::StaticClass()).Field("prices", &Catalogue::prices);
  return info;
}

// A menu screen with a field of every reference kind and operations of several argument kinds.
class Menu : public Component {
  ENGINE_CLASS(Menu)

  std::int32_t level = 0;
  float volume = 0.0f;
  Button* playButton = nullptr;
  SceneObject* panel = nullptr;
  const TemplateObject* enemy = nullptr;
  const Catalogue* catalogue = nullptr;
  std::string callName;  // scheduled by name on the first frame
  float callDelay = 0.0f;

  SceneObject* selected = nullptr;
  int fired = 0;
  bool panelSetAtCreate = false;

  void Play(std::int32_t chosen) { level = chosen; }
  void Select(SceneObject* object) { selected = object; }
  void Fire() { ++fired; }

  void CheckContent(std::vector<std::string>& problems) const override {
    if (level < 0) problems.push_back("/fields/level: must not be negative");
  }

 protected:
  void OnCreate() override { panelSetAtCreate = panel != nullptr; }
  void OnFirstFrame() override {
    if (!callName.empty()) ScheduleCall(callName, callDelay);
  }
};

const ClassInfo& Menu::StaticClass() {
  static const ClassInfo info = ClassBuilder<Menu>("Menu", &Component::StaticClass())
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
    if (spawn != nullptr) spawn->Instantiate(Engine::Current());
  }
};

const ClassInfo& Spawner::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Spawner>("Spawner", &Component::StaticClass()).Field("spawn", &Spawner::spawn);
  return info;
}

// A valid folder: the fault cases each replace one file of it.
const std::map<std::string, std::string> kValidFolder = {
    {"build.json", R"({ "scenes": ["Menus"] })"},
    {"scenes/Menus.json", R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Menu", "components": [ { "class": "Menu", "fields": {
            "playButton": "Canvas/Play", "panel": "Canvas/Play", "enemy": "Squad", "catalogue": "Prices" } } ] },
        { "name": "Play", "position": [0, 1, 0], "components": [
            { "class": "Text", "fields": { "text": "Play", "fontSize": 30, "color": "#FFE0A0" } },
            { "class": "RectLayout", "fields": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [360, 120] } },
            { "class": "Button", "fields": { "sprite": "icons/coin" }, "events": { "onClick": [
                { "target": "Canvas/Menu:Menu", "operation": "Play", "argument": 3 },
                { "target": "Canvas/Menu:Menu", "operation": "Select", "argument": "Canvas/Play" } ] } } ] } ] } ] })"},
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
  std::string text = R"({ "objects": [ { "name": "Level", "children": [)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    text += R"({ "name": "o)" + std::to_string(i) +
            R"(", "components": [ { "class": "Text", "fields": { "text": "x" } })";
    if (i == count - 1) text += R"(, { "class": "Menu", "fields": )" + lastFields + " }";
    text += "] }";
  }
  return text + "] } ] }";
}

class ContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "content-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    RegisterEngineClasses(registry);
    registry.Add(Menu::StaticClass());
    registry.Add(Catalogue::StaticClass());
    registry.Add(Spawner::StaticClass());
  }
  ~ContentTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative, std::ios::binary) << text;
  }
  void WriteFolder(const std::map<std::string, std::string>& files) {
    for (const auto& [relative, text] : files) Write(relative, text);
  }
  // The library lives on the heap so that a test can load it after the fixture is built.
  const ContentLibrary& Load() {
    library.reset(new ContentLibrary(ContentLibrary::Load(folder, registry)));
    return *library;
  }
  std::string Shown(const std::string& relative) const {
    return (folder / relative).lexically_normal().generic_string();
  }
  template <class T>
  T* Find(std::string_view path) {
    SceneObject* object = ActiveScene().Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  ClassRegistry registry;
  fs::path folder;
  std::unique_ptr<ContentLibrary> library;  // after the registry: it points into it
};

// --- One fault per case: the message names the file and the JSON path of the fault.

struct FaultCase {
  const char* name;
  const char* file;  // the file replaced, relative to the folder
  const char* text;  // its new text; null removes the file
  const char* at;    // the message starts with this file (relative) and pointer, or line and column
  const char* pointer;
  const char* says;
};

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
    {"MissingBuildOrder", "build.json", nullptr, "build.json", "/", "cannot open the file"},
    {"MalformedJson", "scenes/Menus.json", "{\n  \"objects\": [\n    { \"name\": \"Canvas\", }\n  ]\n}",
     "scenes/Menus.json", "line 3, column 25", "malformed JSON"},
    {"FaultInATemplate", "templates/Squad.json",
     R"({ "name": "Squad", "object": { "name": "Squad", "children": [ { "name": "Scout", "components": [
        { "class": "Menu", "fields": { "panel": "Scout" } } ] } ] } })",
     "templates/Squad.json", "/object/children/0/components/0/fields/panel", R"(no object at path "Scout")"},
    {"ProblemAnAssetReports", "assets/Prices.json",
     R"({ "class": "Catalogue", "name": "Prices", "fields": { "prices": [] } })", "assets/Prices.json",
     "/fields/prices", "must not be empty"},
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class ContentFaultTest : public ContentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ContentFaultTest, IsReportedOnceWithItsFileAndPlace) {
  const FaultCase& fault = GetParam();
  WriteFolder(kValidFolder);
  if (fault.text != nullptr) {
    Write(fault.file, fault.text);
  } else {
    fs::remove(folder / fault.file);
  }
  const std::vector<std::string> messages = ContentLibrary::Validate(folder, registry);
  ASSERT_THAT(messages, SizeIs(1)) << ::testing::PrintToString(messages);
  EXPECT_THAT(messages[0],
              AllOf(StartsWith(Shown(fault.at) + ": " + fault.pointer + ": "), HasSubstr(fault.says)));
}

INSTANTIATE_TEST_SUITE_P(Content, ContentFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& c) {
                           return std::string(c.param.name);
                         });

TEST_F(ContentTest, TheValidFolderValidates) {
  WriteFolder(kValidFolder);
  EXPECT_THAT(ContentLibrary::Validate(folder, registry), SizeIs(0));
}

TEST_F(ContentTest, LoadReportsTheFaultsOfEveryFileTogether) {
  WriteFolder(kValidFolder);
  Write("templates/Squad.json", R"({ "name": "Squad", "object": { "name": "Squad", "tag": 7 } })");
  Write("assets/Prices.json", R"({ "class": "Catalogue", "name": "Prices", "fields": { "prices": [1.5] } })");
  try {
    Load();
    FAIL() << "the load should have failed";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.Messages(),
                ::testing::UnorderedElementsAre(
                    StartsWith(Shown("templates/Squad.json") + ": /object/tag: expected a string"),
                    StartsWith(Shown("assets/Prices.json") + ": /fields/prices/0: expected an int")));
    EXPECT_EQ(std::string(e.what()), e.Messages()[0] + "\n" + e.Messages()[1]);
  }
}

TEST_F(ContentTest, LoadNeedsNoTemplatesOrAssets) {
  Write("build.json", R"({ "scenes": ["Start"] })");
  Write("scenes/Start.json", R"({ "objects": [] })");
  const ContentLibrary& content = Load();
  EXPECT_EQ(content.BuildOrder(), std::vector<std::string>{"Start"});
  EXPECT_EQ(content.FindTemplate("Squad"), nullptr);
}

// --- Loading through the engine

TEST_F(ContentTest, ALoadedButtonRunsItsBoundOperationsWithTheirArguments) {
  WriteFolder(kValidFolder);
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  Menu* menu = Find<Menu>("Canvas/Menu");
  Button* play = Find<Button>("Canvas/Play");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(menu->playButton, play);
  EXPECT_EQ(menu->panel, &play->Object());
  EXPECT_EQ(menu->enemy, library->FindTemplate("Squad"));
  ASSERT_EQ(menu->catalogue, library->Asset<Catalogue>("Prices"));
  EXPECT_EQ(menu->catalogue->prices, (std::vector<std::int32_t>{100, 250}));
  EXPECT_TRUE(menu->panelSetAtCreate) << "references are set before any callback";
  EXPECT_EQ(play->Object().transform.position, (Vector3{0, 1, 0}));
  EXPECT_EQ(Find<Text>("Canvas/Play")->fontSize, 30.0f);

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
  Frames(27);  // 0.45 s
  EXPECT_EQ(menu->fired, 0);
  Frames(6);  // 0.55 s
  EXPECT_EQ(menu->fired, 1);
}

TEST_F(ContentTest, ATemplateIsPlacedWithItsChildrenAndItsOwnReferences) {
  WriteFolder(kValidFolder);
  const TemplateObject* squad = Load().FindTemplate("Squad");
  ASSERT_NE(squad, nullptr);
  SceneObject& first = squad->Instantiate(engine, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
  SceneObject& second = squad->Instantiate(engine);

  SceneObject* scout = first.FindChild("Scout");
  ASSERT_NE(scout, nullptr);
  EXPECT_EQ(first.transform.position, (Vector3{10, 0, 0}));
  // The scout stood 2 ahead of the root; a quarter turn to the right puts it 2 to the right.
  EXPECT_NEAR(scout->transform.position.x, 12.0f, 1e-5f);
  EXPECT_NEAR(scout->transform.position.z, 0.0f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(scout->transform.rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
  EXPECT_EQ(second.transform.position, (Vector3{1, 0, 0}));

  Menu* firstMenu = first.GetComponent<Menu>();
  Menu* secondMenu = second.GetComponent<Menu>();
  EXPECT_EQ(firstMenu->panel, scout) << "a reference inside a template points into its own copy";
  EXPECT_EQ(secondMenu->panel, second.FindChild("Scout"));
  EXPECT_TRUE(firstMenu->panelSetAtCreate);
  EXPECT_TRUE(firstMenu->IsActiveAndEnabled());
}

TEST_F(ContentTest, ABigSceneLoadsOverSeveralFramesShowingProgress) {
  Write("build.json", R"({ "scenes": ["Start", "Level"] })");
  Write("scenes/Start.json", R"({ "objects": [ { "name": "Boot" } ] })");
  Write("scenes/Level.json", ManyObjects(1000));
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());

  auto operation = engine.Scenes().LoadAsync("Level");
  std::vector<float> loading;
  for (int frame = 0; frame < 30 && !operation->IsDone(); ++frame) {
    Frames(1);
    if (operation->Progress() < 0.9f) loading.push_back(operation->Progress());
  }
  ASSERT_TRUE(operation->IsDone());
  EXPECT_GE(loading.size(), 4u) << "1001 objects take several slices";
  EXPECT_TRUE(std::is_sorted(loading.begin(), loading.end()));
  EXPECT_GT(loading.front(), 0.0f);
  EXPECT_EQ(ActiveScene().ObjectCount(), 1001u);
}

TEST_F(ContentTest, AFailingLoadLeavesTheActiveSceneAsItWas) {
  Write("build.json", R"({ "scenes": ["Start", "Level"] })");
  Write("scenes/Start.json",
        R"({ "objects": [ { "name": "Boot", "components": [ { "class": "Menu" } ] } ] })");
  // Only the last slice finds this fault, once hundreds of objects have been made.
  Write("scenes/Level.json", ManyObjects(600, R"({ "level": -1 })"));
  Load().AddScenesTo(engine.Scenes());
  ASSERT_TRUE(engine.Launch());
  SceneObject* boot = ActiveScene().Find("Boot");
  const std::size_t live = engine.LiveComponentCount();

  auto operation = engine.Scenes().LoadAsync("Level");
  Frames(10);
  EXPECT_TRUE(operation->Failed());
  EXPECT_EQ(ActiveScene().Name(), "Start");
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
  Load().FindTemplate("Loop")->Instantiate(engine);
  EXPECT_EQ(ActiveScene().Roots().size(), 32u)
      << "31 copies and the empty one at depth 32 that ends the chain";
  ASSERT_GE(engine.GetLog().Count(), 1u);
  EXPECT_THAT(engine.GetLog().Lines().back(), HasSubstr("'Loop' instantiates itself"));
}

}  // namespace
}  // namespace engine::testing
