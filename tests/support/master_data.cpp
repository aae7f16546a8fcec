/*
 * Fills the master data tables for tests. LoadMasterData spawns the object that holds them and
 * loads it at once; the other functions then change single rows, texts, scripts or the server
 * clock on top of that.
 */
#include "support/master_data.h"

#include "assets/local_content.h"
#include "engine/base/data_node.h"
#include "masterdata/records/rows/story_rows.h"
#include "masterdata/story/story_script.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "support/engine/text_assets.h"

namespace varnex {

MasterDataTables& LoadMasterData() {
  // Mounted content is kept, so a second call in one process only makes the tables anew.
  if (!LocalContent::IsEverythingMounted()) LocalContent::MountEverything();
  MasterDataTables& tables =
      *Spawn("{name: MasterData, components: [MasterDataTables]}").GetComponent<MasterDataTables>();
  tables.LoadImmediately();
  return tables;
}

void SetTunable(std::string_view key, const std::array<float, 6>& params) {
  AddRows<AcMasterDataAll>(fmt::format("name,param1,param2,param3,param4,param5,param6\n{},{}", key,
                                       fmt::join(params, ",")));
}

void AddText(TextKey key, std::string_view text) {
  // The whole group is written back, so its other texts are carried over, and the old row goes
  // first to keep the key unique.
  std::vector<TextRow> texts = AcMasterDataText::GetRecordList(key.group);
  std::erase_if(texts, [key](const TextRow& row) { return row.key == key.id; });
  texts.push_back({key.id, std::string(text)});
  AcMasterDataText::Instance()->SetTexts(key.group, texts);
}

void AddStoryScript(int variation, std::string_view csv) {
  AcMasterDataLoveVarnexScript script;
  for (const StoryLineRow& line : RowsFromCsv<StoryLineRow>(csv)) {
    // A bad line throws before any asset is added.
    if (!script.Add(line)) throw ContentError("no command of a script");
  }
  AddTextAsset(
      fmt::format("{}{:02}.{}", StoryLineRow::Table().AssetName(), variation, kListAssetKind),
      script.ToAsset());
}

void SetServerNow(DateTime now) {
  using Network::WebSocket::ServerDateTime;
  // Taking the zone's offset off the reading gives the UTC instant.
  ServerDateTime::SetServerUnixTime(static_cast<int>((now - ServerDateTime::Jst).UnixSeconds()));
}

}  // namespace varnex
