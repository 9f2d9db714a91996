/*
 * Exercises type descriptions from registration to use: the types at the top declare themselves
 * with the REFLECT macros, and the tests fetch their TypeInfo through TypeOf or by name from
 * TypeRegistry. Values are then read and written through void pointers with the functions held in
 * a description, and the results are compared with ordinary member access. The fixture types
 * differ in layout, ownership, copyability and markers so that each rule has a case that passes
 * and one that is refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"

namespace reflect_test {

// Its five fields cover the marker combinations: unmarked, NonSerialized, Private, and
// SerializeField with an extra text attribute. The getters let a test confirm writes to the two
// private fields.
class LevelsData {
 public:
  std::vector<int> levels;
  int currentLevelIndex = 0;
  std::string title = "t";

  float Secret() const { return secret_; }
  int Saved() const { return saved_; }

 private:
  float secret_ = 1;
  int saved_ = 2;
  REFLECT(LevelsData, "Serializable", FIELD(levels), FIELD(currentLevelIndex, attr::NonSerialized),
          FIELD(title), FIELD(secret_, attr::Private), FIELD(saved_, attr::SerializeField, "HideInInspector"))
};

struct Base {
  virtual ~Base() = default;
  int a = 1;
  int shadow = 10;
  REFLECT(Base, FIELD(a), FIELD(shadow))
};

// A polymorphic first base that is not reflected puts the reflected Base at a non-zero offset.
struct Interface {
  virtual ~Interface() = default;
  double padding = 0;
};

// Declares its own shadow beside the one in Base, so two fields of one name exist at different
// addresses in the same object.
struct Derived : Interface, Base {
  int b = 2;
  int shadow = 20;
  REFLECT_DERIVED(Derived, Base, FIELD(b), FIELD(shadow))
};

// The gap after Tutorial leaves 1 to 4 unnamed, which shows that values are looked up by number
// and not by position. Boss follows Normal and is therefore 6.
enum class LevelType { Tutorial, Normal = 5, Boss };
REFLECT_ENUM(LevelType, Tutorial, Normal, Boss)

enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
REFLECT_FLAGS(Axis, None, X, Y, Z)

enum class Huge : std::uint64_t { Small = 1, Top = 0xFFFFFFFFFFFFFFFFull };
REFLECT_ENUM(Huge, Small, Top)

struct Holder {
  // An unscoped enumeration inside a class, described by REFLECT_NESTED_ENUM within that class.
  // CurlyClose follows 1, so it is 2.
  enum Token { CurlyOpen = 1, CurlyClose };
  Token token = CurlyOpen;
  REFLECT(Holder, FIELD(token))
  REFLECT_NESTED_ENUM(Token, CurlyOpen, CurlyClose)
};

// Contains itself through a list and through an optional list, so describing Node meets Node again
// before its fields are complete.
struct Node {
  std::string name;
  std::vector<Node> children;
  std::optional<std::vector<Node>> spare;
  REFLECT(Node, FIELD(name), FIELD(children), FIELD(spare))
};

// Has no equality operator, and its virtual destructor lets the smart pointers in Settings own a
// Circle through it.
struct Shape {
  virtual ~Shape() = default;
  float size = 1;
  REFLECT(Shape, FIELD(size))
};

struct Circle : Shape {
  float radius = 0;
  REFLECT_DERIVED(Circle, Shape, FIELD(radius))
};

// The defaulted comparison is what gives a list of Item an Equals operation; types without one get
// a null there.
struct Item {
  int count = 0;
  bool operator==(const Item&) const = default;
  REFLECT(Item, FIELD(count))
};

// One field for each kind of container or holder the descriptions can write: growing list, fixed
// array, sorted, ordered and hashed maps, optional, both smart pointers and an enumeration.
struct Settings {
  std::vector<int> numbers;
  std::array<int, 3> triple{};
  std::map<std::string, int> sorted;
  engine::OrderedMap<std::string, Item> items;
  std::unordered_map<int, std::string> names;
  std::optional<float> limit;
  std::unique_ptr<Shape> shape;
  std::shared_ptr<Shape> shared;
  LevelType type = LevelType::Tutorial;
  REFLECT(Settings, FIELD(numbers), FIELD(triple), FIELD(sorted), FIELD(items), FIELD(names), FIELD(limit),
          FIELD(shape), FIELD(shared), FIELD(type))
};

class Thing : public engine::Object {
  REFLECT_DERIVED(Thing, engine::Object)
};

// Also an Object but unrelated to Thing, which makes it the wrong target for a Ref<Thing>.
class OtherThing : public engine::Object {
  REFLECT_DERIVED(OtherThing, engine::Object)
};

// The pure virtual function prevents creation, so its description carries no CreateObject.
class AbstractThing : public engine::Object {
 public:
  virtual void Act() = 0;
  REFLECT_DERIVED(AbstractThing, engine::Object)
};

// The Object part is not at the start of the instance, so an Object* is not the instance's address.
class Gadget : public Interface, public engine::Object {
 public:
  int power = 0;
  REFLECT_DERIVED(Gadget, engine::Object, FIELD(power))
};

struct Links {
  engine::Ref<Thing> thing;
  REFLECT(Links, FIELD(thing))
};

// Never named through TypeOf anywhere in this program: found only because it registered itself.
struct Untouched {
  int value = 0;
  REFLECT(Untouched, FIELD(value))
};

namespace one {
// Shares its simple name with the struct in namespace two, which makes a lookup by "Twin"
// ambiguous.
struct Twin {
  REFLECT(Twin)
};
}  // namespace one
namespace two {
struct Twin {
  REFLECT(Twin)
};
}  // namespace two

// A plain template without REFLECT, so it has no description of its own and cannot serve as a
// reflected base.
template <class T>
struct Pool {
  std::vector<T> pooled;
};

struct ItemPool : Pool<Item> {
  int capacity = 4;
  REFLECT(ItemPool, FIELD(pooled), FIELD(capacity))
};

// Stands in for the object layer's behaviour base: the tag makes the registry ask for hooks.
class FakeBehaviourBase {
 public:
  using EngineBehaviourTag = void;
  virtual ~FakeBehaviourBase() = default;
};

class FakeBehaviour : public FakeBehaviourBase {
  static constexpr std::uint32_t kPrivateHooks = 5;  // read through ReflectAccess, a friend
  REFLECT(FakeBehaviour)
};

}  // namespace reflect_test

// The object layer defines the general form; a specialisation keeps this test free of it.
template <>
constexpr std::uint32_t engine::ReflectAccess::BehaviourHooks<reflect_test::FakeBehaviour>() {
  // The constant is private; ReflectAccess being a friend makes it readable here. The
  // specialisation has to be declared before anything instantiates the general form for
  // FakeBehaviour.
  return reflect_test::FakeBehaviour::kPrivateHooks;
}

namespace reflect_test {
namespace {

using engine::FieldInfo;
using engine::TypeInfo;
using engine::TypeKind;
using engine::TypeOf;
using engine::TypeRegistry;

std::vector<std::string> NamesOf(std::span<const FieldInfo> fields) {
  std::vector<std::string> names;
  for (const FieldInfo& field : fields)
    names.push_back(field.name);
  return names;
}

// Finds a field by name and returns a reference into owner. The address is untyped, so T must be
// the field's exact type and owner must point to an instance of the described type.
template <class T>
T& FieldOf(void* owner, const TypeInfo& type, std::string_view name) {
  const FieldInfo* field = type.FindField(name);
  EXPECT_NE(field, nullptr) << name;
  return *static_cast<T*>(field->Address(owner));
}

TEST(ReflectTest, FieldsKeepDeclarationOrderAndReachPrivateMembers) {
  const TypeInfo& type = TypeOf<LevelsData>();
  EXPECT_EQ(type.kind, TypeKind::Class);
  EXPECT_EQ(type.name, "LevelsData");
  EXPECT_EQ(type.fullName, "reflect_test::LevelsData");
  EXPECT_EQ(NamesOf(type.Fields()),
            (std::vector<std::string>{"levels", "currentLevelIndex", "title", "secret_", "saved_"}));
  EXPECT_TRUE(type.HasAttribute("Serializable"));

  LevelsData data;
  // Each write goes through an accessor and is checked afterwards through the member itself, so a
  // wrong address would show up as an unchanged value.
  FieldOf<std::vector<int>>(&data, type, "levels").push_back(7);
  FieldOf<int>(&data, type, "currentLevelIndex") = 3;
  FieldOf<float>(&data, type, "secret_") = 2.5f;
  FieldOf<int>(&data, type, "saved_") = 9;
  EXPECT_EQ(data.levels, std::vector<int>{7});
  EXPECT_EQ(data.currentLevelIndex, 3);
  EXPECT_EQ(data.Secret(), 2.5f);
  EXPECT_EQ(data.Saved(), 9);
  EXPECT_EQ(type.FindField("levels")->type, &TypeOf<std::vector<int>>());
  EXPECT_EQ(type.FindField("missing"), nullptr);
}

// Being public and being serialised are independent: currentLevelIndex is public but skipped,
// while saved_ is private but kept because SerializeField asks for it.
TEST(ReflectTest, MarkersDecideWhatIsPublicAndWhatIsSerialised) {
  struct Row {
    const char* field;
    bool isPublic;
    bool serialized;
  };
  const Row rows[] = {
      {"levels", true, true},  {"currentLevelIndex", true, false},
      {"title", true, true},   {"secret_", false, false},
      {"saved_", false, true},
  };
  const TypeInfo& type = TypeOf<LevelsData>();
  for (const Row& row : rows) {
    const FieldInfo* field = type.FindField(row.field);
    ASSERT_NE(field, nullptr) << row.field;
    EXPECT_EQ(field->isPublic, row.isPublic) << row.field;
    EXPECT_EQ(field->serialized, row.serialized) << row.field;
  }
  EXPECT_TRUE(type.FindField("saved_")->HasAttribute("HideInInspector"));
  EXPECT_EQ(type.FindField("saved_")->declaringType, &type);
}

TEST(ReflectTest, DerivedClassListsBaseFieldsFirstWithItsOwnAccessors) {
  const TypeInfo& derived = TypeOf<Derived>();
  const TypeInfo& base = TypeOf<Base>();
  EXPECT_EQ(derived.base, &base);
  // Fields holds only what the class lists itself; AllFields puts the inherited ones in front, and
  // both shadow entries remain.
  EXPECT_EQ(NamesOf(derived.Fields()), (std::vector<std::string>{"b", "shadow"}));
  EXPECT_EQ(NamesOf(derived.AllFields()), (std::vector<std::string>{"a", "shadow", "b", "shadow"}));
  EXPECT_EQ(derived.AllFields()[0].declaringType, &base);

  // Base sits after Interface in memory: the inherited accessors must still land on the right bytes.
  Derived object;
  // Adding 100 to the distinct start values 1, 10, 2 and 20 gives each field its own expected
  // result, so two accessors reaching the same bytes could not go unnoticed.
  for (const FieldInfo& field : derived.AllFields())
    *static_cast<int*>(field.Address(&object)) += 100;
  EXPECT_EQ(object.a, 101);
  EXPECT_EQ(object.Base::shadow, 110);
  EXPECT_EQ(object.b, 102);
  EXPECT_EQ(object.shadow, 120);
  EXPECT_EQ(derived.FindField("shadow")->declaringType, &derived);  // the nearest one hides the base's

  EXPECT_TRUE(IsAssignableTo(derived, base));
  EXPECT_FALSE(IsAssignableTo(base, derived));
  // The result has to be the address of the Base part, which differs from the object's own because
  // Interface comes first. A type outside the base chain gives null.
  EXPECT_EQ(derived.CastTo(&object, base), static_cast<Base*>(&object));
  EXPECT_EQ(derived.CastTo(&object, TypeOf<Shape>()), nullptr);
}

TEST(ReflectTest, EnumerationsKeepNamesAndValuesInDeclarationOrder) {
  const TypeInfo& type = TypeOf<LevelType>();
  EXPECT_EQ(type.kind, TypeKind::Enum);
  EXPECT_EQ(type.underlyingKind, TypeKind::Int32);
  ASSERT_EQ(type.enumEntries.size(), 3u);
  EXPECT_EQ(type.enumEntries[1].name, "Normal");
  EXPECT_EQ(type.enumEntries[1].value, 5);
  EXPECT_EQ(type.enumEntries[2].value, 6);
  EXPECT_EQ(type.ValueName(6), "Boss");
  // ValueName reports an unnamed value as an empty string, while EnumName falls back to its
  // digits.
  EXPECT_EQ(type.ValueName(4), "");
  EXPECT_EQ(engine::EnumName(LevelType::Boss), "Boss");
  EXPECT_EQ(engine::EnumName(static_cast<LevelType>(4)), "4");  // a value from data without a name
  EXPECT_EQ(type.ValueFromName("Tutorial"), 0);
  // Names are matched with their case. The empty optional keeps "not found" apart from 0, which is
  // a real value here.
  EXPECT_EQ(type.ValueFromName("tutorial"), std::nullopt);
  EXPECT_FALSE(type.isFlags);

  LevelType value = LevelType::Tutorial;
  // Enumerations are written and read as 64-bit integers whatever their size, so a caller needs no
  // knowledge of the C++ type.
  type.FromInt64(&value, 5);
  EXPECT_EQ(value, LevelType::Normal);
  EXPECT_EQ(type.ToInt64(&value), 5);
}

TEST(ReflectTest, FlagsNestedAndWideEnumerations) {
  const TypeInfo& axis = TypeOf<Axis>();
  EXPECT_TRUE(axis.isFlags);
  EXPECT_TRUE(axis.HasAttribute("Flags"));
  EXPECT_EQ(axis.ValueFromName("Z"), 4);
  Axis combined = Axis::None;
  axis.FromInt64(&combined, 3);  // X | Y has no name but is a valid value
  EXPECT_EQ(static_cast<int>(combined), 3);
  // Combined flags are not split into their names: 1 | 2 prints as 3.
  EXPECT_EQ(engine::EnumName(combined), "3");

  const TypeInfo& token = TypeOf<Holder::Token>();
  EXPECT_EQ(token.fullName, "reflect_test::Holder::Token");
  EXPECT_EQ(token.name, "Token");
  EXPECT_EQ(token.ValueName(2), "CurlyClose");
  EXPECT_EQ(TypeOf<Holder>().FindField("token")->type, &token);

  const TypeInfo& huge = TypeOf<Huge>();
  EXPECT_EQ(huge.underlyingKind, TypeKind::UInt64);
  EXPECT_EQ(huge.ValueName(-1), "Top");  // the unsigned value keeps its bits
  // This value is 2^64 - 2. As a signed number it would print as -2, so the digits show that the
  // unsigned type is respected.
  EXPECT_EQ(engine::EnumName(static_cast<Huge>(0xFFFFFFFFFFFFFFFEull)), "18446744073709551614");
  Huge top = Huge::Small;
  // Converted to an unsigned 64-bit value, -1 has every bit set, which is exactly Top.
  huge.FromInt64(&top, -1);
  EXPECT_EQ(top, Huge::Top);
}

TEST(ReflectTest, RecursiveTypeRefersToItsOwnDescription) {
  const TypeInfo& node = TypeOf<Node>();
  const TypeInfo* children = node.FindField("children")->type;
  EXPECT_EQ(children->kind, TypeKind::List);
  // The very same description, not an equal copy, which is what lets types be compared by address.
  EXPECT_EQ(children->elementType, &node);
  EXPECT_EQ(children->fullName, "List<reflect_test::Node>");
  EXPECT_EQ(node.FindField("spare")->type->name, "Optional<List<Node>>");

  // A two-level tree built through descriptions only.
  Node root;
  void* list = node.FindField("children")->Address(&root);
  // Growing the list creates two default nodes. The pointer taken from Element next stays usable
  // because the list is not resized again.
  ASSERT_TRUE(children->Resize(list, 2));
  void* second = children->Element(list, 1);
  *static_cast<std::string*>(node.FindField("name")->Address(second)) = "leaf";
  EXPECT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[1].name, "leaf");
  // With two elements the last index is 1; index 2 throws instead of returning an address past the
  // end.
  EXPECT_THROW(children->Element(list, 2), std::out_of_range);
}

TEST(ReflectTest, RegistryFindsTypesByNameBeforeAnyUse) {
  // The lookup goes by text, so success depends on registration having happened before the test
  // ran.
  const TypeInfo* untouched = TypeRegistry::FindByName("reflect_test::Untouched");
  ASSERT_NE(untouched, nullptr);
  EXPECT_EQ(TypeRegistry::FindByName("Untouched"), untouched);
  EXPECT_EQ(untouched->AllFields().size(), 1u);
  EXPECT_EQ(TypeRegistry::FindByTypeIndex(typeid(Untouched)), untouched);
  EXPECT_NE(TypeRegistry::FindByName("reflect_test::LevelType"), nullptr);

  // A simple name shared by two types finds neither; their full names still do.
  EXPECT_EQ(TypeRegistry::FindByName("Twin"), nullptr);
  EXPECT_NE(TypeRegistry::FindByName("reflect_test::one::Twin"), nullptr);
  EXPECT_NE(TypeRegistry::FindByName("reflect_test::two::Twin"), nullptr);
  EXPECT_EQ(TypeRegistry::FindByName("NoSuchType"), nullptr);

  // Only membership is checked, since neither the order nor the number of registered types matters
  // here.
  bool listed = false;
  for (const TypeInfo* type : TypeRegistry::All())
    listed = listed || type == untouched;
  EXPECT_TRUE(listed);
}

TEST(ReflectTest, BuiltInAndComposedTypesHaveReadableNames) {
  struct Row {
    const TypeInfo& type;
    const char* name;
    TypeKind kind;
  };
  const Row rows[] = {
      {TypeOf<bool>(), "bool", TypeKind::Bool},
      {TypeOf<std::uint8_t>(), "byte", TypeKind::UInt8},
      {TypeOf<int>(), "int", TypeKind::Int32},
      {TypeOf<std::int64_t>(), "long", TypeKind::Int64},
      {TypeOf<float>(), "float", TypeKind::Float},
      {TypeOf<char16_t>(), "char", TypeKind::Char},
      {TypeOf<std::string>(), "string", TypeKind::String},
      {TypeOf<std::vector<int>>(), "List<int>", TypeKind::List},
      {TypeOf<std::array<float, 3>>(), "float[3]", TypeKind::Array},
      {TypeOf<engine::OrderedMap<std::string, int>>(), "Dictionary<string,int>", TypeKind::Map},
      {TypeOf<std::map<std::string, int>>(), "SortedMap<string,int>", TypeKind::Map},
      {TypeOf<std::optional<Item>>(), "Optional<Item>", TypeKind::Optional},
      {TypeOf<std::unique_ptr<Shape>>(), "Unique<Shape>", TypeKind::Pointer},
      {TypeOf<engine::Ref<Thing>>(), "Ref<Thing>", TypeKind::ObjectRef},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.type.name, row.name);
    EXPECT_EQ(row.type.kind, row.kind) << row.name;
    // Composed types such as List<int> are in the registry too, and their full name leads back to
    // the same description.
    EXPECT_EQ(TypeRegistry::FindByName(row.type.fullName), &row.type) << row.name;
  }
  // const is dropped, so both spellings share one description.
  EXPECT_EQ(&TypeOf<const int>(), &TypeOf<int>());
  // The full name qualifies the element type as well; the simple name of an optional Item above
  // leaves the namespace out.
  EXPECT_EQ(TypeOf<std::vector<Item>>().fullName, "List<reflect_test::Item>");
}

// Writes a whole object through its description, the way the JSON reader will.
TEST(ReflectTest, ContainersAndHoldersAreWrittenThroughTheirDescriptions) {
  const TypeInfo& type = TypeOf<Settings>();
  Settings settings;
  // Returns the field's description together with its address in settings, the two things each
  // operation below needs. The address stays valid for the whole test because settings does not
  // move.
  auto field = [&](const char* name) -> std::pair<const TypeInfo*, void*> {
    const FieldInfo* found = type.FindField(name);
    return {found->type, found->Address(&settings)};
  };

  auto [numbers, numbersAt] = field("numbers");
  // New elements start at zero, so writing only index 1 leaves {0, 8}.
  numbers->Resize(numbersAt, 2);
  *static_cast<int*>(numbers->Element(numbersAt, 1)) = 8;

  auto [triple, tripleAt] = field("triple");
  // A fixed array refuses a size other than its own and keeps its three elements.
  EXPECT_FALSE(triple->Resize(tripleAt, 4));
  EXPECT_EQ(triple->Size(tripleAt), 3u);
  *static_cast<int*>(triple->Element(tripleAt, 2)) = 3;

  auto [sorted, sortedAt] = field("sorted");
  // Keys are passed by address and must be of the map's key type. Emplacing "b" twice reaches one
  // entry, which becomes 2 and then 3.
  const std::string key = "b";
  *static_cast<int*>(sorted->Emplace(sortedAt, &key)) = 2;
  *static_cast<int*>(sorted->Emplace(sortedAt, &key)) += 1;  // present: the same value
  EXPECT_EQ(sorted->keyType, &TypeOf<std::string>());

  auto [items, itemsAt] = field("items");
  // Inserted in reverse alphabetical order, so insertion order can be told from sorted order later
  // on. Each count takes the character code of its key, which ties every value to its entry.
  for (const char* name : {"z", "a"}) {
    const std::string itemKey = name;
    void* item = items->Emplace(itemsAt, &itemKey);
    *static_cast<int*>(items->valueType->FindField("count")->Address(item)) = name[0];
  }
  const std::string absent = "q";
  // Looking up an absent key must not add it; the size of 2 checked further down confirms that.
  EXPECT_EQ(items->Find(itemsAt, &absent), nullptr);

  auto [limit, limitAt] = field("limit");
  // An optional has to be given a value with EmplaceValue before there is an address to write to.
  EXPECT_FALSE(limit->HasValue(limitAt));
  *static_cast<float*>(limit->EmplaceValue(limitAt)) = 0.5f;

  auto [shape, shapeAt] = field("shape");
  // The pointer field is declared as Shape, but the caller chooses the class to create. The
  // returned address is used with Circle's description, not with Shape's.
  void* circle = shape->EmplaceAs(shapeAt, TypeOf<Circle>());
  ASSERT_NE(circle, nullptr);
  *static_cast<float*>(TypeOf<Circle>().FindField("radius")->Address(circle)) = 4;
  EXPECT_EQ(shape->EmplaceAs(shapeAt, TypeOf<Item>()), nullptr);  // not a Shape: left as it was

  auto [shared, sharedAt] = field("shared");
  ASSERT_NE(shared->EmplaceAs(sharedAt, TypeOf<Circle>()), nullptr);

  auto [levelType, levelTypeAt] = field("type");
  // Text to value to field, in two steps. The optional may be dereferenced because Boss is a known
  // name.
  levelType->FromInt64(levelTypeAt, *levelType->ValueFromName("Boss"));

  EXPECT_EQ(settings.numbers, (std::vector<int>{0, 8}));
  EXPECT_EQ(settings.triple[2], 3);
  EXPECT_EQ(settings.sorted.at("b"), 3);
  ASSERT_EQ(settings.items.size(), 2u);
  EXPECT_EQ(settings.items.begin()->first, "z");
  EXPECT_EQ(settings.items.at("a").count, 'a');
  EXPECT_EQ(settings.limit, 0.5f);
  // Still a Circle with radius 4, so the refused Item neither emptied nor replaced the pointer.
  auto* written = dynamic_cast<Circle*>(settings.shape.get());
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->radius, 4);
  EXPECT_NE(dynamic_cast<Circle*>(settings.shared.get()), nullptr);
  EXPECT_EQ(settings.type, LevelType::Boss);

  // Reading back: the runtime type behind the pointer, and the map's entries in order.
  engine::TypedPointer held = shape->GetDynamic(shapeAt);
  // The type reported is that of the object actually held, not the Shape the field is declared
  // with.
  EXPECT_EQ(held.type, &TypeOf<Circle>());
  EXPECT_EQ(held.object, written);
  std::vector<std::string> keys;
  // Keys arrive as const void pointers and have to be cast to the map's key type.
  engine::ForEachEntry(*items, itemsAt, [&](const void* entryKey, void*) {
    keys.push_back(*static_cast<const std::string*>(entryKey));
  });
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));

  // Reset empties the optional and Clear the map; the fields themselves stay usable.
  limit->Reset(limitAt);
  items->Clear(itemsAt);
  EXPECT_FALSE(settings.limit.has_value());
  EXPECT_TRUE(settings.items.empty());
}

TEST(ReflectTest, ValueOperationsFollowWhatTheTypeAllows) {
  const TypeInfo& items = TypeOf<std::vector<Item>>();
  std::vector<Item> a{{1}, {2}};
  std::vector<Item> b;
  // The destination comes first and the source second. Changing b afterwards breaks the equality,
  // so the elements were really copied.
  items.CopyAssign(&b, &a);
  EXPECT_TRUE(items.Equals(&a, &b));
  b[1].count = 5;
  EXPECT_FALSE(items.Equals(&a, &b));

  // A container of owners claims to be copyable; the registry must not believe it.
  EXPECT_EQ(TypeOf<std::vector<std::unique_ptr<Shape>>>().CopyAssign, nullptr);
  // Ownership can still be handed over, so only the copy operation is withheld.
  EXPECT_NE(TypeOf<std::vector<std::unique_ptr<Shape>>>().MoveAssign, nullptr);
  // Neither type defines ==, so the operation is null and callers have to check for it before
  // comparing.
  EXPECT_EQ(TypeOf<Shape>().Equals, nullptr);
  EXPECT_EQ(TypeOf<Node>().Equals, nullptr);
}

// Objects are created through their descriptions and owned by unique_ptr, while a Ref only points
// at them. The order is deliberate: link, refuse a wrong type, link again, then destroy the
// target.
TEST(ReflectTest, EngineObjectsAreCreatedAndReferencedByType) {
  const TypeInfo& thing = TypeOf<Thing>();
  EXPECT_TRUE(thing.isObject);
  EXPECT_EQ(thing.base, &TypeOf<engine::Object>());
  ASSERT_NE(thing.CreateObject, nullptr);
  EXPECT_EQ(thing.Construct, nullptr);  // engine objects are never boxed or copied
  EXPECT_EQ(TypeOf<AbstractThing>().CreateObject, nullptr);

  std::unique_ptr<engine::Object> created = thing.CreateObject();
  std::unique_ptr<engine::Object> other = TypeOf<OtherThing>().CreateObject();
  const TypeInfo& ref = *TypeOf<Links>().FindField("thing")->type;
  EXPECT_EQ(ref.targetType, &thing);

  Links links;
  EXPECT_TRUE(ref.SetObject(&links.thing, created.get()));
  EXPECT_EQ(ref.GetObject(&links.thing), created.get());
  // A refused object also clears the earlier link, unlike EmplaceAs on an owning pointer, which
  // keeps what it held.
  EXPECT_FALSE(ref.SetObject(&links.thing, other.get()));  // not a Thing: left empty
  EXPECT_EQ(links.thing.Get(), nullptr);

  // The refusal left the reference empty, so it is set again before its target is destroyed.
  ref.SetObject(&links.thing, created.get());
  created.reset();
  EXPECT_EQ(ref.GetObject(&links.thing), nullptr);  // destroyed: reads empty

  // Fields of an engine object are reached from its Object pointer through FromObject.
  const TypeInfo& gadgetType = TypeOf<Gadget>();
  std::unique_ptr<engine::Object> gadget = gadgetType.CreateObject();
  void* instance = gadgetType.FromObject(gadget.get());
  // Interface precedes the Object part, so the two addresses must differ. Using the Object pointer
  // directly with a field accessor would reach the wrong bytes.
  EXPECT_NE(instance, static_cast<void*>(gadget.get()));
  *static_cast<int*>(gadgetType.FindField("power")->Address(instance)) = 3;
  EXPECT_EQ(dynamic_cast<Gadget&>(*gadget).power, 3);
  // ToObject is the way back from the instance address. FromObject checks the class and gives null
  // for an OtherThing.
  EXPECT_EQ(gadgetType.ToObject(instance), gadget.get());
  EXPECT_EQ(gadgetType.FromObject(other.get()), nullptr);
}

TEST(ReflectTest, TemplateBaseFieldsAreListedByTheConcreteClass) {
  const TypeInfo& pool = TypeOf<ItemPool>();
  // pooled counts as one of ItemPool's own fields although Pool declares it, and it comes first
  // because REFLECT names it first.
  EXPECT_EQ(NamesOf(pool.Fields()), (std::vector<std::string>{"pooled", "capacity"}));
  ItemPool object;
  static_cast<std::vector<Item>*>(pool.FindField("pooled")->Address(&object))->push_back({3});
  EXPECT_EQ(object.pooled.size(), 1u);
}

TEST(ReflectTest, BehaviourHooksComeFromTheObjectLayerForTaggedClasses) {
  // The 5 is kPrivateHooks, obtained through the specialised BehaviourHooks. Item has no
  // EngineBehaviourTag, so its value stays 0.
  EXPECT_EQ(TypeOf<FakeBehaviour>().behaviourHooks, 5u);
  EXPECT_EQ(TypeOf<Item>().behaviourHooks, 0u);
}

}  // namespace
}  // namespace reflect_test
