/*
 * Finds assets in an archive by the start of their entry names, and registers the decoder for
 * plain text.
 */
#include "engine/scene/archive_source.h"

namespace varnex {
namespace {

Ptr<Asset> DecodeText(const AssetFile& file) { return MakePtr<TextAsset>(file.bytes); }

const bool kRegistered = AssetLibrary::RegisterKind("text", DecodeText);

}  // namespace

std::optional<AssetFile> ArchiveSource::Read(std::string_view path) {
  // The dot keeps "ui/a" from matching "ui/ab.mat". For the entry "ui/a.mat" the rest, "mat",
  // becomes the kind.
  const std::span<const Archive::Entry> found = m_archive.StartingWith(fmt::format("{}.", path));
  if (found.empty()) return std::nullopt;
  return AssetFile{.path = std::string(path),
                   .kind = std::string(found.front().name.substr(path.size() + 1)),
                   .bytes = std::string(found.front().bytes)};
}

std::vector<std::string> ArchiveSource::PathsUnder(std::string_view folder) const {
  std::vector<std::string> paths;
  // Joining with an empty part adds the closing slash, so "ui" does not take in "uikit/a.mat".
  const std::string prefix = (Path(folder) / "").string();
  for (const Archive::Entry& entry : m_archive.StartingWith(prefix)) {
    paths.emplace_back(entry.name.substr(0, entry.name.rfind('.')));
  }
  return paths;
}

}  // namespace varnex
