/*
 * Keeps the sources, the assets made from them, the links between assets and the problems found.
 * Attempt turns what an action throws into a reported problem, so one bad source does not end the
 * run. Nothing here locks: Cached leaves the members alone, but Add, AddDependency and Report must
 * not run on several threads at once.
 */
#include "pack/content.h"

#include <fmt/format.h>

#include "engine/base/hash.h"

namespace varnex::pack {
namespace {

// True for "content/SE/hit.sound.yaml:3: bad", whose first word has a slash and ends with a colon,
// but not for "unknown effect". A message without a space counts as one word.
bool NamesAPlace(std::string_view message) {
  const std::string_view firstWord = message.substr(0, message.find(' '));
  return firstWord.ends_with(':') && firstWord.find('/') != std::string_view::npos;
}

}  // namespace

Content::Content(Path folder, Path cacheFolder, std::vector<Source> sources)
    : m_folder(std::move(folder)),
      m_cacheFolder(std::move(cacheFolder)),
      m_sources(std::move(sources)) {}

std::vector<const Source*> Content::SourcesUnder(std::string_view prefix) const {
  std::vector<const Source*> found;
  for (const Source& source : m_sources) {
    if (source.path.starts_with(prefix)) found.push_back(&source);
  }
  return found;
}

void Content::Add(std::string path, std::string kind, std::string bytes) {
  // Has ignores the kind, so a second asset at a path is refused even if its kind differs.
  if (Has(path)) throw ContentError(fmt::format("there are two assets \"{}\"", path));
  // The key is built from copies, which leaves both strings whole for the moves below.
  PackedAsset& asset = m_assets[{path, kind}];
  asset = {std::move(path), std::move(kind), std::move(bytes)};
}

const PackedAsset* Content::Find(std::string_view path, std::string_view kind) const {
  const auto found = m_assets.find({std::string(path), std::string(kind)});
  return found == m_assets.end() ? nullptr : &found->second;
}

const PackedAsset* Content::Find(std::string_view path) const {
  // An empty kind sorts before all others, so this lands on the first asset at the path, or on a
  // later path if there is none; hence the comparison below.
  const auto found = m_assets.lower_bound({std::string(path), ""});
  return found != m_assets.end() && found->second.path == path ? &found->second : nullptr;
}

void Content::AddDependency(const std::string& path, const std::string& needed) {
  m_dependencies[path].insert(needed);
}

std::string Content::Cached(std::string_view key, const std::function<std::string()>& make) const {
  const Path file = m_cacheFolder / ToHex(Sha1(key));
  if (std::optional<std::string> kept = TryReadFile(file)) return std::move(*kept);
  // If this throws, nothing is written, and the next run tries again.
  std::string made = make();
  WriteFile(file, made);
  return made;
}

void Content::Report(std::string problem) {
  // A fault in a shared widget surfaces once per user.
  if (std::ranges::count(m_problems, problem) == 0) m_problems.push_back(std::move(problem));
}

bool Content::Attempt(std::string_view file, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Report(NamesAPlace(error.what()) ? error.what() : fmt::format("{}: {}", file, error.what()));
    return false;
  }
}

}  // namespace varnex::pack
