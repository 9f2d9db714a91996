/*
 * Writes a parsed Variant tree into memory described by TypeInfo. Read picks a reader by the kind
 * of the type, and the readers of classes, lists, maps, optionals and pointers call Read again for
 * their parts, extending the path with a member name or an index. A value that does not fit is
 * logged with that path and counted by Problem, and classes, lists and maps then go on with their
 * next part, so one pass can report several problems. Finding the object behind a reference is
 * left to the resolver given to the constructor.
 */
#include "engine/resources/ValueReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/ScalarTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// One of these keys is enough to make a dictionary a reference. When several are present, the
// earliest in this order is the one ReferenceKind returns.
constexpr std::string_view kReferenceKeys[] = {"$asset", "$guid", "$ref"};

std::string Describe(const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::None:
      return "null";
    case VariantKind::Bool:
      return value.Get<bool>() ? "true" : "false";
    case VariantKind::String:
      return "the text \"" + value.Get<std::string>() + "\"";
    case VariantKind::List:
      return "a list";
    case VariantKind::Dictionary:
      return "an object";
    default:
      return value.IsNumber() ? "the number " + value.ToString() : value.ToString();
  }
}

// typeid on the reference gives the object's dynamic type, so the message names the derived class.
// A type missing from the registry is called "an object".
std::string DescribeObject(const Object& object) {
  if (dynamic_cast<const GameObject*>(&object)) return "the object '" + object.Name() + "'";
  const TypeInfo* type = TypeRegistry::FindByTypeIndex(typeid(object));
  return (type ? "a " + type->name : std::string("an object")) + " '" + object.Name() + "'";
}

// The root has an empty path, so its members get no leading dot: "speed" at the root stays
// "speed", and below "stats" it becomes "stats.speed".
std::string Member(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Indexed(const std::string& path, std::string_view index) {
  return path + "[" + std::string(index) + "]";
}

// This and IsNumberKind compare enumerator positions, so they rely on the order of VariantKind:
// the integer kinds lie together from Int8 to UInt64, and the remaining number kinds follow up to
// Double. A kind inserted between them would count as a number.
bool IsWholeNumberKind(VariantKind kind) {
  return kind >= VariantKind::Int8 && kind <= VariantKind::UInt64;
}

bool IsNumberKind(VariantKind kind) {
  return kind >= VariantKind::Int8 && kind <= VariantKind::Double;
}

// The value in range for the integer type T, stored at `place`; false when it does not fit.
template <class T>
bool StoreInteger(const Variant& value, void* place) {
  // Signed and unsigned targets go through 64-bit integers of their own sign, so the upper half of
  // the unsigned range is not lost on the way. The limit is tested before the cast: 300 for an
  // 8-bit unsigned field exceeds 255, so nothing is stored.
  if constexpr (std::is_signed_v<T>) {
    std::int64_t number = 0;
    if (!value.TryToInt64(number)) return false;
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
    *static_cast<T*>(place) = static_cast<T>(number);
  } else {
    std::uint64_t number = 0;
    if (!value.TryToUInt64(number) || number > std::numeric_limits<T>::max()) return false;
    *static_cast<T*>(place) = static_cast<T>(number);
  }
  return true;
}

// The one UTF-16 code unit a UTF-8 text encodes, or -1.
int SingleCodeUnit(std::string_view text) {
  if (text.empty()) return -1;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // The high bits of the first byte give the length of the sequence, and its remaining bits start
  // the code.
  if (lead < 0x80) {
    length = 1;
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else {
    return -1;  // four-byte sequences need two code units
  }
  // The text has to be exactly one sequence: "ab" has a one-byte lead but two bytes, so it is
  // refused.
  if (text.size() != length) return -1;
  // Each following byte must start with the bits 10 and adds six bits. For the bytes C3 A9 the
  // lead leaves 3, and 3 * 64 + 41 gives 233, the code of é.
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Codes D800 to DFFF are halves of surrogate pairs and stand for no character by themselves.
  return code >= 0xD800 && code <= 0xDFFF ? -1 : static_cast<int>(code);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// from_chars stops at the first character it cannot use and still reports success, so the end is
// checked too: "12ab" would otherwise pass as 12. Empty text gives none.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

ValueReader::ValueReader(std::string file, ObjectResolver resolver)
    : file_(std::move(file)), resolver_(std::move(resolver)) {}

void ValueReader::Problem(std::string_view path, std::string_view problem) {
  ++problems_;
  Log::Error(file_ + ": " + std::string(path.empty() ? "(root)" : path) + ": " + std::string(problem));
}

// Empty means the dictionary is no reference. The view points into the constant table above, so it
// stays valid after `dict` is gone.
std::string_view ValueReader::ReferenceKind(const VariantDict& dict) {
  for (std::string_view key : kReferenceKeys) {
    if (dict.contains(key)) return key;
  }
  return {};
}

// `place` must already hold a live object of `type`, since the readers assign to it or fill it in.
// A false result has already been reported, so callers add no message of their own. A true result
// from a class, list or map says only that its outer shape fitted; parts inside may have been
// reported and skipped.
bool ValueReader::Read(const Variant& value, const TypeInfo& type, void* place, const std::string& path) {
  switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::String:
      if (value.ToValue(type, place)) return true;
      Problem(path, "expected " + std::string(type.kind == TypeKind::Bool ? "true or false" : "a text") +
                        ", found " + Describe(value));
      return false;
    case TypeKind::Int8:
    case TypeKind::UInt8:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
      return ReadNumber(value, type, place, path);
    case TypeKind::Char:
      return ReadChar(value, place, path);
    case TypeKind::Enum:
      return ReadEnum(value, type, place, path);
    case TypeKind::Class:
      return ReadClass(value, type, place, path);
    case TypeKind::List:
    case TypeKind::Array:
      return ReadList(value, type, place, path);
    case TypeKind::Map:
      return ReadMap(value, type, place, path);
    case TypeKind::Optional:
      return ReadOptional(value, type, place, path);
    case TypeKind::Pointer:
      return ReadPointer(value, type, place, path);
    case TypeKind::ObjectRef:
      return ReadReference(value, type, place, path);
    case TypeKind::Variant:
      // The subtree is taken over without checks, so a dictionary such as {"$asset": ...} inside
      // it stays a dictionary and is not resolved.
      type.CopyAssign(place, &value);
      return true;
    case TypeKind::Opaque:
      break;
  }
  Problem(path, "a " + type.name + " cannot be read from a file");
  return false;
}

bool ValueReader::ReadNumber(const Variant& value, const TypeInfo& type, void* place,
                             const std::string& path) {
  if (!IsNumberKind(value.Kind())) {
    Problem(path, "expected a number, found " + Describe(value));
    return false;
  }
  double number = 0;
  // The double serves the floating-point targets and the test for a fraction. Integers are stored
  // from the Variant itself, because a double cannot hold every 64-bit integer: 9007199254740993
  // would turn into 9007199254740992.
  value.TryToDouble(number);
  if (type.kind == TypeKind::Float || type.kind == TypeKind::Double) {
    if (type.kind == TypeKind::Float) {
      // Only finite values can be too large, so an infinity or NaN passes through. 1e39 is finite
      // but above the float maximum of about 3.4e38, and casting it would be undefined.
      if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
        Problem(path, "too large for a float: " + value.ToString());
        return false;
      }
      *static_cast<float*>(place) = static_cast<float>(number);
    } else {
      *static_cast<double*>(place) = number;
    }
    return true;
  }
  // A number written with a fraction part is accepted for an integer when that part is zero: 3.0
  // passes, 3.5 is refused.
  if (!IsWholeNumberKind(value.Kind()) && number != std::trunc(number)) {
    Problem(path, "expected a whole number for a " + type.name + ", found " + value.ToString());
    return false;
  }
  // WithNumberType supplies a sample whose C++ type matches the kind, and StoreInteger is chosen
  // from it. The floating-point targets have returned above; the false branch exists because the
  // lambda must also compile for them.
  const bool stored = WithNumberType(type.kind, [&](auto sample) {
    using T = decltype(sample);
    if constexpr (std::is_integral_v<T>) {
      return StoreInteger<T>(value, place);
    } else {
      return false;
    }
  });
  if (!stored) Problem(path, value.ToString() + " is out of range for a " + type.name);
  return stored;
}

// Takes a text of one UTF-16 code unit or an integer from 0 to 65535, so "A" and 65 give the same
// character. A floating-point value is refused even when it is whole.
bool ValueReader::ReadChar(const Variant& value, void* place, const std::string& path) {
  int code = -1;
  if (const std::string* text = value.TryGet<std::string>()) {
    code = SingleCodeUnit(*text);
  } else if (IsWholeNumberKind(value.Kind())) {
    std::int64_t number = 0;
    if (value.TryToInt64(number) && number >= 0 && number <= 0xFFFF) code = static_cast<int>(number);
  }
  if (code < 0) {
    Problem(path, "expected one character, found " + Describe(value));
    return false;
  }
  *static_cast<char16_t*>(place) = static_cast<char16_t>(code);
  return true;
}

bool ValueReader::ReadEnum(const Variant& value, const TypeInfo& type, void* place, const std::string& path) {
  // A number is stored without looking for a name that has this value. 2.0 is accepted as 2, and
  // 2.5 is refused.
  if (IsNumberKind(value.Kind())) {
    double number = 0;
    std::int64_t whole = 0;
    if (!value.TryToDouble(number) || number != std::trunc(number) || !value.TryToInt64(whole)) {
      Problem(path, "expected a name or whole number of " + type.name + ", found " + value.ToString());
      return false;
    }
    type.FromInt64(place, whole);
    return true;
  }
  const std::string* text = value.TryGet<std::string>();
  if (!text) {
    Problem(path, "expected a name of " + type.name + ", found " + Describe(value));
    return false;
  }
  // Flags combine names: "X, Y" or "X | Y".
  std::string_view rest = *text;
  std::int64_t combined = 0;
  while (true) {
    // Only flag types are split; for other enums a comma or bar is part of the name. With X = 1
    // and Y = 4, "X | Y" yields "X" after trimming, then "Y", and `combined` goes from 1 to 5.
    const std::size_t split = type.isFlags ? rest.find_first_of(",|") : std::string_view::npos;
    const std::string_view name = Trimmed(rest.substr(0, split));
    std::optional<std::int64_t> number = type.ValueFromName(name);
    // Names come first, and a part that is no name may still be a decimal integer.
    if (!number) number = ParseInteger(name);
    if (!number) {
      Problem(path, "no value \"" + std::string(name) + "\" in " + type.name);
      return false;
    }
    combined |= *number;
    if (split == std::string_view::npos) break;
    rest.remove_prefix(split + 1);
  }
  // Stored only after the last part is known, so an unknown name leaves the old value in place.
  type.FromInt64(place, combined);
  return true;
}

bool ValueReader::ReadClass(const Variant& value, const TypeInfo& type, void* place,
                            const std::string& path) {
  if (const VariantDict* members = value.TryGet<VariantDict>()) {
    // ReadFields passes over keys that start with '$', so without this test a reference would
    // leave the struct at its defaults and report nothing.
    if (!ReferenceKind(*members).empty()) {
      Problem(path, "a " + type.name + " is written as its fields, not as a reference");
      return false;
    }
    ReadFields(*members, type, place, path);
    return true;
  }
  const VariantList* items = value.TryGet<VariantList>();
  if (!items) {
    Problem(path, "expected an object of " + type.name + " fields, found " + Describe(value));
    return false;
  }
  // [x, y, z]: a shorthand for structs whose fields are all numbers, in declaration order.
  const auto fields = type.AllFields();
  // A type without fields does not count as all numbers, so even an empty list is refused for it.
  bool allNumbers = !fields.empty();
  for (const FieldInfo& field : fields)
    allNumbers = allNumbers && field.type->IsNumber();
  // A shorter list is fine: [1, 2] for a struct of three numbers sets the first two fields and
  // leaves the third as it was.
  if (!allNumbers || items->size() > fields.size()) {
    Problem(path, "a list stands only for a struct of numbers, at most one per field; " + type.name +
                      " has " + std::to_string(fields.size()) + " fields");
    return false;
  }
  for (std::size_t i = 0; i < items->size(); ++i)
    Read((*items)[i], *fields[i].type, fields[i].Address(place), Member(path, fields[i].name));
  return true;
}

// Goes by the keys in the file, so a field the file does not mention keeps the value it has in
// `instance`. `skip` names keys that are to be passed over without a report.
void ValueReader::ReadFields(const VariantDict& members, const TypeInfo& type, void* instance,
                             const std::string& path, std::span<const std::string_view> skip) {
  for (const auto& [key, member] : members) {
    // Keys with '$' belong to the file format, such as the "$type" that ReadPointer looks at, and
    // are not fields.
    if (!key.empty() && key.front() == '$') continue;
    bool skipped = false;
    for (std::string_view name : skip)
      skipped = skipped || name == key;
    if (skipped) continue;
    const std::string fieldPath = Member(path, key);
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      Problem(fieldPath, "no such field in " + type.name);
      continue;
    }
    if (!field->serialized) {
      Problem(fieldPath, "the field is not serialized");
      continue;
    }
    Read(member, *field->type, field->Address(instance), fieldPath);
  }
}

bool ValueReader::ReadList(const Variant& value, const TypeInfo& type, void* place, const std::string& path) {
  const VariantList* items = value.TryGet<VariantList>();
  if (!items) {
    Problem(path, "expected a list, found " + Describe(value));
    return false;
  }
  std::size_t count = items->size();
  if (type.kind == TypeKind::List) {
    if (!type.Resize) {
      Problem(path, "a " + type.name + " cannot be filled from a file");
      return false;
    }
    type.Clear(place);  // the file's list replaces the default one, element defaults included
    type.Resize(place, count);
  } else if (count != type.arrayLength) {
    // A wrong count for a fixed array is reported, but the part that overlaps is still read: three
    // values for four elements fill the first three, and a fifth value is ignored.
    Problem(path,
            "expected " + std::to_string(type.arrayLength) + " elements, found " + std::to_string(count));
    count = std::min(count, type.arrayLength);
  }
  // An element that does not fit stays at its default, so the others keep their indices.
  for (std::size_t i = 0; i < count; ++i)
    Read((*items)[i], *type.elementType, type.Element(place, i), Indexed(path, std::to_string(i)));
  return true;
}

bool ValueReader::ReadMap(const Variant& value, const TypeInfo& type, void* place, const std::string& path) {
  const TypeInfo& keyType = *type.keyType;
  const VariantDict* members = value.TryGet<VariantDict>();
  // [{"key": k, "value": v}, ...]: for keys that are not written as text (structs, or any key at all).
  const VariantList* entries = value.TryGet<VariantList>();
  if (!members && !entries) {
    Problem(path, "expected an object or a list of {\"key\", \"value\"} pairs, found " + Describe(value));
    return false;
  }
  // All three are needed: Emplace makes an entry, Erase takes back one whose value failed, and
  // NewInstance lets a Box hold the key while it is read. Testing before Clear keeps the old
  // contents when the map cannot be filled.
  if (!type.Emplace || !type.Erase || !keyType.NewInstance) {
    Problem(path, "a " + type.name + " cannot be filled from a file");
    return false;
  }
  type.Clear(place);
  // An entry whose key or value does not fit is left out.
  const auto add = [&](const Variant& member, const Box& key, const std::string& entryPath) {
    // The value is read straight into its new slot in the map, so a failed read has to remove the
    // slot again.
    if (!Read(member, *type.valueType, type.Emplace(place, key.Get()), entryPath))
      type.Erase(place, key.Get());
  };
  if (members) {
    for (const auto& [text, member] : *members) {
      const std::string entryPath = Indexed(path, text);
      // Member names are text whatever the key type, so ReadKey converts each one first; a key
      // that fails drops its entry before the value is looked at.
      Box key(keyType);
      if (ReadKey(text, keyType, key.Get(), entryPath)) add(member, key, entryPath);
    }
    return true;
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const std::string entryPath = Indexed(path, std::to_string(i));
    const VariantDict* entry = (*entries)[i].TryGet<VariantDict>();
    const Variant* keyValue =
        entry && entry->contains(std::string_view("key")) ? &entry->at(std::string_view("key")) : nullptr;
    const Variant* member =
        entry && entry->contains(std::string_view("value")) ? &entry->at(std::string_view("value")) : nullptr;
    // Only an absent member counts as missing. An explicit null is present and goes on to Read,
    // which decides whether the type accepts it.
    if (!keyValue || !member) {
      Problem(entryPath, "expected {\"key\": ..., \"value\": ...}");
      continue;
    }
    Box key(keyType);
    if (Read(*keyValue, keyType, key.Get(), Member(entryPath, "key")))
      add(*member, key, Member(entryPath, "value"));
  }
  return true;
}

bool ValueReader::ReadKey(std::string_view text, const TypeInfo& keyType, void* key,
                          const std::string& path) {
  if (keyType.IsNumber()) {
    // Whole numbers are tried first so that large integer keys do not pass through a double. Text
    // such as "1.5" falls to the second parse, and ReadNumber then applies its usual checks for
    // the key type.
    if (std::optional<std::int64_t> whole = ParseInteger(text))
      return ReadNumber(Variant(*whole), keyType, key, path);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size())
      return ReadNumber(Variant(number), keyType, key, path);
    Problem(path, "the key \"" + std::string(text) + "\" is not a number");
    return false;
  }
  switch (keyType.kind) {
    case TypeKind::Bool:
      if (text == "true" || text == "false") return Read(Variant(text == "true"), keyType, key, path);
      Problem(path, "the key \"" + std::string(text) + "\" is not true or false");
      return false;
    case TypeKind::String:
    case TypeKind::Enum:
    case TypeKind::Char:
      // The text becomes an ordinary string value, so keys follow the same rules as values,
      // including combined flag names.
      return Read(Variant(text), keyType, key, path);
    default:
      Problem(path,
              "keys of type " + keyType.name +
                  " are written as a list of {\"key\": ..., \"value\": ...} pairs, not as member names");
      return false;
  }
}

bool ValueReader::ReadOptional(const Variant& value, const TypeInfo& type, void* place,
                               const std::string& path) {
  if (value.IsNone()) {
    type.Reset(place);
    return true;
  }
  // Read aside, so a value that does not fit leaves the optional as it was.
  Box fresh(type);
  // The inner value is built inside the temporary optional, so one MoveAssign at the end hands
  // over the finished result.
  void* inner = type.EmplaceValue ? type.EmplaceValue(fresh.Get()) : nullptr;
  if (!inner) {
    Problem(path, "a " + type.innerType->name + " cannot be made here");
    return false;
  }
  if (!Read(value, *type.innerType, inner, path)) return false;
  type.MoveAssign(place, fresh.Get());
  return true;
}

bool ValueReader::ReadPointer(const Variant& value, const TypeInfo& type, void* place,
                              const std::string& path) {
  if (value.IsNone()) {
    type.Reset(place);
    return true;
  }
  // The declared type is used unless "$type" names another, which must be assignable to it, so a
  // pointer to a base class can hold a derived object.
  const TypeInfo* made = type.innerType;
  if (const VariantDict* members = value.TryGet<VariantDict>()) {
    if (auto it = members->find(std::string_view("$type")); it != members->end()) {
      const std::string* name = it->second.TryGet<std::string>();
      made = name ? TypeRegistry::FindByName(*name) : nullptr;
      if (!made) {
        Problem(Member(path, "$type"), name ? "no reflected type \"" + *name + "\"" : "expected a type name");
        return false;
      }
      if (!made->IsAssignableTo(*type.innerType)) {
        Problem(Member(path, "$type"), made->name + " is not a " + type.innerType->name);
        return false;
      }
    }
  }
  // Read aside, so a value that does not fit leaves the pointer as it was.
  Box fresh(type);
  void* instance = type.EmplaceAs ? type.EmplaceAs(fresh.Get(), *made) : nullptr;
  if (!instance) {
    // An abstract declared type without a "$type" naming a concrete class ends here.
    Problem(path, "a " + made->name + " cannot be made here" + (made->isAbstract ? " (it is abstract)" : ""));
    return false;
  }
  // Reading as `made` and not as the declared type is what makes the fields of the derived class
  // known.
  if (!Read(value, *made, instance, path)) return false;
  type.MoveAssign(place, fresh.Get());
  return true;
}

bool ValueReader::ReadReference(const Variant& value, const TypeInfo& type, void* place,
                                const std::string& path) {
  if (value.IsNone()) {
    type.SetObject(place, nullptr);
    return true;
  }
  const VariantDict* reference = value.TryGet<VariantDict>();
  if (!reference || ReferenceKind(*reference).empty()) {
    Problem(path,
            "expected a reference ({\"$asset\": path}, {\"$guid\": guid}, {\"$ref\": path}) or null, found " +
                Describe(value));
    return false;
  }
  // This text is reported when there is no resolver, or when the resolver fails without setting a
  // message.
  std::string problem = "references cannot be resolved here";
  Object* object = resolver_ ? resolver_(*reference, problem) : nullptr;
  if (!object) {
    Problem(path, problem);
    return false;
  }
  // An optional "component" names a component type to take from the resolved object, which must
  // then be a GameObject that has one.
  if (auto it = reference->find(std::string_view("component")); it != reference->end()) {
    const std::string* name = it->second.TryGet<std::string>();
    const TypeInfo* componentType = name ? TypeRegistry::FindByName(*name) : nullptr;
    if (!componentType) {
      Problem(Member(path, "component"),
              name ? "no reflected type \"" + *name + "\"" : "expected a type name");
      return false;
    }
    auto* owner = dynamic_cast<GameObject*>(object);
    Component* component = owner ? owner->GetComponent(*componentType) : nullptr;
    if (!component) {
      Problem(path, DescribeObject(*object) + " has no " + componentType->name);
      return false;
    }
    object = component;
  }
  // SetObject returns false for an object of the wrong type. The object itself is tried first, so
  // the substitutes below matter only when it does not fit.
  if (type.SetObject(place, object)) return true;
  // A scene object stands for its components (its transform first), and a component for its object.
  if (auto* owner = dynamic_cast<GameObject*>(object)) {
    // Components are tried in their stored order and the first that fits is taken; an object with
    // two matching ones gives the earlier.
    for (const auto& component : owner->Components()) {
      if (type.SetObject(place, component.get())) return true;
    }
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (type.SetObject(place, component->GetGameObject())) return true;
  }
  // The reference ends up null here, while the failures further up return without touching what it
  // held.
  type.SetObject(place, nullptr);
  Problem(path, DescribeObject(*object) + " does not fit a " + type.name);
  return false;
}

}  // namespace engine
