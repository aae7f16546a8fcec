#pragma once

namespace varnex {

enum class RuntimePlatform { Android, Ios, MacOs, MacOsEditor, Windows, WindowsEditor, Web, Other };

// The servers and the content know only phones, so a desktop passes for an Android one.
inline constexpr RuntimePlatform kRuntimePlatform = RuntimePlatform::Android;

}  // namespace varnex
