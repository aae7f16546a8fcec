#include "engine/ui/text/text.h"
#include "masterdata/records/rows/story_rows.h"
#include "masterdata/text/system_text_master.h"
#include "pack/registry.h"
#include "pack/tables/table_sources.h"

namespace varnex {

namespace pack {
namespace {

void AddListAsset(Content& content, std::string path, const MergedTable& table) {
  if (table.schema == &StoryLineRow::Table()) {
    content.Add(std::move(path), std::string(kListAssetKind), PackStoryScript(table, content));
    return;
  }
  std::vector<const void*> rows;
  for (const MergedTable::Row& row : table.rows) rows.push_back(row.fields.get());
  content.Add(std::move(path), std::string(kListAssetKind), WriteListAsset(*table.schema, rows));
}

// Lets the check of the layouts refuse a text key that neither a group nor the system has.
void TeachLayoutsTheKeys(const TableSources& sources) {
  std::set<TextId> ids;
  for (const auto& [group, table] : sources.texts) {
    for (const MergedTable::Row& row : table.rows)
      ids.insert(static_cast<const TextRow*>(row.fields.get())->key);
  }
  TextKeys::SetResolver([ids = std::move(ids)](std::string_view key) {
    return ids.contains(TextHash(key)) ? std::string(key) : SystemTextMaster::FindText(key);
  });
}

void MergeTables(Content& content) {
  const size_t earlierProblems = content.Problems().size();
  TableSources sources(content);
  WriteRankLadder(sources, content);
  // A file that could not be read would make all that refers to its rows look wrong too.
  if (content.Problems().size() == earlierProblems) CheckTables(sources, content);
  TeachLayoutsTheKeys(sources);
  for (const auto& [name, table] : sources.tables) {
    const std::string number = name.substr(table.schema->name.size());
    AddListAsset(content, table.schema->AssetName() + number, table);
  }
  for (const auto& [group, table] : sources.texts)
    AddListAsset(content, TextAssetName(group, kBuildLanguagePostfix), table);
}

const bool kRegistered = RegisterStep({"tables", Stage::Merge, MergeTables, {"tables/", "texts/"}});

}  // namespace
}  // namespace pack

}  // namespace varnex
