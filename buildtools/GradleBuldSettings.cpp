/*
 * Splits the tab-packed library list into lines, and finds the placeholder of a tag type by using
 * the enum value as an index into a fixed table.
 */
#include "buildtools/GradleBuldSettings.h"

#include <array>
#include <utility>

#include "buildtools/AndroidSettingUtils.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// Indexed by AndroidGradleTagType.
constexpr std::array<std::string_view, 6> kTags = {
    AndroidGradleTagString::DEPENDENCIES,
    AndroidGradleTagString::REPOSITORIES,
    AndroidGradleTagString::PLUGINSABOVE,
    AndroidGradleTagString::PLUGINSBELOW,
    AndroidGradleTagString::BUILDSCRIPTDEPENDENCIES,
    AndroidGradleTagString::BUILDSCRIPTREPOSITORIES,
};
// Guards the count, not the order: the last type must be 5, as 5 + 1 = 6 tags.
static_assert(static_cast<std::size_t>(AndroidGradleTagType::BuildScriptRepositories) + 1 == kTags.size());

}  // namespace

std::vector<std::string> GradleBuldSettings::DependenciesGradleElements() {
  return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}

std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value turns into a huge index and is refused here too.
  if (index < kTags.size()) return std::string(kTags[index]);
  CustomDebug::LogError("Tag " + engine::EnumName(type) + " not found");
  return {};
}

}  // namespace tapfit
