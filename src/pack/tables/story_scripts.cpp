/*
 * Turns the rows of one story script into an asset. A row is first tested for columns that its
 * command does not read, then offered to the lists; one that fails either test is reported with
 * its place and its command as typed, and the rest go on.
 */
#include <fmt/format.h>

#include "engine/base/strings.h"
#include "masterdata/records/rows/story_rows.h"
#include "masterdata/story/story_script.h"
#include "pack/tables/table_sources.h"

namespace varnex {

namespace pack {

std::string PackStoryScript(const MergedTable& script, Content& content) {
  AcMasterDataLoveVarnexScript lists;
  const Column& command = *StoryLineRow::Table().FindColumn("command");
  for (const MergedTable::Row& row : script.rows) {
    const auto& line = *static_cast<const StoryLineRow*>(row.fields.get());
    // Asked before Add, so that a line with a stray column never reaches the lists and gets one
    // report, not two.
    const std::vector<std::string> unread = AcMasterDataLoveVarnexScript::UnreadColumns(line);
    if (!unread.empty()) {
      content.Report(fmt::format("{}: command {} reads no {}", row.Place(), row.Written(command),
                                 Join(unread, ", ")));
    } else if (!lists.Add(line)) {
      content.Report(fmt::format("{}: command {} is no command of a script", row.Place(),
                                 row.Written(command)));
    }
  }
  return lists.ToAsset();
}

}  // namespace pack

}  // namespace varnex
