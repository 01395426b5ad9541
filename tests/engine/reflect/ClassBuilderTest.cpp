/*
 * Checks the tables that let code reach a class's fields and operations by name. Sample declares
 * members of many types, and its StaticClass builds one ClassInfo from them the first time it is
 * asked for. The tests look up entries in that table, write or invoke through them with a Value,
 * then read the plain C++ members to see that the right one changed. The static_asserts cover the
 * part that is settled at compile time: which base a table may name.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/EngineFixture.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// The table has no kind of its own for enums: a Mode travels as an Int, so writing 1 through the
// table must leave Mode::On in the member.
enum class Mode : std::int32_t { Off = 0, On = 1 };

// One field of every kind the tables support, and operations of every signature.
class Sample : public Component {
  ENGINE_CLASS(Sample)

  bool flag = false;
  std::int32_t count = 0;
  Mode mode = Mode::Off;
  float ratio = 0.0f;
  std::string label;
  Vector3 offset;
  SceneObject* target = nullptr;
  Image* picture = nullptr;
  std::vector<std::int32_t> numbers;
  std::vector<SceneObject*> marks;
  // Atomics appear in the table as their plain kinds, Bool and Int, so whoever uses the table need
  // not know that the member is atomic.
  std::atomic<bool> shared{false};
  std::atomic<std::int32_t> sharedCount{0};

  // Not in the table. Reset and Name both write it, so it tells which of the two ran last.
  std::string last;
  void Reset() { last = "reset"; }
  void Add(std::int32_t n) { count += n; }
  void Scale(float f) { ratio *= f; }
  void Flag(bool b) { flag = b; }
  void Name(std::string_view s) { last = s; }
  void Aim(SceneObject* o) { target = o; }
  std::int32_t Twice() const { return count * 2; }
};

// The function-local static is built on the first call and shared afterwards. Returning a
// reference to that one object is what lets tests compare classes by address, as with Base() and
// refClass.
const ClassInfo& Sample::StaticClass() {
  static const ClassInfo info = ClassBuilder<Sample, Component>("Sample")
                                    .Field("flag", &Sample::flag)
                                    .Field("count", &Sample::count)
                                    .Field("mode", &Sample::mode)
                                    .Field("ratio", &Sample::ratio)
                                    .Field("label", &Sample::label)
                                    .Field("offset", &Sample::offset)
                                    .Field("target", &Sample::target)
                                    .Field("picture", &Sample::picture)
                                    .Field("numbers", &Sample::numbers)
                                    .Field("marks", &Sample::marks)
                                    .Field("shared", &Sample::shared)
                                    .Field("sharedCount", &Sample::sharedCount)
                                    .Operation("Reset", &Sample::Reset)
                                    .Operation("Add", &Sample::Add)
                                    .Operation("Scale", &Sample::Scale)
                                    .Operation("Flag", &Sample::Flag)
                                    .Operation("Name", &Sample::Name)
                                    .Operation("Aim", &Sample::Aim)
                                    .Operation("Twice", &Sample::Twice);
  return info;
}

class ClassBuilderTest : public EngineFixture {
 protected:
  // The order matters: the object must exist before components are added to it, and members are
  // initialised in the order they are declared. ActiveScene() is usable here because the base
  // fixture is constructed first.
  SceneObject& object = ActiveScene().CreateRoot("o");
  Sample& sample = object.AddComponent<Sample>();
  Image& image = object.AddComponent<Image>();
};

// The base a table names is checked when it compiles: a class's own bases, or none for a root.
static_assert(ReflectedBaseOf<Component, Sample>);
// Sample derives directly from Component alone, so this shows that a more distant ancestor is
// accepted as well.
static_assert(ReflectedBaseOf<Reflected, Sample>);
static_assert(ReflectedBaseOf<void, Component>);
static_assert(!ReflectedBaseOf<Image, Sample>, "a sibling class is no base");
static_assert(!ReflectedBaseOf<DataAsset, Sample>, "nor is another root");
static_assert(!ReflectedBaseOf<Sample, Sample>, "nor the class itself");
// Naming void as the base does not get an ordinary class past the check.
static_assert(!ReflectedBaseOf<void, std::string>, "only reflected classes have tables");

TEST(ClassBuilderBaseTest, TheTableNamesTheBaseOfTheTemplateArguments) {
  EXPECT_EQ(Sample::StaticClass().Base(), &Component::StaticClass());
  EXPECT_EQ(Component::StaticClass().Base(), nullptr);
}

TEST_F(ClassBuilderTest, FieldsRoundTripThroughTheTable) {
  const ClassInfo& cls = Sample::StaticClass();
  // The kind is compared apart from the value because several member types share one kind: count,
  // mode and sharedCount are all Int.
  const struct {
    const char* field;
    ValueKind kind;
    Value value;
  } cases[] = {
      {"flag", ValueKind::Bool, Value(true)},
      {"count", ValueKind::Int, Value(std::int32_t{-7})},
      {"mode", ValueKind::Int, Value(std::int32_t{1})},
      {"ratio", ValueKind::Float, Value(0.25f)},
      {"label", ValueKind::String, Value("Ronin")},
      {"offset", ValueKind::Vector, Value(Vector3{1, 2, 3})},
      {"target", ValueKind::Object, Value(&object)},
      {"picture", ValueKind::Component, Value(static_cast<Component*>(&image))},
      {"numbers", ValueKind::Array, Value(ValueArray{Value(std::int32_t{4}), Value(std::int32_t{5})})},
      {"shared", ValueKind::Bool, Value(true)},
      {"sharedCount", ValueKind::Int, Value(std::int32_t{9})},
  };
  for (const auto& c : cases) {
    const FieldInfo* field = cls.FindField(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_EQ(field->kind, c.kind) << c.field;
    field->set(sample, c.value);
    // Exact comparison works for the floats too, since 0.25, 1, 2 and 3 have exact binary forms.
    EXPECT_EQ(field->get(sample).data, c.value.data) << c.field;
  }
  // Reading the members directly catches a getter and a setter that agree with each other but use
  // the wrong member or conversion.
  EXPECT_EQ(sample.mode, Mode::On);
  EXPECT_EQ(sample.picture, &image);
  EXPECT_TRUE(sample.shared.load());
  EXPECT_EQ(sample.sharedCount.load(), 9);
  // The kind says only that the field holds some component; refClass narrows it to Image.
  EXPECT_EQ(cls.FindField("picture")->refClass, &Image::StaticClass());
  EXPECT_EQ(cls.FindField("marks")->element, ValueKind::Object);
  EXPECT_EQ(cls.FindField("nothing"), nullptr);

  cls.FindField("ratio")->set(sample, Value(std::int32_t{3}));
  EXPECT_EQ(sample.ratio, 3.0f) << "a whole number is a fine float";
}

TEST_F(ClassBuilderTest, OperationsTakeTheirArgumentAndReturnTheirResult) {
  const ClassInfo& cls = Sample::StaticClass();
  const struct {
    const char* name;
    ValueKind argument;
    Value value;
  } cases[] = {{"Reset", ValueKind::None, Value()},        {"Add", ValueKind::Int, Value(std::int32_t{5})},
               {"Flag", ValueKind::Bool, Value(true)},     {"Name", ValueKind::String, Value("Kenji")},
               {"Aim", ValueKind::Object, Value(&object)}, {"Scale", ValueKind::Float, Value(2.0f)}};
  // A starting value other than 0 is needed for Scale to show: 1.5 * 2 = 3, while 0 would stay 0.
  sample.ratio = 1.5f;
  for (const auto& c : cases) {
    const OperationInfo* op = cls.FindOperation(c.name);
    ASSERT_NE(op, nullptr) << c.name;
    EXPECT_EQ(op->argument, c.argument) << c.name;
    // The cases share one sample and run in order, so Name overwrites the text Reset left in last.
    op->invoke(sample, c.value);
  }
  EXPECT_EQ(sample.count, 5);
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.last, "Kenji");
  EXPECT_EQ(sample.target, &object);
  EXPECT_EQ(sample.ratio, 3.0f);
  const OperationInfo* twice = cls.FindOperation("Twice");
  EXPECT_EQ(twice->result, ValueKind::Int);
  // Add left count at 5, so Twice returns 10. The operation takes no argument and is handed an
  // empty Value.
  EXPECT_EQ(twice->invoke(sample, Value()).Or<std::int32_t>(0), 10);
}

TEST_F(ClassBuilderTest, PropertiesKeepValuesValid) {
  const FieldInfo* fill = Image::StaticClass().FindField("fillAmount");
  ASSERT_NE(fill, nullptr);
  // Writing through the table obeys the same limit as the component's own property: 3 goes in and
  // 1 comes out.
  fill->set(image, Value(3.0f));
  EXPECT_EQ(image.FillAmount(), 1.0f);
  EXPECT_TRUE(Image::StaticClass().IsA(Component::StaticClass()));
  EXPECT_FALSE(Component::StaticClass().CanCreate());
  EXPECT_TRUE(Sample::StaticClass().CanCreate());
}

}  // namespace
}  // namespace engine::testing
