#include "foundation/json/JSONParser.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/detail/VariantTreeBuffers.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/ScalarTypes.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberParser.h"
#include "engine/time/Guid.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/Json.h"

namespace tapfit {
namespace {

using engine::JsonToken;
using engine::TypeInfo;
using engine::TypeKind;
using engine::Variant;
using Result = JSONParser::Result;
using TOKEN = JSONParser::TOKEN;

static_assert(static_cast<int>(TOKEN::NONE) == static_cast<int>(JsonToken::None));
static_assert(static_cast<int>(TOKEN::STRING) == static_cast<int>(JsonToken::String));
static_assert(static_cast<int>(TOKEN::NULL_LITERAL) == static_cast<int>(JsonToken::Null));
static_assert(JSONParser::WORD_BREAK == engine::JsonCursor::kWordBreak);

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

// A default instance of a type for the length of one read: in place when it is small, else on the heap.
class Scratch {
 public:
  explicit Scratch(const TypeInfo& type) : type_(type) {
    if (type.Construct && type.Destroy && type.size <= sizeof(buffer_) &&
        type.alignment <= alignof(std::max_align_t)) {
      type.Construct(buffer_);
      value_ = buffer_;
    } else if (type.NewInstance && type.DeleteInstance) {
      value_ = type.NewInstance();
      heap_ = true;
    }
  }
  ~Scratch() {
    if (!value_) return;
    if (heap_) {
      type_.DeleteInstance(value_);
    } else {
      type_.Destroy(value_);
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  void* Get() const { return value_; }

 private:
  const TypeInfo& type_;
  alignas(std::max_align_t) unsigned char buffer_[256];
  void* value_ = nullptr;
  bool heap_ = false;
};

// One level of nesting, given back on every way out.
class Level {
 public:
  explicit Level(std::size_t& depth) : depth_(depth) {}
  ~Level() { --depth_; }
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

 private:
  std::size_t& depth_;
};

bool StartsValue(JsonToken token) {
  switch (token) {
    case JsonToken::CurlyOpen:
    case JsonToken::SquaredOpen:
    case JsonToken::String:
    case JsonToken::Number:
    case JsonToken::True:
    case JsonToken::False:
    case JsonToken::Null:
      return true;
    default:
      return false;
  }
}

bool IsRead(const engine::FieldInfo& field) {
  return field.isPublic && (field.attributes.empty() || !field.HasAttribute(engine::attr::JsonIgnore.name));
}

bool SameName(const engine::FieldInfo& field, std::string_view name) {
  return field.name.size() == name.size() && (name.empty() || field.name[0] == name[0]) && field.name == name;
}

// The public field of exactly that name: own fields first, then the bases', nearest first. `hint` is
// where the search starts and, after a match, the field after it: members usually come in declaration
// order. A class without a reflected base has unique field names, so any match is the one.
const engine::FieldInfo* FindField(const TypeInfo& type, std::string_view name, std::size_t& hint) {
  const std::vector<engine::FieldInfo>& fields = type.allFields;
  const std::size_t count = fields.size();
  if (!type.base) {
    for (std::size_t n = 0, i = hint; n < count; ++n, ++i) {
      if (i >= count) i = 0;
      if (SameName(fields[i], name)) {
        hint = i + 1;
        return IsRead(fields[i]) ? &fields[i] : nullptr;
      }
    }
    return nullptr;
  }
  for (std::size_t i = count; i-- > 0;) {
    if (SameName(fields[i], name) && IsRead(fields[i])) return &fields[i];
  }
  return nullptr;
}

// Types a read writes only once the whole value is in hand, so a field can be read in place.
bool ReadsInPlace(const TypeInfo& type) {
  return type.IsPrimitive() || type.kind == TypeKind::Enum || type.kind == TypeKind::Variant;
}

bool IsUnsigned(TypeKind kind) {
  return kind == TypeKind::UInt8 || kind == TypeKind::UInt16 || kind == TypeKind::UInt32 ||
         kind == TypeKind::UInt64;
}

void ResetToDefault(const TypeInfo& type, void* value) {
  if (!type.Destroy || !type.Construct) return;
  type.Destroy(value);
  type.Construct(value);
}

// Moves a read value into place: the source is ours to empty.
bool Transfer(const TypeInfo& type, void* to, void* from) {
  if (type.MoveAssign) {
    type.MoveAssign(to, from);
    return true;
  }
  if (type.CopyAssign) {
    type.CopyAssign(to, from);
    return true;
  }
  return false;
}

// --- Numbers

// A decimal integer word: an optional minus, then digits only, as std::from_chars takes it.
bool Decimal(std::string_view word, std::uint64_t& magnitude, bool& negative) {
  std::size_t i = 0;
  negative = !word.empty() && word[0] == '-';
  if (negative) ++i;
  if (i == word.size()) return false;
  magnitude = 0;
  for (; i < word.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(word[i]) - '0';
    if (digit > 9) return false;
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

template <class T>
bool TryInteger(std::string_view word, T& value) {
  std::uint64_t magnitude = 0;
  bool negative = false;
  if (!Decimal(word, magnitude, negative)) return false;
  if constexpr (std::is_signed_v<T>) {
    using U = std::make_unsigned_t<T>;
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    value =
        negative ? static_cast<T>(static_cast<U>(0) - static_cast<U>(magnitude)) : static_cast<T>(magnitude);
  } else {
    if (negative || magnitude > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(magnitude);
  }
  return true;
}

template <class T>
T Integer(std::string_view word) {
  T value = 0;
  return TryInteger(word, value) ? value : T{0};
}

// Digits, signs, point and exponent only: the words the fast path reads exactly as the culture parser.
bool IsPlainNumber(std::string_view word) {
  for (char c : word) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
  }
  return true;
}

template <class F>
bool TryFloating(std::string_view word, F& value) {
  if (IsPlainNumber(word)) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec == std::errc() && result.ptr == end) return true;
  }
  // Out of range (an infinity or zero, as the culture parser has it), or letters ("-Infinity").
  return engine::NumberParser::TryParse(word, engine::Culture::Invariant(), value);
}

template <class F>
F Floating(std::string_view word) {
  F value = 0;
  return TryFloating(word, value) ? value : F{0};
}

bool HasFractionOrExponent(std::string_view word) {
  for (char c : word) {
    if (c == '.' || c == 'e' || c == 'E') return true;
  }
  return false;
}

Variant GeneralNumber(std::string_view word) {
  if (HasFractionOrExponent(word)) return Variant(Floating<double>(word));
  std::int64_t signedValue = 0;
  if (TryInteger(word, signedValue)) return Variant(signedValue);
  std::uint64_t unsignedValue = 0;
  if (TryInteger(word, unsignedValue)) return Variant(unsignedValue);
  double floating = 0;
  if (TryFloating(word, floating)) return Variant(floating);
  return Variant(std::int64_t{0});
}

// --- Text

// The text as one UTF-16 code unit, when it is exactly one.
bool SingleUnit(std::string_view text, char16_t& unit) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  if (text.size() == 1 && p[0] < 0x80) {
    unit = p[0];
    return true;
  }
  if (text.size() == 2 && (p[0] & 0xE0) == 0xC0) {
    unit = static_cast<char16_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
    return true;
  }
  if (text.size() == 3 && (p[0] & 0xF0) == 0xE0) {
    unit = static_cast<char16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
    return true;
  }
  return false;
}

// Text that came from the input, fit for a message.
std::string Shown(std::string_view text) {
  constexpr std::size_t kMax = 64;
  std::string shown(text.substr(0, kMax));
  if (text.size() > kMax) shown += "...";
  return shown;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

[[noreturn]] void BadKey(std::string_view text, const TypeInfo& keyType) {
  throw engine::FormatError("The key '" + Shown(text) + "' cannot be read as " + keyType.name + ".");
}

// A member name converted to the map's key type; throws engine::FormatError when it does not convert.
void ConvertKey(std::string_view text, const TypeInfo& keyType, void* key) {
  const bool number = engine::WithNumberType(keyType.kind, [&](auto sample) {
    using T = decltype(sample);
    if (!engine::NumberParser::TryParse(text, engine::Culture::Invariant(), As<T>(key)))
      BadKey(text, keyType);
    return true;
  });
  if (number) return;
  switch (keyType.kind) {
    case TypeKind::String:
      As<std::string>(key).assign(text.data(), text.size());
      return;
    case TypeKind::Bool:
      if (EqualsIgnoringCase(text, "true")) {
        As<bool>(key) = true;
      } else if (EqualsIgnoringCase(text, "false")) {
        As<bool>(key) = false;
      } else {
        BadKey(text, keyType);
      }
      return;
    case TypeKind::Char:
      if (!SingleUnit(text, As<char16_t>(key))) BadKey(text, keyType);
      return;
    case TypeKind::Enum: {
      // Written as numbers, or as names while enumerations are written as strings.
      if (const auto value = keyType.ValueFromName(text)) {
        keyType.FromInt64(key, *value);
        return;
      }
      std::int64_t number = 0;
      if (!engine::NumberParser::TryParse(text, engine::Culture::Invariant(), number)) BadKey(text, keyType);
      keyType.FromInt64(key, number);
      return;
    }
    case TypeKind::Opaque:
      if (&keyType == &engine::TypeOf<engine::Guid>() && engine::Guid::TryParse(text, As<engine::Guid>(key)))
        return;
      BadKey(text, keyType);
    default:
      BadKey(text, keyType);
  }
}

// --- The reader

// The member names an object walk takes.
enum class Keys : std::uint8_t {
  Strings,           // a class's field names
  StringsOrNumbers,  // map keys, which may be numbers written without quotes
  Skipped,           // either kind, read past without decoding
};

// For a container walk with nothing to do once it has entered the container.
constexpr auto kNoStart = [] {};

// One read of one text, from its first value on.
class Reader {
 public:
  explicit Reader(std::string_view text) : cursor_(text, engine::JsonWhitespace::Lenient) {}

  Result ReadValue(const TypeInfo& type, void* out);
  void ReadVariant(Variant& out);
  // Nested deeper than MaxDepth: everything read as none.
  bool Aborted() const { return aborted_; }
  // Logs the first fault, when there was one.
  void Report() const;

 private:
  void ReadField(const engine::FieldInfo& field, void* owner);
  Result ReadHeld(const TypeInfo& type, void* out, JsonToken token);
  Result ReadConverted(const JSONCustomConverter& converter, const TypeInfo& type, void* out);
  Result ReadObject(const TypeInfo& type, void* out);
  Result ReadClass(const TypeInfo& type, void* object);
  Result ReadMap(const TypeInfo& type, void* map);
  Result ReadArray(const TypeInfo& type, void* out);
  Result ReadList(const TypeInfo& type, void* list);
  Result ReadFixedArray(const TypeInfo& type, void* array);
  Result ReadString(const TypeInfo& type, void* out);
  Result ReadNumber(const TypeInfo& type, void* out);
  Result ReadGeneral(const TypeInfo& type, void* out);
  void ReadVariantDict(Variant& out);
  void ReadVariantList(Variant& out);

  void SkipValue();
  void SkipObject();
  void SkipArray();
  Result Drop(JsonToken token);
  Result SkipMismatched();

  template <class Start, class Item>
  Result Walk(JsonToken close, Start&& start, Item&& item);
  template <class Start, class Member>
  Result Members(Keys keys, Start&& start, Member&& member);
  template <class Start, class Element>
  Result Elements(Start&& start, Element&& element);
  JsonToken NextItem(JsonToken close);
  bool ReadStringText(std::string_view& text);
  bool ReadKey(JsonToken token, Keys keys, std::string_view& key);
  bool Enter();
  Result Malformed();

  engine::JsonCursor cursor_;
  std::string scratch_;  // unescaped strings
  engine::detail::VariantTreeBuffers buffers_;
  std::size_t depth_ = 0;
  std::size_t faults_ = 0;  // malformed places met so far
  std::size_t malformedAt_ = 0;
  bool aborted_ = false;  // nested too deep: everything reads as none
};

// --- Typed reads

Result Reader::ReadValue(const TypeInfo& type, void* out) {
  if (const JSONCustomConverter* converter = Json::ConverterFor(type))
    return ReadConverted(*converter, type, out);
  const JsonToken token = cursor_.Peek();
  switch (type.kind) {
    case TypeKind::Variant:
      ReadVariant(As<Variant>(out));
      return Result::Assigned;
    case TypeKind::Optional:
    case TypeKind::Pointer:
      return ReadHeld(type, out, token);
    case TypeKind::ObjectRef:
      return Drop(token);  // engine objects are made by the engine, not by reading text
    default:
      break;
  }
  switch (token) {
    case JsonToken::CurlyOpen:
      return ReadObject(type, out);
    case JsonToken::SquaredOpen:
      return ReadArray(type, out);
    case JsonToken::String:
      return ReadString(type, out);
    case JsonToken::Number:
      return ReadNumber(type, out);
    case JsonToken::True:
    case JsonToken::False:
      cursor_.ReadWord();
      if (type.kind != TypeKind::Bool) return Result::Mismatch;
      As<bool>(out) = token == JsonToken::True;
      return Result::Assigned;
    case JsonToken::Null:
      cursor_.ReadWord();
      return Result::None;
    case JsonToken::None:
      cursor_.ReadWord();
      return Malformed();
    case JsonToken::End:
      return Result::None;
    default:
      return Malformed();  // a structural character where a value should be; left for the container
  }
}

void Reader::ReadField(const engine::FieldInfo& field, void* owner) {
  void* place = field.Address(owner);
  const TypeInfo& type = *field.type;
  if (ReadsInPlace(type)) {
    ReadValue(type, place);
    return;
  }
  // A fresh value, so that a member that does not read leaves the field as it was.
  Scratch scratch(type);
  if (!scratch.Get()) {
    SkipValue();
    return;
  }
  if (ReadValue(type, scratch.Get()) == Result::Assigned) Transfer(type, place, scratch.Get());
}

Result Reader::ReadHeld(const TypeInfo& type, void* out, JsonToken token) {
  if (token == JsonToken::Null) {
    cursor_.ReadWord();
    return Result::None;
  }
  void* inner = type.EmplaceValue ? type.EmplaceValue(out) : nullptr;
  if (!inner) return Drop(token);
  const Result result = ReadValue(*type.innerType, inner);
  if (result != Result::Assigned) type.Reset(out);
  return result;
}

Result Reader::ReadConverted(const JSONCustomConverter& converter, const TypeInfo& type, void* out) {
  Variant value;
  ReadVariant(value);
  if (value.Type() != &type) {
    const auto* dict = value.TryGet<engine::VariantDict>();
    if (!dict || dict->contains(std::string_view("__type")))
      return value.IsNone() ? Result::None : Result::Mismatch;
    value = converter.Deserialize(value);
    if (value.Type() != &type) return Result::Mismatch;
  }
  return Transfer(type, out, value.Data()) ? Result::Assigned : Result::Mismatch;
}

Result Reader::ReadObject(const TypeInfo& type, void* out) {
  switch (type.kind) {
    case TypeKind::Class:
      return ReadClass(type, out);
    case TypeKind::Map:
      return ReadMap(type, out);
    default:
      return SkipMismatched();
  }
}

Result Reader::ReadClass(const TypeInfo& type, void* object) {
  std::size_t hint = 0;
  return Members(Keys::Strings, kNoStart, [&](std::string_view name) {
    if (const engine::FieldInfo* field = FindField(type, name, hint)) {
      ReadField(*field, object);
    } else {
      SkipValue();
    }
  });
}

Result Reader::ReadMap(const TypeInfo& type, void* map) {
  if (&type == &JSONParser::defaultDictionaryType()) return ReadGeneral(type, map);
  if (!type.Emplace || !type.Find || !type.Erase || !type.Clear) return SkipMismatched();
  const TypeInfo& keyType = *type.keyType;
  const TypeInfo& valueType = *type.valueType;
  Scratch key(keyType);
  if (!key.Get()) return SkipMismatched();
  const auto start = [&] { type.Clear(map); };
  const auto read = [&](std::string_view name) {
    ConvertKey(name, keyType, key.Get());
    if (void* existing = type.Find(map, key.Get())) {
      // A repeated key: the later value wins when it reads.
      Scratch value(valueType);
      if (value.Get() && ReadValue(valueType, value.Get()) == Result::Assigned) {
        Transfer(valueType, existing, value.Get());
      } else if (!value.Get()) {
        SkipValue();
      }
    } else if (ReadValue(valueType, type.Emplace(map, key.Get())) != Result::Assigned) {
      type.Erase(map, key.Get());
    }
  };
  return Members(Keys::StringsOrNumbers, start, read);
}

Result Reader::ReadArray(const TypeInfo& type, void* out) {
  switch (type.kind) {
    case TypeKind::List:
      return &type == &engine::TypeOf<engine::VariantList>() ? ReadGeneral(type, out) : ReadList(type, out);
    case TypeKind::Array:
      return ReadFixedArray(type, out);
    default:
      return SkipMismatched();
  }
}

Result Reader::ReadList(const TypeInfo& type, void* list) {
  if (!type.Resize || !type.Clear) return SkipMismatched();
  const TypeInfo& element = *type.elementType;
  // Grown in steps, as the vector would, but from four: most lists are short. Trimmed at the end.
  std::size_t count = 0;
  std::size_t size = 0;
  const auto start = [&] { type.Clear(list); };
  const auto read = [&] {
    if (count == size) {
      size = size < 4 ? 4 : size * 2;
      type.Resize(list, size);
    }
    void* slot = type.Element(list, count++);
    if (ReadValue(element, slot) != Result::Assigned) ResetToDefault(element, slot);
  };
  const Result result = Elements(start, read);
  if (result == Result::Assigned && size != count) type.Resize(list, count);
  return result;
}

Result Reader::ReadFixedArray(const TypeInfo& type, void* array) {
  const TypeInfo& element = *type.elementType;
  std::size_t count = 0;
  const auto start = [&] {
    if (type.Clear) type.Clear(array);
  };
  const auto read = [&] {
    if (count < type.arrayLength) {
      void* slot = type.Element(array, count);
      if (ReadValue(element, slot) != Result::Assigned) ResetToDefault(element, slot);
    } else {
      SkipValue();
    }
    ++count;
  };
  const Result result = Elements(start, read);
  if (result != Result::Assigned) return result;
  return count == type.arrayLength ? Result::Assigned : Result::Mismatch;
}

Result Reader::ReadString(const TypeInfo& type, void* out) {
  std::string_view text;
  if (!ReadStringText(text)) return Result::None;
  switch (type.kind) {
    case TypeKind::String:
      As<std::string>(out).assign(text.data(), text.size());
      return Result::Assigned;
    case TypeKind::Enum: {
      const auto value = type.ValueFromName(text);
      if (!value)
        throw engine::FormatError("Requested value '" + Shown(text) + "' was not found in " + type.name +
                                  ".");
      type.FromInt64(out, *value);
      return Result::Assigned;
    }
    case TypeKind::Char:
      return SingleUnit(text, As<char16_t>(out)) ? Result::Assigned : Result::Mismatch;
    case TypeKind::Opaque:
      if (&type != &engine::TypeOf<engine::Guid>()) return Result::Mismatch;
      if (!engine::Guid::TryParse(text, As<engine::Guid>(out)))
        throw engine::FormatError("'" + Shown(text) + "' is not a GUID.");
      return Result::Assigned;
    default:
      return Result::Mismatch;
  }
}

Result Reader::ReadNumber(const TypeInfo& type, void* out) {
  const std::string_view word = cursor_.ReadWord();
  const bool number = engine::WithNumberType(type.kind, [&](auto sample) {
    using T = decltype(sample);
    if constexpr (std::is_floating_point_v<T>) {
      As<T>(out) = Floating<T>(word);
    } else {
      As<T>(out) = Integer<T>(word);
    }
    return true;
  });
  if (number) return Result::Assigned;
  switch (type.kind) {
    case TypeKind::Enum:
      type.FromInt64(out, IsUnsigned(type.underlyingKind)
                              ? static_cast<std::int64_t>(Integer<std::uint64_t>(word))
                              : Integer<std::int64_t>(word));
      return Result::Assigned;
    default:
      return Result::Mismatch;
  }
}

// VariantDict and VariantList targets: the general reading, kept when it gives that type.
Result Reader::ReadGeneral(const TypeInfo& type, void* out) {
  Variant value;
  ReadVariant(value);
  if (value.Type() == &type) return Transfer(type, out, value.Data()) ? Result::Assigned : Result::Mismatch;
  return value.IsNone() ? Result::None : Result::Mismatch;
}

// --- The general object type

void Reader::ReadVariant(Variant& out) {
  const JsonToken token = cursor_.Peek();
  switch (token) {
    case JsonToken::CurlyOpen:
      ReadVariantDict(out);
      return;
    case JsonToken::SquaredOpen:
      ReadVariantList(out);
      return;
    case JsonToken::String: {
      std::string_view text;
      if (ReadStringText(text)) {
        out.Emplace<std::string>(text);
      } else {
        out = Variant();
      }
      return;
    }
    case JsonToken::Number:
      out = GeneralNumber(cursor_.ReadWord());
      return;
    case JsonToken::True:
    case JsonToken::False:
      cursor_.ReadWord();
      out = Variant(token == JsonToken::True);
      return;
    case JsonToken::Null:
      cursor_.ReadWord();
      out = Variant();
      return;
    case JsonToken::None:
      cursor_.ReadWord();
      Malformed();
      out = Variant();
      return;
    case JsonToken::End:
      out = Variant();
      return;
    default:
      Malformed();
      out = Variant();
      return;
  }
}

void Reader::ReadVariantDict(Variant& out) {
  out = Variant();
  const std::size_t at = depth_;  // its buffer level, once entered
  const auto start = [&] { buffers_.BeginObject(at); };
  const auto read = [&](std::string_view name) { ReadVariant(buffers_.AddMember(at, name)); };
  const Result result = Members(Keys::StringsOrNumbers, start, read);
  if (result != Result::Assigned) return;
  engine::VariantDict dict = buffers_.TakeObject(at);
  const auto tag = dict.find(std::string_view("__type"));
  if (tag != dict.end()) {
    if (const auto* tagName = tag->second.TryGet<std::string>()) {
      if (const JSONCustomConverter* converter = Json::ConverterForTag(*tagName)) {
        out = converter->Deserialize(Variant(std::move(dict)));
        return;
      }
    }
  }
  out = Variant(std::move(dict));
}

void Reader::ReadVariantList(Variant& out) {
  out = Variant();
  const std::size_t at = depth_;  // its buffer level, once entered
  const auto start = [&] { buffers_.BeginArray(at); };
  const auto read = [&] { ReadVariant(buffers_.AddElement(at)); };
  if (Elements(start, read) == Result::Assigned) out = Variant(buffers_.TakeArray(at));
}

// --- Skipping: the same extent of text as reading, without building anything

void Reader::SkipValue() {
  switch (cursor_.Peek()) {
    case JsonToken::CurlyOpen:
      SkipObject();
      return;
    case JsonToken::SquaredOpen:
      SkipArray();
      return;
    case JsonToken::String:
      if (!cursor_.SkipString()) Malformed();
      return;
    case JsonToken::Number:
    case JsonToken::True:
    case JsonToken::False:
    case JsonToken::Null:
      cursor_.ReadWord();
      return;
    case JsonToken::None:
      cursor_.ReadWord();
      Malformed();
      return;
    case JsonToken::End:
      return;
    default:
      Malformed();
      return;
  }
}

void Reader::SkipObject() {
  Members(Keys::Skipped, kNoStart, [&](std::string_view) { SkipValue(); });
}

void Reader::SkipArray() {
  Elements(kNoStart, [&] { SkipValue(); });
}

// Reads past a value that the target cannot take.
Result Reader::Drop(JsonToken token) {
  switch (token) {
    case JsonToken::Null:
      cursor_.ReadWord();
      return Result::None;
    case JsonToken::None:
      cursor_.ReadWord();
      return Malformed();
    case JsonToken::End:
      return Result::None;
    default:
      return StartsValue(token) ? SkipMismatched() : Malformed();
  }
}

// Reads past a value of the wrong kind: a mismatch when it is well formed, none when it is not.
Result Reader::SkipMismatched() {
  const std::size_t faults = faults_;
  SkipValue();
  return faults == faults_ ? Result::Mismatch : Result::None;
}

// --- Pieces

// The lenient container walk over the object or array whose opening token is at the cursor, one level
// deeper. `start` runs once the container is entered; `item` reads each item, given the token that
// begins it, and returns false when that item is malformed. Commas between (and around) items are
// skipped and the closing token is consumed. Gives Assigned once the container has ended, None when it
// is malformed or nests too deep.
template <class Start, class Item>
Result Reader::Walk(JsonToken close, Start&& start, Item&& item) {
  if (!Enter()) return Result::None;
  Level level(depth_);
  start();
  cursor_.Advance();
  while (true) {
    const JsonToken token = NextItem(close);
    if (token == close) return Result::Assigned;
    if (!item(token)) return Malformed();
    if (aborted_) return Result::None;
  }
}

// An object's members: `member` reads the value after each name and its ':'.
template <class Start, class Member>
Result Reader::Members(Keys keys, Start&& start, Member&& member) {
  return Walk(JsonToken::CurlyClose, start, [&](JsonToken token) {
    std::string_view name;
    if (!ReadKey(token, keys, name)) return false;
    member(name);
    return true;
  });
}

// An array's elements: `element` reads each one.
template <class Start, class Element>
Result Reader::Elements(Start&& start, Element&& element) {
  return Walk(JsonToken::SquaredClose, start, [&](JsonToken token) {
    if (!StartsValue(token)) return false;
    element();
    return true;
  });
}

// The next item's token, past any commas; `close` (consumed) once the container has ended. Inline, as
// ReadKey below: the walks are the reader's hot loops, and the compiler keeps these two out of them
// otherwise.
inline JsonToken Reader::NextItem(JsonToken close) {
  while (true) {
    const JsonToken token = cursor_.Peek();
    if (token == JsonToken::Comma) {
      cursor_.Advance();
      continue;
    }
    if (token == close) cursor_.Advance();
    return token;
  }
}

bool Reader::ReadStringText(std::string_view& text) {
  if (cursor_.ReadString(text, scratch_) == engine::JsonStringStatus::Ok) return true;
  Malformed();
  return false;
}

// A member name, the `token` at the cursor, and its ':'. The name is a string, or for map keys written
// unquoted a number taken as its text; a skipped name is not decoded and gives no text.
inline bool Reader::ReadKey(JsonToken token, Keys keys, std::string_view& key) {
  if (token == JsonToken::Number && keys != Keys::Strings) {
    key = cursor_.ReadWord();
  } else if (token != JsonToken::String) {
    return false;
  } else if (keys == Keys::Skipped) {
    if (!cursor_.SkipString()) return false;
  } else if (!ReadStringText(key)) {
    return false;
  }
  if (cursor_.Peek() != JsonToken::Colon) return false;
  cursor_.Advance();
  return true;
}

bool Reader::Enter() {
  if (aborted_) return false;
  if (depth_ >= JSONParser::MaxDepth) {
    Malformed();
    aborted_ = true;
    cursor_.SkipToEnd();
    return false;
  }
  ++depth_;
  return true;
}

Result Reader::Malformed() {
  if (faults_++ == 0) malformedAt_ = cursor_.Offset();
  return Result::None;
}

void Reader::Report() const {
  if (aborted_) {
    CustomDebug::LogWarning("JSON: the text nests deeper than " + std::to_string(JSONParser::MaxDepth) +
                            " levels; it reads as none.");
  } else if (faults_ > 0) {
    CustomDebug::LogWarning("JSON: malformed text at offset " + std::to_string(malformedAt_) +
                            "; the value there reads as none.");
  }
}

}  // namespace

const TypeInfo& JSONParser::objectType() {
  return engine::TypeOf<Variant>();
}

const TypeInfo& JSONParser::defaultDictionaryType() {
  return engine::TypeOf<engine::VariantDict>();
}

// --- Entry points

Variant JSONParser::Parse(std::string_view text, const TypeInfo& type) {
  if (type.kind == TypeKind::Variant || !type.NewInstance || !type.DeleteInstance) {
    Variant value;
    Reader reader(text);
    reader.ReadVariant(value);
    reader.Report();
    return value;
  }
  engine::Box box(type);
  Result result = Result::None;
  {
    Reader reader(text);
    result = reader.ReadValue(type, box.Get());
    if (reader.Aborted()) result = Result::None;
    reader.Report();
  }
  switch (result) {
    case Result::Assigned:
      if (type.kind == TypeKind::Class || type.kind == TypeKind::List || type.kind == TypeKind::Array ||
          type.kind == TypeKind::Map || type.kind == TypeKind::Opaque)
        return Variant::FromBox(std::move(box));
      return Variant::FromValue(type, box.Get());
    case Result::None:
      return {};
    case Result::Mismatch:
      break;
  }
  return Parse(text, objectType());
}

JSONParser::Result JSONParser::ParseInto(std::string_view text, const TypeInfo& type, void* instance) {
  Reader reader(text);
  Result result = reader.ReadValue(type, instance);
  if (reader.Aborted()) result = Result::None;
  if (result == Result::Assigned && type.kind == TypeKind::Variant && As<Variant>(instance).IsNone())
    result = Result::None;
  reader.Report();
  return result;
}

}  // namespace tapfit
