/*
 * Looks up members of settings objects by name through the reflection registry, and writes build
 * lines into the Gradle template above their tags. Every lookup goes through RuntimeType, so a
 * null object and an unregistered type both come out as null; the value readers and CallMethod
 * build on those lookups. AddGradleElements turns each element's type into a tag and hands the
 * trimmed line to PutTextByTag, which reads the whole file, checks it and replaces it. No state is
 * kept between calls: one insertion knows of another only by reading the file again.
 */
#include "buildtools/AndroidSettingUtils.h"

#include <filesystem>
#include <system_error>

#include "buildtools/AndroidUtilsConstants.h"
#include "buildtools/GradleBuldSettings.h"
#include "buildtools/TemplateFile.h"
#include "engine/app/Application.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/debug/CustomDebug.h"
#include "util/PathUtils.h"

namespace tapfit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCompile = "compile";
constexpr std::string_view kImplementation = "implementation";
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Null is checked first because typeid on a dereferenced null pointer throws std::bad_typeid.
const engine::TypeInfo* RuntimeType(const engine::Object* object) {
  return object ? engine::TypeRegistry::FindByTypeIndex(typeid(*object)) : nullptr;
}

// Continues behind the inserted text, so a `to` that contains `from` is not matched again: with
// "T" replaced by "x\nT" in "aT", the match at 1 is followed by a search from 1 + 3 = 4. `from`
// must not be empty, since an empty text matches at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Returns a view into `text`, so the result must not outlive the caller's string.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The argument InvokeForResult or Invoke expects for `method`, or nullptr when `parameters` do not fit.
const void* ArgumentFor(const engine::MethodInfo& method, const std::vector<engine::Variant>& parameters,
                        bool& fits) {
  fits = parameters.size() == (method.parameter == engine::MethodParameter::None ? 0u : 1u);
  // Null is also the right argument for a method without a parameter, so the caller has to test
  // `fits` and not the pointer.
  if (!fits || parameters.empty()) return nullptr;
  const engine::Variant& value = parameters.front();
  const void* argument = nullptr;
  switch (method.parameter) {
    case engine::MethodParameter::Float:
      argument = value.TryGet<float>();
      break;
    case engine::MethodParameter::Int:
      argument = value.TryGet<std::int32_t>();
      break;
    case engine::MethodParameter::String:
      argument = value.TryGet<std::string>();
      break;
    case engine::MethodParameter::None:
      break;
  }
  fits = argument != nullptr;
  return argument;
}

// Appends the regular files directly in `folder` and goes no deeper; a folder that cannot be
// opened adds nothing.
void CollectMatching(const fs::path& folder, std::string_view mask, std::vector<std::string>& paths) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A failed type query only skips its entry, because the increment that follows sets `error`
    // anew before the loop tests it.
    if (it->is_regular_file(error) && PathUtils::MatchesSearchPattern(it->path().filename().string(), mask))
      paths.push_back(it->path().string());
  }
}

}  // namespace

// For "a\tb" the tab is at 1, so "a" is stored, two characters are dropped and "b" becomes the
// last piece. An empty input gives one empty piece, not an empty list.
std::vector<std::string> AndroidSettingUtils::SplitString(std::string_view targetString) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t tab = targetString.find(AndroidUtilsConstants::GRADLE_SEPARATOR);
    pieces.emplace_back(targetString.substr(0, tab));
    if (tab == std::string_view::npos) return pieces;
    targetString.remove_prefix(tab + 1);
  }
}

bool AndroidSettingUtils::IsArraysEquals(const std::vector<std::string>* firstArray,
                                         const std::vector<std::string>* secondArray) {
  if (!firstArray || !secondArray) return firstArray == secondArray;
  return *firstArray == *secondArray;
}

const engine::MethodInfo* AndroidSettingUtils::GetMethod(const engine::Object* targetObject,
                                                         std::string_view methodName) {
  const engine::TypeInfo* type = RuntimeType(targetObject);
  return type ? type->FindMethod(methodName) : nullptr;
}

bool AndroidSettingUtils::HasMethod(const engine::Object* targetObject, std::string_view methodName) {
  return GetMethod(targetObject, methodName) != nullptr;
}

const engine::PropertyInfo* AndroidSettingUtils::GetProperty(const engine::Object* targetObject,
                                                             std::string_view propertyName) {
  const engine::TypeInfo* type = RuntimeType(targetObject);
  return type ? type->FindProperty(propertyName) : nullptr;
}

bool AndroidSettingUtils::HasProperty(const engine::Object* targetObject, std::string_view propertyName) {
  return GetProperty(targetObject, propertyName) != nullptr;
}

const engine::ConstantInfo* AndroidSettingUtils::GetConstant(const engine::Object* targetObject,
                                                             std::string_view propertyName) {
  const engine::TypeInfo* type = RuntimeType(targetObject);
  return type ? type->FindConstant(propertyName) : nullptr;
}

bool AndroidSettingUtils::HasConstant(const engine::Object* targetObject, std::string_view propertyName) {
  return GetConstant(targetObject, propertyName) != nullptr;
}

engine::Variant AndroidSettingUtils::GetPropertyValue(const engine::Object* targetObject,
                                                      std::string_view propertyName) {
  const engine::PropertyInfo* property = GetProperty(targetObject, propertyName);
  if (!property) return {};
  // A found property proves that the type is registered, so RuntimeType cannot return null here.
  const engine::TypeInfo& type = *RuntimeType(targetObject);
  engine::Box value(*property->type);
  property->Read(type.FromObject(const_cast<engine::Object*>(targetObject)), value.Get());
  return engine::Variant::FromValue(*property->type, value.Get());
}

engine::Variant AndroidSettingUtils::GetConstantValue(const engine::Object* targetObject,
                                                      std::string_view propertyName) {
  const engine::ConstantInfo* constant = GetConstant(targetObject, propertyName);
  return constant ? engine::Variant::FromValue(*constant->type, constant->value) : engine::Variant();
}

// A failed call and a method without a result both give an empty variant; only the logged error
// tells them apart.
engine::Variant AndroidSettingUtils::CallMethod(engine::Object* targetObject, std::string_view methodName,
                                                const std::vector<engine::Variant>& parameters) {
  const engine::MethodInfo* method = GetMethod(targetObject, methodName);
  if (!method) {
    CustomDebug::LogError("Couldn't found method " + std::string(methodName));
    return {};
  }
  bool fits = false;
  const void* argument = ArgumentFor(*method, parameters, fits);
  if (!fits) {
    CustomDebug::LogError("Method " + std::string(methodName) + " does not take these parameters");
    return {};
  }
  void* instance = RuntimeType(targetObject)->FromObject(targetObject);
  if (!method->resultType) {
    method->Invoke(instance, argument);
    return {};
  }
  engine::Box result(*method->resultType);
  method->InvokeForResult(instance, argument, result.Get());
  return engine::Variant::FromValue(*method->resultType, result.Get());
}

std::vector<PutTextResult> AndroidSettingUtils::AddGradleElements(
    const std::vector<AndroidGradleElement>& elements) {
  std::vector<PutTextResult> results;
  results.reserve(elements.size());
  // Each element is a separate pass over the file, so the same line twice in one list gives
  // Inserted and then AlreadyPresent. If an element throws, the lines inserted before it stay in
  // the file and the results are lost.
  for (const AndroidGradleElement& element : elements) {
    const std::string tag = GradleBuldSettings::GetTagByType(element.type);
    results.push_back(tag.empty() ? PutTextResult::NoTag
                                  : PutTextByTag(tag, Trimmed(element.additionalText),
                                                 AndroidUtilsConstants::GRADLE_FILE_PATH));
  }
  return results;
}

PutTextResult AndroidSettingUtils::PutTextByTag(std::string_view tag, std::string_view text,
                                                std::string_view file) {
  const fs::path path = fs::path(engine::Application::DataPath()) / file;
  const std::string content = TemplateFile::Read(path);
  if (content.find(tag) == std::string::npos) return PutTextResult::TagNotFound;
  const std::string line = GradleLineAsWritten(text);
  // Both spellings are looked for in the whole file, not only near the tag: after a first run the
  // file holds the "implementation" form, and a second run finds it and inserts nothing. An empty
  // text is found at once, so it counts as already present.
  if (content.find(text) != std::string::npos || content.find(line) != std::string::npos)
    return PutTextResult::AlreadyPresent;
  // With lines A and then B for tag T, the file goes from T to A, T and then to A, B, T.
  TemplateFile::Write(path, ReplaceAll(content, tag, line + "\n" + std::string(tag)));
  return PutTextResult::Inserted;
}

std::string AndroidSettingUtils::GradleLineAsWritten(std::string_view text) {
  return ReplaceAll(std::string(text), kCompile, kImplementation);
}

std::vector<std::string> AndroidSettingUtils::GetAllFilesInDirectory(const std::string& directory,
                                                                     std::string_view mask) {
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    CustomDebug::LogError("No directory " + directory);
    return {};
  }
  std::vector<std::string> paths;
  for (fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    // The walk yields what is below `directory` but not the directory itself, whose own files are
    // added after the loop.
    if (it->is_directory(error)) CollectMatching(it->path(), mask, paths);
  }
  CollectMatching(directory, mask, paths);
  return paths;
}

}  // namespace tapfit
