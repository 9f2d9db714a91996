#pragma once
// Writes values read from an asset file (engine::Variant trees: numbers, strings, bools, lists,
// dictionaries, none) into typed places, through the reflection registry only. Settings assets and
// object templates share it, so a field reads the same wherever it sits. The accepted forms are listed
// in AssetReader.h.
//
// A value that does not fit is logged as "<file>: <field path>: <problem>" and leaves its place as it
// was (the default); the rest of the file goes on. Lists and maps keep their good entries, a bad element
// stays at its default.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/reflect/Variant.h"

namespace engine {

class ValueReader {
 public:
  // The object a reference names ({"$asset": ...}, {"$guid": ...}, {"$ref": ...}); nullptr with
  // `problem` set when it cannot be found.
  using ObjectResolver = std::function<Object*(const VariantDict& reference, std::string& problem)>;

  ValueReader(std::string file, ObjectResolver resolver);

  // `value` into `place`, an instance of `type`; `path` names the place in log lines. False when the value
  // itself did not fit (the place is as it was); true when it did, even if some of its parts did not.
  bool Read(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  // The members of `members` into the serialised fields of `instance` (a `type`, as FromObject gives it for
  // engine objects). Keys starting with '$' and those in `skip` are not fields.
  void ReadFields(const VariantDict& members, const TypeInfo& type, void* instance, const std::string& path,
                  std::span<const std::string_view> skip = {});

  // Logs a problem of this file; counted.
  void Problem(std::string_view path, std::string_view problem);
  int ProblemCount() const { return problems_; }
  const std::string& File() const { return file_; }

  // Whether a dictionary is an object reference, and of which kind ("$asset", "$guid", "$ref"; empty if
  // none).
  static std::string_view ReferenceKind(const VariantDict& dict);

 private:
  bool ReadNumber(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadEnum(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadChar(const Variant& value, void* place, const std::string& path);
  bool ReadClass(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadList(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadMap(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadOptional(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadPointer(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadReference(const Variant& value, const TypeInfo& type, void* place, const std::string& path);
  bool ReadKey(std::string_view text, const TypeInfo& keyType, void* key, const std::string& path);

  std::string file_;
  ObjectResolver resolver_;
  int problems_ = 0;
};

}  // namespace engine
