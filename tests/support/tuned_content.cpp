/*
 * Builds a folder that looks like the packed content but holds its own main archive. The tunables
 * are read out of that archive, merged with the given rows by name and written back; links stand
 * for the remaining items.
 */
#include "support/tuned_content.h"

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/base/archive.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "masterdata/records/table_io.h"

namespace varnex {

TunedContent::TunedContent(const std::vector<TunableRow>& rows) {
  const Path packed = Paths::PackedContent();
  const Archive everything = Archive::FromFile(packed / PackedContent::kEverything);
  const std::string name = fmt::format("{}.{}", TunableRow::Table().AssetName(), kListAssetKind);
  const Archive::Entry* tunables = everything.Find(name);
  if (!tunables) throw IoError("the packed content holds no " + name);
  std::vector<TunableRow> tuned = RowsFromListAsset<TunableRow>(tunables->bytes);
  for (const TunableRow& row : rows) {
    // Searched anew for each row, appended ones included, so of two given rows with one name the
    // later wins.
    const auto same = std::ranges::find(tuned, row.name, &TunableRow::name);
    if (same == tuned.end()) {
      tuned.push_back(row);
    } else {
      *same = row;
    }
  }
  // These point into `tuned`, which must not grow or move until the asset is written.
  std::vector<const void*> pointers;
  for (const TunableRow& row : tuned) pointers.push_back(&row);
  const std::string bytes = WriteListAsset(TunableRow::Table(), pointers);
  std::vector<Archive::Entry> entries = everything.Entries();
  for (Archive::Entry& entry : entries) {
    if (entry.name == name) entry.bytes = bytes;
  }
  WriteFile(m_folder / PackedContent::kEverything, Archive::Write(entries));
  // The rest is this build's, as it is.
  for (const auto& item : std::filesystem::directory_iterator(packed)) {
    const Path target = m_folder / item.path().filename();
    // The archive written above already exists here and is skipped, so it must be written before
    // this loop.
    if (!std::filesystem::exists(target)) std::filesystem::create_symlink(item.path(), target);
  }
}

}  // namespace varnex
