/*
 * Holds the texts of each group with an index by id, and fills the groups one at a time. A request
 * marks its group busy and queues it; StartNextGroup begins a load, TakeGroup receives the asset,
 * _onDataLoaded hands the rows to SetTexts, and TakeGroup then starts the next group. A JSON parse
 * takes the same single turn through m_isGroupUnderWay, so loads queue up behind it. The static
 * lookups go through FindGroup and give an empty or default answer, or a notice, when the table or
 * group is not there.
 */
#include "masterdata/text/text_table.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "masterdata/table/list_asset.h"
#include "masterdata/text/ac_language_define.h"

namespace varnex {
namespace {

// The postfix is read on every call, so a queued group gets the name that is valid when its load
// begins, not when it was requested.
std::string AssetName(TEXT_GROUP_INDEX group) {
  return TextAssetName(group, AcLanguageDefine::Postfix());
}

TEXT_GROUP_INDEX GroupAt(int index) { return static_cast<TEXT_GROUP_INDEX>(index); }

}  // namespace

// Collects parsed rows apart from the group, so that a parse that fails halfway leaves the group's
// own texts untouched.
struct AcMasterDataText::TextDraft final : Draft {
  const TableSchema& Columns() const override { return TextRow::Table(); }
  // The pointer is good only until the next NewRow, because a growing vector moves its rows.
  void* NewRow() override { return &texts.emplace_back(); }
  void KeepRow() override { texts.back().text = ReplaceAll(texts.back().text, "\r", "\n"); }

  std::vector<TextRow> texts;
};

// Null without an instance or for an index outside the array. The cast to size_t turns a negative
// value into a huge one, so the single comparison covers both ends.
AcMasterDataText::Group* AcMasterDataText::FindGroup(TEXT_GROUP_INDEX group) {
  const auto index = static_cast<size_t>(group);
  return IsValid() && index < kTextGroupCount ? &Instance()->m_groups.at(index) : nullptr;
}

// A group outside the array gives an empty string, so only a real group that is not loaded is
// named in the notice.
std::string AcMasterDataText::Notice(TEXT_GROUP_INDEX group) {
  if (!IsValid()) return "AcTextMaster is not created.";
  return FindGroup(group) ? "Text is not loaded.[ " + EnumName(group) + " ]" : "";
}

bool AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX group) {
  const Group* found = FindGroup(group);
  return found && found->isLoaded;
}

std::string AcMasterDataText::GetText(TEXT_GROUP_INDEX group, TextId id) {
  if (!IsTextReady(group)) return Notice(group);
  const Group& loaded = *FindGroup(group);
  const auto found = loaded.indexById.find(id);
  return found == loaded.indexById.end() ? "" : loaded.texts[found->second].text;
}

// Goes through the groups in index order and takes the first match. An unloaded group has an empty
// index and is passed over without a check of isLoaded.
std::optional<std::string> AcMasterDataText::FindText(TextId id) {
  if (!IsValid()) return std::nullopt;
  for (const Group& group : Instance()->m_groups) {
    const auto found = group.indexById.find(id);
    if (found != group.indexById.end()) return group.texts[found->second].text;
  }
  return std::nullopt;
}

std::string AcMasterDataText::GetTextByIndex(TEXT_GROUP_INDEX group, int index) {
  if (!IsTextReady(group)) return Notice(group);
  // The range is checked before at(), which would throw for a bad index.
  return index >= 0 && index < GetTextCount(group) ? FindGroup(group)->texts.at(index).text : "";
}

int AcMasterDataText::GetTextCount(TEXT_GROUP_INDEX group) {
  return IsTextReady(group) ? static_cast<int>(FindGroup(group)->texts.size()) : 0;
}

std::vector<std::string> AcMasterDataText::GetAllText(TEXT_GROUP_INDEX group) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetTextCount(group); ++i) texts.push_back(GetTextByIndex(group, i));
  return texts;
}

std::vector<TextRow> AcMasterDataText::GetRecordList(TEXT_GROUP_INDEX group) {
  return IsTextReady(group) ? FindGroup(group)->texts : std::vector<TextRow>();
}

bool AcMasterDataText::IsTextLoading(TEXT_GROUP_INDEX group) {
  const Group* found = FindGroup(group);
  return found && found->isBusy;
}

// isBusy covers waiting as well as loading, so repeated requests for one group queue it once.
void AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX group) {
  const Group* found = FindGroup(group);
  if (found && !found->isLoaded && !found->isBusy) Instance()->Load(group, false);
}

void AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX group) {
  Group* found = FindGroup(group);
  if (!found) return;
  found->isLoaded = false;
  found->texts.clear();
  found->indexById.clear();
}

// The reload flag keeps StartNextGroup from skipping these groups as already loaded. Their old
// texts stay readable until the new ones replace them, since isLoaded is not reset.
void AcMasterDataText::ReloadAll() {
  for (int i = 0; i < kTextGroupCount; ++i) {
    if (GroupAt(i) != TEXT_GROUP_INDEX::INFOMATION && IsTextReady(GroupAt(i)))
      Instance()->Load(GroupAt(i), true);
  }
}

// Defer puts the work off until someone subscribes. The instance is checked again after the wait,
// as it may have gone in the meantime.
Observable<Unit> AcMasterDataText::ParseTextFromJson(TEXT_GROUP_INDEX group, std::string json) {
  return Observe::Defer([group, json = std::move(json)] {
    if (!FindGroup(group)) return Observe::Return();
    // One group is read at a time: the parse waits for the load or parse under way.
    return Observe::When([] { return IsValid() && !Instance()->m_isGroupUnderWay; })
        .ContinueWith([group, json] {
          return IsValid() ? Instance()->ParseGroup(group, json) : Observe::Return();
        });
  });
}

Observable<Unit> AcMasterDataText::ParseGroup(TEXT_GROUP_INDEX group, const std::string& json) {
  Group& slot = m_groups.at(static_cast<size_t>(group));
  slot.load.Dispose();
  slot.isBusy = true;
  // Taken before the parse begins, so that a Load() called meanwhile only queues its group.
  m_isGroupUnderWay = true;
  m_masterDataLoadState = EMasterDataLoadState::LOADING;
  const auto draft = MakePtr<TextDraft>();
  // The callback holds the draft as well, which keeps the rows alive until the parse ends.
  return Parse(json, draft, [this, group, draft, &slot](bool isSuccess) {
    slot.isBusy = false;
    m_masterDataLoadState =
        isSuccess ? EMasterDataLoadState::COMPLETE : EMasterDataLoadState::ERROR;
    if (isSuccess) SetTexts(group, std::move(draft->texts));
    // Comes last, because it gives up the turn and may set the load state to LOADING for the next
    // group.
    StartNextGroup();
  });
}

void AcMasterDataText::SetTexts(TEXT_GROUP_INDEX group, std::vector<TextRow> texts) {
  Group& slot = m_groups.at(static_cast<size_t>(group));
  slot.isLoaded = true;
  slot.texts = std::move(texts);
  slot.indexById.clear();
  // emplace does not overwrite. Keys 7, 9, 7 give the index 7 to 0 and 9 to 1; the third text can
  // still be reached by its position.
  for (size_t i = 0; i < slot.texts.size(); ++i) slot.indexById.emplace(slot.texts[i].key, i);
}

std::string AcMasterDataText::MasterDataName() const { return AssetName(m_loadingTextGroupId); }

void AcMasterDataText::LoadImmediately() {
  for (int i = 0; i < kTextGroupCount; ++i)
    TakeGroup(GroupAt(i), AssetLibrary::FindAny(AssetName(GroupAt(i))));
}

void AcMasterDataText::Load(TEXT_GROUP_INDEX group, bool isReload) {
  // Set while the group merely waits, so that RequestLoad sees it as taken.
  m_groups.at(static_cast<size_t>(group)).isBusy = true;
  m_waitingGroups.push_back({group, isReload});
  if (!m_isGroupUnderWay) StartNextGroup();
}

void AcMasterDataText::StartNextGroup() {
  m_isGroupUnderWay = false;
  // A skipped group leaves the flag false and the loop tries the next one; a load that has begun
  // sets it and ends the loop.
  while (!m_isGroupUnderWay && !m_waitingGroups.empty()) {
    // Copied out, not referenced, because pop_front destroys the element.
    const auto [group, isReload] = m_waitingGroups.front();
    m_waitingGroups.pop_front();
    Group& slot = m_groups.at(static_cast<size_t>(group));
    // A group that became ready while it waited is not loaded twice.
    if (slot.isLoaded && !isReload) {
      slot.isBusy = false;
      continue;
    }
    slot.isBusy = true;
    m_isGroupUnderWay = true;
    m_masterDataLoadState = EMasterDataLoadState::LOADING;
    slot.load = LoadListAsset(AssetName(group),
                              [this, group](const Ptr<Asset>& asset) { TakeGroup(group, asset); });
  }
}

void AcMasterDataText::TakeGroup(TEXT_GROUP_INDEX group, const Ptr<Asset>& asset) {
  m_groups.at(static_cast<size_t>(group)).isBusy = false;
  // _onDataLoaded is given the data without its group and files the rows under this member, so it
  // has to be set before the asset is handed on.
  m_loadingTextGroupId = group;
  TakeAsset(asset);
  if (!IsReady()) LogWarning("The texts of {} could not be loaded.", EnumName(group));
  // A failed group holds no later one up.
  StartNextGroup();
}

bool AcMasterDataText::_onDataLoaded(std::string_view listAsset) {
  SetTexts(m_loadingTextGroupId, RowsFromListAsset<TextRow>(listAsset));
  return true;
}

void AcMasterDataText::_onStart() { m_manifestWatch = WhenManifestReloads(ReloadAll); }

void AcMasterDataText::_clear() {
  m_waitingGroups.clear();
  m_isGroupUnderWay = false;
  // Fresh groups drop the texts, the flags and the load subscriptions together.
  m_groups = {};
  MasterTable::_clear();
}

}  // namespace varnex
