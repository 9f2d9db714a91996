/*
 * Shows what ObjectExtension::IsNull counts as null. An engine object reads as null once it is
 * destroyed, even through a Ref or Variant that still holds it, while plain pointers, shared
 * pointers and Variants are null only when nothing was put into them.
 */
#include "core/helpers/ObjectExtension.h"

#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/reflect/Variant.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using tapfit::ObjectExtension;

class OeMarker : public engine::Behaviour {
  REFLECT_DERIVED(OeMarker, engine::Behaviour)
};

using ObjectExtensionTest = testsupport::EngineTest;

TEST_F(ObjectExtensionTest, DestroyedEngineObjectsReadAsNull) {
  GameObject* object = GameObject::Create("object");
  Ref<OeMarker> component = object->AddComponent<OeMarker>();
  // Holds the component under its base type, and must notice the destruction just as the typed Ref
  // does.
  const engine::Variant held = Ref<engine::Object>(component);
  EXPECT_FALSE(ObjectExtension::IsNull(component));
  EXPECT_FALSE(ObjectExtension::IsNull(held));

  engine::Destroy(component.Get());
  // Destroy takes effect at the end of the frame, so the checks below need this step.
  Step();

  EXPECT_TRUE(ObjectExtension::IsNull(component));
  EXPECT_TRUE(ObjectExtension::IsNull(held));
  EXPECT_TRUE(ObjectExtension::IsNull(Ref<GameObject>()));
}

TEST_F(ObjectExtensionTest, PlainValuesAreNullOnlyWhenUnset) {
  std::string text = "live";
  EXPECT_TRUE(ObjectExtension::IsNull(nullptr));
  EXPECT_FALSE(ObjectExtension::IsNull(&text));
  EXPECT_TRUE(ObjectExtension::IsNull(static_cast<const std::string*>(nullptr)));
  EXPECT_FALSE(ObjectExtension::IsNull(std::make_shared<int>(1)));
  EXPECT_TRUE(ObjectExtension::IsNull(std::shared_ptr<int>()));
  EXPECT_TRUE(ObjectExtension::IsNull(engine::Variant()));
  // Zero is a value that was set, unlike the empty Variant above.
  EXPECT_FALSE(ObjectExtension::IsNull(engine::Variant(0)));
}

}  // namespace
