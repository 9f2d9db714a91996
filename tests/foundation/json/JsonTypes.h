/*
 * Gives the tests small structs whose REFLECT lists decide which fields are written and in what
 * order. The defaults are part of the tests: they are mostly values the test texts do not supply,
 * so a field left untouched by a read can be told from one that was assigned. Changing a default,
 * a field or its place in a list changes the expected strings.
 */
#pragma once
// Reflected types that the JSON tests read and write.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Keyframe.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"
#include "engine/time/DateTime.h"
#include "engine/time/Guid.h"

namespace json_test {

// The values run from 0 in this order, and the tests rely on both the numbers and the exact names.
enum class LevelType { Level1, Level2, Level3 };
REFLECT_ENUM(LevelType, Level1, Level2, Level3)

struct Sample {
  int a = 1;
  std::optional<std::string> b;
  float c = 0.5f;
  REFLECT(Sample, FIELD(a), FIELD(b), FIELD(c))
};

struct WithLevel {
  LevelType level = LevelType::Level1;
  REFLECT(WithLevel, FIELD(level))
};

struct LevelsManagerData {
  std::vector<LevelType> levels;
  // A nonzero default shows whether a missing member left the constructor's value in place.
  int currentLevelIndex = 7;
  REFLECT(LevelsManagerData, FIELD(levels), FIELD(currentLevelIndex))
};

// Each field starts at 9, a value that no test word produces, so a stored 0 cannot be mistaken for
// a skipped member.
struct Numbers {
  std::int8_t i8 = 9;
  std::uint8_t u8 = 9;
  std::int16_t i16 = 9;
  std::uint16_t u16 = 9;
  std::int32_t i32 = 9;
  std::uint32_t u32 = 9;
  std::int64_t i64 = 9;
  std::uint64_t u64 = 9;
  float f = 9;
  double d = 9;
  REFLECT(Numbers, FIELD(i8), FIELD(u8), FIELD(i16), FIELD(u16), FIELD(i32), FIELD(u32), FIELD(i64),
          FIELD(u64), FIELD(f), FIELD(d))
};

struct Inner {
  int x = 1;
  std::string name = "inner";
  bool operator==(const Inner&) const = default;
  REFLECT(Inner, FIELD(x), FIELD(name))
};

// The virtual destructor makes the type polymorphic, which lets the runtime type be found through
// a base pointer or reference.
struct Animal {
  virtual ~Animal() = default;
  int legs = 4;
  REFLECT(Animal, FIELD(legs))
};

struct Bird : Animal {
  bool flies = true;
  REFLECT_DERIVED(Bird, Animal, FIELD(flies))
};

// One field of each kind the reader and writer treat apart.
struct Everything {
  LevelType level = LevelType::Level3;
  Inner inner;
  std::vector<int> list;
  std::array<LevelType, 3> fixed{};
  std::map<int, std::string> byId;
  engine::OrderedMap<LevelType, int> byLevel;
  engine::VariantDict dict;
  engine::Variant any;
  std::shared_ptr<Animal> animal;
  std::optional<Inner> maybe;
  char16_t letter = u'a';
  engine::Guid guid;
  engine::DateTime when;
  engine::AnimationCurve curve;
  engine::Keyframe key;
  // Reflected but marked private, so a read must leave it at 5 even when the text names it.
  int hidden = 5;
  REFLECT(Everything, FIELD(level), FIELD(inner), FIELD(list), FIELD(fixed), FIELD(byId), FIELD(byLevel),
          FIELD(dict), FIELD(any), FIELD(animal), FIELD(maybe), FIELD(letter), FIELD(guid), FIELD(when),
          FIELD(curve), FIELD(key), FIELD(hidden, attr::Private))
};

}  // namespace json_test
