/*
 * Converts between typed C++ values, reached through TypeInfo, and the tagged value a Variant
 * holds. FromValue picks the alternative from the type's kind and boxes a copy of what no
 * alternative covers. ToValue goes the other way: it settles exact matches itself and hands
 * optionals, pointers, references and containers to ConvertInto, which calls back into ToValue for
 * the values inside them. The number and text methods visit the alternative held, and the order of
 * their type tests matters because bool and char16_t also count as integral types.
 */
#include "engine/reflect/Variant.h"
#include "engine/base/Utf8.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/reflect/ScalarTypes.h"

namespace engine {
namespace {

template <class T>
std::string FloatText(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// The alternative that holds a scalar of `kind` (Bool to String): one past None.
constexpr VariantKind ScalarVariantKind(TypeKind kind) {
  // TypeKind::Bool is 0 and VariantKind::Bool is 1, and so on up to String, 12 and 13. Kinds after
  // String have no such match, so callers test IsPrimitive first.
  return static_cast<VariantKind>(static_cast<int>(kind) + 1);
}
static_assert(ScalarVariantKind(TypeKind::Bool) == VariantKind::Bool &&
                  ScalarVariantKind(TypeKind::Int8) == VariantKind::Int8 &&
                  ScalarVariantKind(TypeKind::UInt8) == VariantKind::UInt8 &&
                  ScalarVariantKind(TypeKind::Int16) == VariantKind::Int16 &&
                  ScalarVariantKind(TypeKind::UInt16) == VariantKind::UInt16 &&
                  ScalarVariantKind(TypeKind::Int32) == VariantKind::Int32 &&
                  ScalarVariantKind(TypeKind::UInt32) == VariantKind::UInt32 &&
                  ScalarVariantKind(TypeKind::Int64) == VariantKind::Int64 &&
                  ScalarVariantKind(TypeKind::UInt64) == VariantKind::UInt64 &&
                  ScalarVariantKind(TypeKind::Float) == VariantKind::Float &&
                  ScalarVariantKind(TypeKind::Double) == VariantKind::Double &&
                  ScalarVariantKind(TypeKind::Char) == VariantKind::Char &&
                  ScalarVariantKind(TypeKind::String) == VariantKind::String,
              "VariantKind Bool to String must stay TypeKind Bool to String, one up");

// Rounds half to even, and refuses what does not fit in [low, high].
bool RoundToRange(double value, double low, double highExclusive, double& rounded) {
  if (!std::isfinite(value)) return false;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding,
  // so with a low bound of 0, -0.5 becomes -0 and passes, while -0.6 becomes -1 and is refused.
  rounded = std::nearbyint(value);
  // The upper bound is exclusive because 2^63 and 2^64 are exact doubles but the largest 64-bit
  // integers are not. INT64_MAX as a double rounds up to 2^63, so an inclusive test against it
  // would let through a value that the caller's cast cannot hold.
  return rounded >= low && rounded < highExclusive;
}

}  // namespace

bool Variant::Boxed::operator==(const Boxed& other) const {
  if (type != other.type) return false;
  // One shared instance equals itself even when its type has no Equals. Two different instances of
  // such a type are unequal.
  if (instance == other.instance) return true;
  return type && type->Equals && instance && other.instance &&
         type->Equals(instance.get(), other.instance.get());
}

Variant Variant::FromValue(const TypeInfo& type, const void* value) {
  Variant result;
  if (type.IsPrimitive()) {
    // Only the type of `sample` is used. It names the C++ type for the kind, so the assignment
    // selects the matching alternative and reads `value` at the right width.
    WithScalarType(type.kind, [&](auto sample) {
      using T = decltype(sample);
      result.value_ = *static_cast<const T*>(value);
      return true;
    });
    return result;
  }
  switch (type.kind) {
    case TypeKind::Enum:
      return Variant(EnumValue{&type, type.ToInt64(value)});
    case TypeKind::Variant:
      return *static_cast<const Variant*>(value);
    case TypeKind::ObjectRef:
      return Variant(Ref<Object>(type.GetObject(value)));
    case TypeKind::Optional:
      if (!type.HasValue(value)) return result;
      // Recursion unwraps nested holders too: an optional holding an optional int 5 ends as a
      // plain Int32 5, and an empty one at either level gives none.
      return FromValue(*type.innerType, type.Get(const_cast<void*>(value)));
    case TypeKind::Pointer: {
      if (!type.HasValue(value)) return result;
      // The box takes the type that GetDynamic reports with the object, not the pointer's declared
      // innerType, so ToValue can later recreate that same type.
      TypedPointer held = type.GetDynamic(const_cast<void*>(value));
      return FromBox(Box::Copy(*held.type, held.object));
    }
    default:
      break;
  }
  // These two have alternatives of their own, so they are recognised by TypeInfo identity before
  // the general boxing below would take them.
  if (&type == &TypeOf<VariantList>()) return Variant(*static_cast<const VariantList*>(value));
  if (&type == &TypeOf<VariantDict>()) return Variant(*static_cast<const VariantDict*>(value));
  if (type.isObject) return Variant(Ref<Object>(type.ToObject(const_cast<void*>(value))));
  return FromBox(Box::Copy(type, value));
}

Variant Variant::FromBox(Box box) {
  Variant result;
  if (!box) return result;
  // Read before Share, which consumes the box. An empty box has already returned none above.
  const TypeInfo* type = box.Type();
  result.value_ = Boxed{std::move(box).Share(), type};
  return result;
}

bool Variant::ToValue(const TypeInfo& type, void* out) const {
  if (type.kind == TypeKind::Variant) {
    *static_cast<Variant*>(out) = *this;
    return true;
  }
  if (type.IsPrimitive()) {
    // Guards the get<T> below: past this test the alternative held is exactly T. An Int32 offered
    // to an Int64 target stops here.
    if (Kind() != ScalarVariantKind(type.kind)) return false;
    return WithScalarType(type.kind, [&](auto sample) {
      using T = decltype(sample);
      *static_cast<T*>(out) = value_.get<T>();
      return true;
    });
  }
  if (type.kind == TypeKind::Enum) {
    const EnumValue* held = value_.get_if<EnumValue>();
    // The number alone is not enough: the same value from another enumeration is refused.
    if (!held || held->type != &type) return false;
    type.FromInt64(out, held->value);
    return true;
  }
  if (const Boxed* held = value_.get_if<Boxed>(); held && held->type == &type) {
    if (!type.CopyAssign) return false;
    type.CopyAssign(out, held->instance.get());
    return true;
  }
  if (&type == &TypeOf<VariantList>() || &type == &TypeOf<VariantDict>()) {
    // Type() equals the wanted type only when that very alternative is held, and then Data()
    // points at the list or dictionary itself.
    if (Type() != &type) return false;
    type.CopyAssign(out, Data());
    return true;
  }
  // Containers and holders are built in a fresh instance, so a conversion that fails half-way leaves
  // `out` untouched.
  if (!type.NewInstance || !type.MoveAssign) return false;
  Box fresh(type);
  if (!ConvertInto(type, fresh.Get())) return false;
  type.MoveAssign(out, fresh.Get());
  return true;
}

// Expects `fresh` to be a newly built instance of `type`. None therefore succeeds by leaving it
// empty, and a false return may leave it partly filled, which is harmless because ToValue then
// drops it without touching the caller's value.
bool Variant::ConvertInto(const TypeInfo& type, void* fresh) const {
  switch (type.kind) {
    case TypeKind::Optional: {
      if (IsNone()) return true;
      void* inner = type.EmplaceValue ? type.EmplaceValue(fresh) : nullptr;
      return inner && ToValue(*type.innerType, inner);
    }
    case TypeKind::Pointer: {
      if (IsNone()) return true;
      // A box whose type is assignable to the pointee is recreated as its own type through
      // EmplaceAs, then assigned from the held instance. The new pointer owns a copy and shares
      // nothing with the box.
      if (const Boxed* held = value_.get_if<Boxed>(); held && held->type->IsAssignableTo(*type.innerType)) {
        if (!held->type->CopyAssign) return false;
        void* created = type.EmplaceAs(fresh, *held->type);
        if (!created) return false;
        held->type->CopyAssign(created, held->instance.get());
        return true;
      }
      // For any other value the pointee is created as innerType and filled by a nested conversion,
      // so an Int32 5 can become a pointer to an int holding 5.
      void* inner = type.EmplaceValue ? type.EmplaceValue(fresh) : nullptr;
      return inner && ToValue(*type.innerType, inner);
    }
    case TypeKind::ObjectRef: {
      if (IsNone()) return true;
      const Ref<Object>* held = value_.get_if<Ref<Object>>();
      return held && type.SetObject(fresh, held->Get());
    }
    case TypeKind::List:
    case TypeKind::Array: {
      const VariantList* held = value_.get_if<VariantList>();
      // The target gets its final length first, so that Element(fresh, i) exists for each index
      // below. A target that cannot take this length fails the conversion.
      if (!held || !type.Resize || !type.Resize(fresh, held->size())) return false;
      for (std::size_t i = 0; i < held->size(); ++i) {
        if (!(*held)[i].ToValue(*type.elementType, type.Element(fresh, i))) return false;
      }
      return true;
    }
    case TypeKind::Map: {
      const VariantDict* held = value_.get_if<VariantDict>();
      // Keys are passed to Emplace as the address of a std::string, which is valid only for a map
      // whose key type is a string.
      if (!held || type.keyType->kind != TypeKind::String || !type.Emplace) return false;
      for (const auto& [key, value] : *held) {
        // Emplace returns the place of the new value, and the nested conversion writes straight
        // into it. One value that does not convert fails the whole map.
        if (!value.ToValue(*type.valueType, type.Emplace(fresh, &key))) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

const TypeInfo* Variant::Type() const {
  switch (Kind()) {
    case VariantKind::None:
      return nullptr;
    case VariantKind::Bool:
      return &TypeOf<bool>();
    case VariantKind::Int8:
      return &TypeOf<std::int8_t>();
    case VariantKind::UInt8:
      return &TypeOf<std::uint8_t>();
    case VariantKind::Int16:
      return &TypeOf<std::int16_t>();
    case VariantKind::UInt16:
      return &TypeOf<std::uint16_t>();
    case VariantKind::Int32:
      return &TypeOf<std::int32_t>();
    case VariantKind::UInt32:
      return &TypeOf<std::uint32_t>();
    case VariantKind::Int64:
      return &TypeOf<std::int64_t>();
    case VariantKind::UInt64:
      return &TypeOf<std::uint64_t>();
    case VariantKind::Float:
      return &TypeOf<float>();
    case VariantKind::Double:
      return &TypeOf<double>();
    case VariantKind::Char:
      return &TypeOf<char16_t>();
    case VariantKind::String:
      return &TypeOf<std::string>();
    case VariantKind::List:
      return &TypeOf<VariantList>();
    case VariantKind::Dictionary:
      return &TypeOf<VariantDict>();
    case VariantKind::Enum:
      // For enumeration values and boxes the alternative does not tell the type, so it comes from
      // the pointer stored beside the value.
      return value_.get<EnumValue>().type;
    case VariantKind::Object:
      return &TypeOf<Ref<Object>>();
    case VariantKind::Boxed:
      return value_.get<Boxed>().type;
  }
  return nullptr;
}

const void* Variant::Data() const {
  return value_.visit([](const auto& held) -> const void* {
    using T = std::decay_t<decltype(held)>;
    // An enumeration value is kept as a 64-bit number, which need not have the enumeration's own
    // width, so there is no instance of Type() to point at.
    if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, EnumValue>) {
      return nullptr;
    } else if constexpr (std::is_same_v<T, Boxed>) {
      return held.instance.get();
    } else {
      // Points into this Variant's own storage, so the pointer must not be used after the value is
      // replaced or the Variant is gone.
      return &held;
    }
  });
}

bool Variant::IsNone() const {
  // Such a Variant still has Kind() Object, so testing Kind() for None does not replace this call.
  if (const Ref<Object>* object = value_.get_if<Ref<Object>>()) return !*object;
  return Kind() == VariantKind::None;
}

bool Variant::IsNumber() const {
  const auto kind = Kind();
  // Relies on the order of VariantKind: Int8 to Char is one unbroken run, with Bool just before it
  // and String just after.
  return (kind >= VariantKind::Int8 && kind <= VariantKind::Char) || kind == VariantKind::Enum;
}

bool Variant::TryToInt64(std::int64_t& out) const {
  return value_.visit([&](const auto& held) {
    using T = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<T, EnumValue>) {
      out = held.value;
      return true;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
      // Must come before the general integer branch, whose cast would turn 2^63 into a negative
      // number.
      if (held > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
      out = static_cast<std::int64_t>(held);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double rounded = 0;
      if (!RoundToRange(held, -0x1p63, 0x1p63, rounded)) return false;
      out = static_cast<std::int64_t>(rounded);
      return true;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // Takes the remaining integer widths and char16_t, so u'A' gives 65. Bool is shut out by
      // name because it counts as an integral type.
      out = static_cast<std::int64_t>(held);
      return true;
    } else {
      return false;
    }
  });
}

bool Variant::TryToUInt64(std::uint64_t& out) const {
  return value_.visit([&](const auto& held) {
    using T = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<T, EnumValue>) {
      out = static_cast<std::uint64_t>(held.value);
      // The number is stored signed, so a UInt64 enumeration's upper half looks negative: a stored
      // -1 stands for 2^64 - 1, and the cast above restores it. For other underlying types a
      // negative number is really negative and is refused.
      return held.type && (held.type->underlyingKind == TypeKind::UInt64 || held.value >= 0);
    } else if constexpr (std::is_floating_point_v<T>) {
      double rounded = 0;
      if (!RoundToRange(held, 0, 0x1p64, rounded)) return false;
      out = static_cast<std::uint64_t>(rounded);
      return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      // Only signed types need this test. The unsigned widths and char16_t go to the next branch
      // and always fit.
      if (held < 0) return false;
      out = static_cast<std::uint64_t>(held);
      return true;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      out = static_cast<std::uint64_t>(held);
      return true;
    } else {
      return false;
    }
  });
}

bool Variant::TryToDouble(double& out) const {
  return value_.visit([&](const auto& held) {
    using T = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<T, EnumValue>) {
      out = static_cast<double>(held.value);
      return true;
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. That still
      // counts as success.
      out = static_cast<double>(held);
      return true;
    } else {
      return false;
    }
  });
}

std::int64_t Variant::ToInt64() const {
  std::int64_t out = 0;
  if (TryToInt64(out)) return out;
  // Separates the two failures: what is not a number throws here, so the line below is reached
  // only by a number that is too large, NaN or infinite.
  if (!IsNumber()) MismatchError(TypeOf<std::int64_t>().fullName);
  throw std::out_of_range("Value " + ToString() + " does not fit a 64-bit integer.");
}

std::uint64_t Variant::ToUInt64() const {
  std::uint64_t out = 0;
  if (TryToUInt64(out)) return out;
  if (!IsNumber()) MismatchError(TypeOf<std::uint64_t>().fullName);
  throw std::out_of_range("Value " + ToString() + " does not fit an unsigned 64-bit integer.");
}

double Variant::ToDouble() const {
  double out = 0;
  // Unlike the integer forms there is no range error, since each kind of number converts to a
  // double.
  if (!TryToDouble(out)) MismatchError(TypeOf<double>().fullName);
  return out;
}

std::string Variant::ToString() const {
  return value_.visit([](const auto& held) -> std::string {
    using T = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<T, std::monostate>) {
      return "null";
    } else if constexpr (std::is_same_v<T, bool>) {
      return held ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char16_t>) {
      std::string text;
      // Tested before the integral branch, which would print the character's code instead of the
      // character.
      AppendUtf8(text, char32_t{held});
      return text;
    } else if constexpr (std::is_floating_point_v<T>) {
      return FloatText(held);
    } else if constexpr (std::is_integral_v<T>) {
      // The 8-bit types are promoted to int by to_string, so an Int8 of 65 prints "65", not a
      // letter.
      return std::to_string(held);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return held;
    } else if constexpr (std::is_same_v<T, VariantList>) {
      std::string text = "[";
      for (std::size_t i = 0; i < held.size(); ++i)
        text += (i ? ", " : "") + held[i].ToString();
      return text + "]";
    } else if constexpr (std::is_same_v<T, VariantDict>) {
      std::string text = "{";
      bool first = true;
      for (const auto& [key, value] : held) {
        // Keys and nested strings are written without quotes or escapes, so the string "1" and the
        // number 1 look alike in the result.
        text += (first ? "" : ", ") + key + ": " + value.ToString();
        first = false;
      }
      return text + "}";
    } else if constexpr (std::is_same_v<T, EnumValue>) {
      return held.type ? held.type->ValueNameOrNumber(held.value) : std::to_string(held.value);
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
      const Object* object = held.Get();
      return object ? "'" + object->Name() + "' #" + std::to_string(object->GetInstanceID()) : "null";
    } else {
      // A box shows only its type's name, so two boxes with different contents can give the same
      // text.
      return "<" + held.type->fullName + ">";
    }
  });
}

Variant Variant::Clone() const {
  // A plain copy of the Variant would share the instance, so the box is rebuilt around a new one.
  if (const Boxed* held = value_.get_if<Boxed>())
    return FromBox(Box::Copy(*held->type, held->instance.get()));
  // Elements are cloned one by one because copying the vector would still share any boxes inside
  // it. Dictionaries follow the same rule.
  if (const VariantList* list = value_.get_if<VariantList>()) {
    VariantList copy;
    copy.reserve(list->size());
    for (const Variant& element : *list)
      copy.push_back(element.Clone());
    return Variant(std::move(copy));
  }
  if (const VariantDict* dict = value_.get_if<VariantDict>()) {
    VariantDict copy;
    copy.reserve(dict->size());
    for (const auto& [key, value] : *dict)
      copy.try_emplace(key, value.Clone());
    return Variant(std::move(copy));
  }
  // Scalars, strings and enumeration values are independent once copied. An engine object
  // reference is copied as a reference; the object itself is not duplicated.
  return *this;
}

bool Variant::operator==(const Variant& other) const {
  return value_ == other.value_;
}

void Variant::MismatchError(std::string_view wanted) const {
  // None has no type, so the message says "null" for it.
  const TypeInfo* held = Type();
  throw InvalidOperationError("The value is " + (held ? held->fullName : std::string("null")) + ", not " +
                              std::string(wanted) + ".");
}

}  // namespace engine
