#pragma once
// The build tools' operations: splitting packed line lists, finding what a settings class declares by
// name through the reflection registry, and inserting build lines into the build-script template at
// their tags. A singleton component by declaration, used only through its static operations.

#include <string>
#include <string_view>
#include <vector>

#include "buildtools/AndroidGradleElement.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

// What one insertion did to the build-script template.
enum class PutTextResult {
  Inserted,
  AlreadyPresent,  // the line, as given or with "implementation" for "compile", is in the file already
  TagNotFound,     // the template has no such tag; it is left unchanged
  NoTag,           // the element's type has no tag (AddGradleElements only)
};

class AndroidSettingUtils final : public SingletonBehaviour<AndroidSettingUtils> {
 public:
  // At every tab; empty pieces stay ("a\t\tb" -> "a", "", "b").
  static std::vector<std::string> SplitString(std::string_view targetString);
  // Both none, or both there with the same strings (ordinal) at every index.
  static bool IsArraysEquals(const std::vector<std::string>* firstArray,
                             const std::vector<std::string>* secondArray);

  // Looked up on the object's registered runtime type and its bases; nullptr when there is none (or the
  // object is none or of an unregistered type).
  static const engine::MethodInfo* GetMethod(const engine::Object* targetObject, std::string_view methodName);
  static bool HasMethod(const engine::Object* targetObject, std::string_view methodName);
  static const engine::PropertyInfo* GetProperty(const engine::Object* targetObject,
                                                 std::string_view propertyName);
  static bool HasProperty(const engine::Object* targetObject, std::string_view propertyName);
  // The registered constant (CONSTANT in the class's REFLECT), also from base types.
  static const engine::ConstantInfo* GetConstant(const engine::Object* targetObject,
                                                 std::string_view propertyName);
  static bool HasConstant(const engine::Object* targetObject, std::string_view propertyName);
  // The value of a property or constant found as above; none when there is none.
  static engine::Variant GetPropertyValue(const engine::Object* targetObject, std::string_view propertyName);
  static engine::Variant GetConstantValue(const engine::Object* targetObject, std::string_view propertyName);

  // Calls the method with `parameters` (none, or one float, int or string, as the method takes) and
  // returns its result, none for a method without one. No such method, or parameters it does not take:
  // logged as an error, none.
  static engine::Variant CallMethod(engine::Object* targetObject, std::string_view methodName,
                                    const std::vector<engine::Variant>& parameters);

  // PutTextByTag for each element whose type has a tag, with its line trimmed, into GRADLE_FILE_PATH.
  // One result per element, in order. Throws as PutTextByTag does.
  static std::vector<PutTextResult> AddGradleElements(const std::vector<AndroidGradleElement>& elements);
  // Writes `text` (every "compile" made "implementation") directly above each `tag` in the file at the
  // data folder + `file`, unless the file lacks the tag or already holds the line. The tag stays below, so
  // later lines go below earlier ones. std::filesystem::filesystem_error when the file cannot be read or
  // written; it is never left half written.
  static PutTextResult PutTextByTag(std::string_view tag, std::string_view text, std::string_view file);
  // `text` as PutTextByTag writes it: every "compile" made "implementation".
  static std::string GradleLineAsWritten(std::string_view text);

  // The files matching `mask` ('*' and '?') in every folder below `directory` at any depth, in the order
  // the file system lists the folders, then those directly in `directory`. None (logged) for a directory
  // that cannot be read.
  static std::vector<std::string> GetAllFilesInDirectory(const std::string& directory, std::string_view mask);

  REFLECT_DERIVED(AndroidSettingUtils, SingletonBehaviour<AndroidSettingUtils>)
};

}  // namespace tapfit
