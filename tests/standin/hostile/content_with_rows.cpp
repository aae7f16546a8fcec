/*
 * Rebuilds one archive with the rows given to Set and links the rest of the packed content beside
 * it, so Set must come before Folder: later rows reach the disk only when Folder runs again.
 */
#include "standin/hostile/content_with_rows.h"

#include <filesystem>

#include "engine/base/archive.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"

namespace varnex::standin::hostile {

Path ContentWithRows::Folder() {
  const Path packed = Paths::PackedContent();
  const Archive everything = Archive::FromFile(packed / PackedContent::kEverything);
  std::vector<Archive::Entry> entries;
  for (const Archive::Entry& entry : everything.Entries()) {
    // Leaving out the replaced entries here keeps each name from appearing twice once the assets
    // are appended.
    if (!m_assets.contains(std::string(entry.name))) entries.push_back(entry);
  }
  for (const auto& [name, bytes] : m_assets) entries.push_back({name, bytes});
  WriteFile(m_folder / PackedContent::kEverything, Archive::Write(std::move(entries)));
  // What the content server serves and the built-in assets stay the build's own.
  for (const auto& item : std::filesystem::directory_iterator(packed)) {
    const Path name = item.path().filename();
    // Names already present are skipped because create_symlink throws on an existing path, as a
    // second call would meet.
    if (name != PackedContent::kEverything && !std::filesystem::exists(m_folder / name)) {
      std::filesystem::create_symlink(item.path(), m_folder / name);
    }
  }
  return m_folder.Location();
}

}  // namespace varnex::standin::hostile
