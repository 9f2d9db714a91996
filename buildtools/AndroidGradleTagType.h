/*
 * Lists the kinds of build line and, separately, the tag text that marks each kind's place in the
 * template. Nothing here ties the two together; GradleBuldSettings::GetTagByType gives the tag for
 * a kind.
 */
#pragma once
// The placeholder tags of the Android build-script template: each kind of build line goes directly
// above its tag.

#include <cstdint>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class AndroidGradleTagType : std::int32_t {
  // The numbers are explicit, so reordering the enumerators does not change their values. A new
  // one also belongs in REFLECT_ENUM below.
  Dependencies = 0,
  Repositories = 1,
  PluginsAbove = 2,
  PluginsBelow = 3,
  BuildScriptDependencies = 4,
  BuildScriptRepositories = 5,
};
REFLECT_ENUM(AndroidGradleTagType, Dependencies, Repositories, PluginsAbove, PluginsBelow,
             BuildScriptDependencies, BuildScriptRepositories)

class AndroidGradleTagString {
 public:
  AndroidGradleTagString() = delete;

  static constexpr std::string_view DEPENDENCIES = "**CUSTOMDEPENDENCIES**";
  static constexpr std::string_view REPOSITORIES = "**CUSTOMREPOSITORIES**";
  static constexpr std::string_view PLUGINSABOVE = "**CUSTOMPLUGINSABOVE**";
  static constexpr std::string_view PLUGINSBELOW = "**CUSTOMPLUGINSBELOW**";
  static constexpr std::string_view BUILDSCRIPTDEPENDENCIES = "**CUSTOMBUILDSCRIPTDEPENDENCIES**";
  static constexpr std::string_view BUILDSCRIPTREPOSITORIES = "**CUSTOMBUILDSCRIPTREPOSITORIES**";
};

}  // namespace tapfit
