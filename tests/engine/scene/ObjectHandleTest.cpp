/*
 * Checks that an ObjectHandle gives back its object while that object lives and null afterwards,
 * where a raw pointer would dangle. One test watches a handle from outside across a destruction;
 * the other lets HandleReader read it from within the destruction callbacks.
 */
#include "engine/EngineFixture.h"
#include "engine/scene/ObjectHandle.h"

namespace engine::testing {
namespace {

using ObjectHandleTest = EngineFixture;

// Reads a handle in its own destruction callback, as a holder torn down with the object would.
class HandleReader : public Component {
  ENGINE_CLASS(HandleReader)
  ObjectHandle handle;
  // Points at a variable of the test, so the result can still be read after this component is
  // gone.
  SceneObject** seen = nullptr;

 protected:
  void OnDestroy() override { *seen = handle.Get(); }
};

const ClassInfo& HandleReader::StaticClass() {
  static const ClassInfo info = ClassBuilder<HandleReader, Component>("HandleReader");
  return info;
}

TEST_F(ObjectHandleTest, FollowsTheObjectUntilItsDestructionAndNeverAfter) {
  EXPECT_EQ(ObjectHandle().Get(), nullptr);
  EXPECT_EQ(ObjectHandle(nullptr).Get(), nullptr);

  SceneObject& root = ActiveScene().CreateRoot("root");
  SceneObject& panel = root.CreateChild("panel");
  const ObjectHandle handle(&panel);
  EXPECT_EQ(handle.Get(), &panel);
  EXPECT_TRUE(handle);

  // Only the root is destroyed; the handle must notice that the child went with it.
  engine.Destroy(root);
  EXPECT_EQ(handle.Get(), &panel) << "a destroyed object lives to the end of the frame";
  Frames(1);
  EXPECT_EQ(handle.Get(), nullptr) << "its parent's destruction freed it";
  EXPECT_FALSE(handle);
}

TEST_F(ObjectHandleTest, IsEmptyDuringTheDestructionCallbacks) {
  SceneObject& root = ActiveScene().CreateRoot("root");
  SceneObject& panel = root.CreateChild("panel");
  // Starts out non-null, so the null expected at the end proves that the callback ran and wrote
  // it.
  SceneObject* seen = &root;
  auto& reader = root.AddComponent<HandleReader>();
  reader.handle = &panel;
  reader.seen = &seen;
  engine.Destroy(root);
  Frames(1);
  EXPECT_EQ(seen, nullptr) << "the child is torn down with its parent, so the handle is already empty";
}

}  // namespace
}  // namespace engine::testing
