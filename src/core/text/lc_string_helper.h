#pragma once

#include <string>
#include <string_view>

#include "engine/device/platform.h"

// Paths and addresses.
namespace varnex::LcStringHelper {

inline constexpr std::string_view AssetBundleDelimiter = "::";

// A relative part that starts with "/" stands alone.
std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
// Appends "?t=" and the time, to get past caches.
std::string AddTimeStampToSuffix(std::string_view value);

// The platform's folder on the content server; empty for a platform that has none.
std::string GetPlatformNameByRuntimePlatform(RuntimePlatform platform);
std::string GetPlatformNameForPlay();
std::string GetPlatformNameForBuild();

// A "file://" address, percent-encoded.
std::string PathToAbsoluteUriString(std::string_view path);
std::string GetApplicationPath();
std::string WindowsPathToUnixPath(std::string_view windowsPath);
bool IsDirectChild(std::string_view parentFolderPath, std::string_view path);
std::string RemoveExtensionFromPath(std::string_view path);

int CharCountInString(std::string_view text, char character);
// The byte offset of the n-th occurrence, counted from 1; -1 if there are fewer.
int FindIndexOf(std::string_view text, std::string_view part, int posCount);
int FindLastIndexOf(std::string_view text, std::string_view part, int posCount);

}  // namespace varnex::LcStringHelper
