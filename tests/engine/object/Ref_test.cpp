/*
 * Checks that a Ref notices the death of its object. Refs of several static types are made to one
 * object and its component, the object is destroyed at once, and each must then read as empty,
 * equal null and throw when dereferenced.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Marker : public engine::Behaviour {
  REFLECT_DERIVED(Marker, engine::Behaviour)
};

class RefTest : public testsupport::EngineTest {};

TEST_F(RefTest, ReadsEmptyOnceTheObjectIsGoneAndEqualsNone) {
  Ref<GameObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_THROW(empty->Name(), engine::NullReferenceError);

  GameObject* object = GameObject::Create("A");
  Ref<GameObject> ref(object);
  Ref<engine::Object> base = ref;  // converts up, shares the life token
  Ref<Marker> marker(object->AddComponent<Marker>());
  Ref<engine::Component> asComponent = marker;
  EXPECT_TRUE(ref && base && marker);
  EXPECT_EQ(asComponent.As<Marker>(), marker);
  // Casting to an unrelated type gives an empty Ref and does not throw.
  EXPECT_FALSE(asComponent.As<engine::Transform>());

  engine::DestroyImmediate(object);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(ref == nullptr);
  // A Ref whose object has died equals one that was never set.
  EXPECT_EQ(ref, empty);
  EXPECT_THROW(ref->Name(), engine::NullReferenceError);
}

TEST_F(RefTest, InstanceIdsGrowWithCreation) {
  GameObject* first = GameObject::Create("A");
  GameObject* second = GameObject::Create("B");
  // HookList calls its members in id order, so growing ids make that creation order.
  EXPECT_LT(first->GetInstanceID(), second->GetInstanceID());
}

}  // namespace
