/*
 * Builds and takes apart paths, addresses and other text, keeping no state between calls.
 * CombineUri and IsDirectChild share a helper that ignores one trailing slash, so "a" and "a/"
 * name the same folder. The two searches for the n-th occurrence gather all offsets from front to
 * back, then pick one by counting from either end.
 */
#include "core/text/lc_string_helper.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/date_time.h"
#include "engine/base/strings.h"

namespace varnex::LcStringHelper {
namespace {

constexpr size_t kNone = std::string_view::npos;

std::string_view WithoutTrailingSlash(std::string_view path) {
  return path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
}

std::vector<int> Occurrences(std::string_view text, std::string_view part) {
  std::vector<int> offsets;
  // Stepping by one byte lets matches overlap: "aa" in "aaa" is found at 0 and 1. An empty part
  // matches at each offset up to the end, after which find gives npos and the loop stops.
  for (size_t at = text.find(part); at != kNone; at = text.find(part, at + 1)) {
    offsets.push_back(static_cast<int>(at));
  }
  return offsets;
}

}  // namespace

std::string CombineUri(std::string_view baseUri, std::string_view relativeUri) {
  if (relativeUri.starts_with('/')) return std::string(relativeUri);
  return fmt::format("{}/{}", WithoutTrailingSlash(baseUri), relativeUri);
}

std::string AddTimeStampToSuffix(std::string_view value) {
  // The local wall clock as it reads, not turned to UTC: only its change matters to caches.
  const DateTime fileTimeEpoch(1601, 1, 1);
  return fmt::format("{}?t={}", value, (DateTime::Now() - fileTimeEpoch).Ticks());
}

std::string GetPlatformNameByRuntimePlatform(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::MacOs: return "osx";
    case RuntimePlatform::Windows: return "windows";
    case RuntimePlatform::Ios: return "ios";
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::Web: return "webgl";
    default: return "";
  }
}

std::string GetPlatformNameForPlay() { return GetPlatformNameByRuntimePlatform(kRuntimePlatform); }
std::string GetPlatformNameForBuild() { return GetPlatformNameForPlay(); }

std::string PathToAbsoluteUriString(std::string_view path) {
  std::string uri = "file://";
  // A relative path is resolved against the current directory, then "." and ".." are folded in the
  // text alone, without following links.
  for (const char c : std::filesystem::absolute(path).lexically_normal().string()) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the unsigned
    // byte. A space becomes "%20".
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = std::isalnum(byte) || std::string_view("/-._~").find(c) != kNone;
    uri += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

std::string GetApplicationPath() { return std::filesystem::current_path().string(); }

std::string WindowsPathToUnixPath(std::string_view windowsPath) {
  return ReplaceAll(ReplaceAll(windowsPath, "\\", "/"), ":", "");
}

bool IsDirectChild(std::string_view parentFolderPath, std::string_view path) {
  const std::string_view parent = WithoutTrailingSlash(parentFolderPath);
  path = WithoutTrailingSlash(path);
  // The last slash must sit right behind the parent: for parent "a", "a/b" passes, while "a/b/c"
  // and "ab/c" have theirs too late.
  return path.starts_with(parent) && path.rfind('/') == parent.size();
}

std::string RemoveExtensionFromPath(std::string_view path) {
  // Whichever comes last decides: "a/b.tar.gz" loses ".gz", but "a.b/c" stays whole because its
  // dot belongs to a folder.
  const size_t last = path.find_last_of("./");
  return std::string(last != kNone && path[last] == '.' ? path.substr(0, last) : path);
}

int CharCountInString(std::string_view text, char character) {
  return static_cast<int>(std::ranges::count(text, character));
}

int FindIndexOf(std::string_view text, std::string_view part, int posCount) {
  const std::vector<int> found = Occurrences(text, part);
  return posCount >= 1 && posCount <= std::ssize(found) ? found[posCount - 1] : -1;
}

int FindLastIndexOf(std::string_view text, std::string_view part, int posCount) {
  const std::vector<int> found = Occurrences(text, part);
  // Counts from the end, so 1 is the last occurrence: of three offsets it picks index 2.
  return posCount >= 1 && posCount <= std::ssize(found) ? found[found.size() - posCount] : -1;
}

}  // namespace varnex::LcStringHelper
