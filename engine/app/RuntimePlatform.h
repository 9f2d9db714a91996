#pragma once
// The kind of device the application runs on.

namespace engine {

enum class RuntimePlatform { Desktop, Android, IOS };

}  // namespace engine
