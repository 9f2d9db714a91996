#pragma once
// The system's general "object" value: none, bool, the integer widths, float, double, char, string, list,
// insertion-ordered dictionary, enumeration value, engine object reference, or any other reflected value
// (a class instance, a typed container, a date-time) in a box.
//
// Scalars, strings, lists and dictionaries are values: copying a Variant copies them. A boxed value is
// shared, the way an object reference is: copies of the Variant see the same instance, and writes through
// Get<T>() show in all of them. Clone() makes a deep copy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TaggedUnion.h"

namespace engine {

class Variant;
using VariantList = std::vector<Variant>;
using VariantDict = OrderedMap<std::string, Variant>;

// A value of a reflected enumeration, kept as its number so that any enumeration fits.
struct EnumValue {
  const TypeInfo* type = nullptr;
  std::int64_t value = 0;
  bool operator==(const EnumValue&) const = default;
};

// In the order of Variant's alternatives; None to String match TypeKind Bool to String, one up. Both
// relations are checked where they are relied on (Variant's storage, Variant::ToValue).
enum class VariantKind : std::uint8_t {
  None,
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Char,
  String,
  List,
  Dictionary,
  Enum,
  Object,  // Ref<Object>
  Boxed,
};

class Variant {
  struct Boxed {
    std::shared_ptr<void> instance;
    const TypeInfo* type = nullptr;
    bool operator==(const Boxed& other) const;
  };
  using Storage = TaggedUnion<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                              std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                              char16_t, std::string, VariantList, VariantDict, EnumValue, Ref<Object>, Boxed>;

  // Kind() reads the index of the alternative held as a VariantKind.
  template <class T>
  static constexpr VariantKind kKindOf = static_cast<VariantKind>(Storage::kIndex<T>);
  static_assert(
      kKindOf<std::monostate> == VariantKind::None && kKindOf<bool> == VariantKind::Bool &&
          kKindOf<std::int8_t> == VariantKind::Int8 && kKindOf<std::uint8_t> == VariantKind::UInt8 &&
          kKindOf<std::int16_t> == VariantKind::Int16 && kKindOf<std::uint16_t> == VariantKind::UInt16 &&
          kKindOf<std::int32_t> == VariantKind::Int32 && kKindOf<std::uint32_t> == VariantKind::UInt32 &&
          kKindOf<std::int64_t> == VariantKind::Int64 && kKindOf<std::uint64_t> == VariantKind::UInt64 &&
          kKindOf<float> == VariantKind::Float && kKindOf<double> == VariantKind::Double &&
          kKindOf<char16_t> == VariantKind::Char && kKindOf<std::string> == VariantKind::String &&
          kKindOf<VariantList> == VariantKind::List && kKindOf<VariantDict> == VariantKind::Dictionary &&
          kKindOf<EnumValue> == VariantKind::Enum && kKindOf<Ref<Object>> == VariantKind::Object &&
          kKindOf<Boxed> == VariantKind::Boxed,
      "VariantKind must list the alternatives in their order");

 public:
  // The types a Variant holds as they are (Get<T> returns a reference to them).
  template <class T>
  static constexpr bool kStored =
      Storage::template kHolds<T> && !std::is_same_v<T, std::monostate> && !std::is_same_v<T, Boxed>;

  Variant() = default;
  Variant(std::nullptr_t) {}
  template <class T>
  requires(kStored<std::remove_cvref_t<T>>) Variant(T&& value) : value_(std::forward<T>(value)) {}
  Variant(const char* text) : value_(std::string(text)) {}
  Variant(std::string_view text) : value_(std::string(text)) {}
  template <class U>
  Variant(const Ref<U>& object) : value_(Ref<Object>(object)) {}

  // Any supported value: scalars, strings, VariantList and VariantDict stay as they are, enumerations keep
  // their type, optionals and pointers unwrap (none when empty), engine references stay references (an
  // engine object itself becomes a reference to it), and everything else is copied into a box. Throws
  // InvalidOperationError for values that cannot be copied.
  template <class T>
  static Variant From(const T& value) {
    if constexpr (std::is_same_v<T, Variant>) {
      return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                         !std::is_same_v<T, std::string>) {
      return Variant(std::string_view(value));
    } else {
      return FromValue(TypeOf<T>(), &value);
    }
  }
  // The same, for an instance of `type` at `value`: how the JSON module and the preference store use it.
  static Variant FromValue(const TypeInfo& type, const void* value);
  static Variant FromBox(Box box);

  // Writes the value into `out` when it is exactly of the wanted type (no numeric conversions: an Int32
  // does not become a float); false, leaving `out` as it was, otherwise. None becomes an empty optional,
  // pointer or reference. Lists become any list or array whose elements convert, dictionaries any map
  // with string keys whose values convert.
  template <class T>
  bool To(T& out) const {
    if constexpr (std::is_same_v<T, Variant>) {
      out = *this;
      return true;
    } else {
      return ToValue(TypeOf<T>(), &out);
    }
  }
  // Throws InvalidOperationError when the value is not a T.
  template <class T>
  T To() const {
    T out{};
    if (!To(out)) MismatchError(TypeOf<T>().fullName);
    return out;
  }
  bool ToValue(const TypeInfo& type, void* out) const;

  // Replaces the value with a T made from `args` (which may refer into this value); T is a stored type.
  template <class T, class... Args>
  requires(kStored<T>) T& Emplace(Args&&... args) {
    return value_.template emplace<T>(std::forward<Args>(args)...);
  }

  VariantKind Kind() const { return static_cast<VariantKind>(value_.index()); }
  // The type of what is held: TypeOf<int>, TypeOf<VariantList>, the enumeration, TypeOf<Ref<Object>>, the
  // boxed type; nullptr for none.
  const TypeInfo* Type() const;
  // The held value as an instance of Type(); nullptr for none and for enumeration values (use
  // Get<EnumValue>).
  const void* Data() const;
  void* Data() { return const_cast<void*>(std::as_const(*this).Data()); }

  // None, or a reference whose object is gone.
  bool IsNone() const;

  // T is a stored type, an enumeration, or a boxed type (exactly).
  template <class T>
  bool Is() const {
    if constexpr (std::is_enum_v<T>) {
      const EnumValue* held = value_.get_if<EnumValue>();
      return held && held->type == &TypeOf<T>();
    } else {
      return TryGet<T>() != nullptr;
    }
  }
  template <class T>
  const T* TryGet() const {
    if constexpr (kStored<T>) {
      return value_.template get_if<T>();
    } else {
      static_assert(!std::is_enum_v<T>,
                    "enumerations are held as EnumValue: use To<E>() or Get<EnumValue>()");
      const Boxed* held = value_.get_if<Boxed>();
      return held && held->type == &TypeOf<T>() ? static_cast<const T*>(held->instance.get()) : nullptr;
    }
  }
  template <class T>
  T* TryGet() {
    return const_cast<T*>(std::as_const(*this).TryGet<T>());
  }
  // Throws InvalidOperationError when the value is not exactly a T.
  template <class T>
  const T& Get() const {
    if (const T* held = TryGet<T>()) return *held;
    if constexpr (std::is_same_v<T, EnumValue>) {
      MismatchError("an enumeration value");
    } else {
      MismatchError(TypeOf<T>().fullName);
    }
  }
  template <class T>
  T& Get() {
    return const_cast<T&>(std::as_const(*this).Get<T>());
  }

  // Numbers of every width, chars and enumeration values. ToInt64 and ToUInt64 round a floating value to
  // the nearest integer (halves to even). They throw InvalidOperationError when the value is not a number
  // and std::out_of_range when it does not fit; the Try forms return false instead.
  bool IsNumber() const;
  bool TryToInt64(std::int64_t& out) const;
  bool TryToUInt64(std::uint64_t& out) const;
  bool TryToDouble(double& out) const;
  std::int64_t ToInt64() const;
  std::uint64_t ToUInt64() const;
  double ToDouble() const;

  // A readable form for logs and test failures, not a serialisation.
  std::string ToString() const;

  // A copy that shares nothing with this one (boxed values copied too).
  Variant Clone() const;

  // Same kind and equal values (an Int32 1 is not an Int64 1); boxed values by their type's equality,
  // else by identity.
  bool operator==(const Variant& other) const;

 private:
  [[noreturn]] void MismatchError(std::string_view wanted) const;
  bool ConvertInto(const TypeInfo& type, void* fresh) const;

  Storage value_;
};

}  // namespace engine
