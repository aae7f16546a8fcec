#pragma once

#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

#include "masterdata/records/text_id.h"
#include "masterdata/table/master_table.h"

namespace varnex {

using AcMasterDataTextRecord = TextRow;

// The player-facing texts, in groups that are loaded and released one by one.
//
//   AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_OK"))
//   AcMasterDataText::GetText(TEXT_GROUP_INDEX::CARD, card->text_name)
class AcMasterDataText final : public AcMasterDataBase<AcMasterDataText> {
 public:
  // Empty for an id that the group lacks; a notice if the group is not loaded.
  static std::string GetText(TEXT_GROUP_INDEX group, TextId id);
  static std::string GetText(TextKey key) { return GetText(key.group, key.id); }
  // Searches every loaded group, for layouts, which name no group.
  static std::optional<std::string> FindText(TextId id);

  static std::string GetTextByIndex(TEXT_GROUP_INDEX group, int index);
  static int GetTextCount(TEXT_GROUP_INDEX group);
  static std::vector<std::string> GetAllText(TEXT_GROUP_INDEX group);
  static std::vector<TextRow> GetRecordList(TEXT_GROUP_INDEX group);

  static bool IsTextReady(TEXT_GROUP_INDEX group);
  static bool IsTextLoading(TEXT_GROUP_INDEX group);
  // After a failure the group stays unloaded and can be requested again.
  static void RequestLoad(TEXT_GROUP_INDEX group);
  static void RequestRelease(TEXT_GROUP_INDEX group);
  // Replaces a group by a JSON array of "key" and "text". After an error the group is as it was.
  static Observable<Unit> ParseTextFromJson(TEXT_GROUP_INDEX group, std::string json);
  // Loads every loaded group again, but for the information texts, which come from the server.
  static void ReloadAll();

  std::string MasterDataName() const override;
  void LoadImmediately() override;
  // Makes a group ready with just these texts. Of two with one id the first wins.
  void SetTexts(TEXT_GROUP_INDEX group, std::vector<TextRow> texts);

 private:
  struct Group {
    bool isLoaded = false;
    bool isBusy = false;
    std::vector<TextRow> texts;
    std::unordered_map<TextId, size_t> indexById;
    Subscription load;
  };
  struct TextDraft;

  static Group* FindGroup(TEXT_GROUP_INDEX group);
  static std::string Notice(TEXT_GROUP_INDEX group);

  void _onStart() override;
  void _clear() override;
  bool _onDataLoaded(std::string_view listAsset) override;
  // Groups load one at a time, in the order they were asked for.
  void Load(TEXT_GROUP_INDEX group, bool isReload);
  void StartNextGroup();
  void TakeGroup(TEXT_GROUP_INDEX group, const Ptr<Asset>& asset);
  Observable<Unit> ParseGroup(TEXT_GROUP_INDEX group, const std::string& json);

  std::array<Group, kTextGroupCount> m_groups;
  TEXT_GROUP_INDEX m_loadingTextGroupId = TEXT_GROUP_INDEX::MAIN;
  std::deque<std::pair<TEXT_GROUP_INDEX, bool>> m_waitingGroups;
  bool m_isGroupUnderWay = false;
  Subscription m_manifestWatch;
};

}  // namespace varnex
