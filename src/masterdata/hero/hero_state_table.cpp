/*
 * Loads animation states per character and finds them by the hash of their name. RequestLoad()
 * starts StateLoad() once per character; the asset then passes through TakeStates() and
 * _onDataLoaded() to SetStates(), which stores the list. GetById() searches the stored lists.
 */
#include "masterdata/hero/hero_state_table.h"

#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/table/list_asset.h"

namespace varnex {

// The unsigned checksum is cast to int, so a hash can be negative.
int AcMasterDataHeroStateRecord::Hash() const { return static_cast<int>(Crc32(state)); }

void AcMasterDataHeroStateList::Add(const AcMasterDataHeroStateRecord& record) {
  // emplace keeps the first state when two have the same hash.
  m_byHash.emplace(record.Hash(), MakePtr<AcMasterDataHeroStateRecord>(record));
}

Ptr<const AcMasterDataHeroStateRecord> AcMasterDataHeroStateList::GetByHash(int hash) const {
  const auto found = m_byHash.find(hash);
  return found == m_byHash.end() ? nullptr : found->second;
}

void AcMasterDataHeroState::RequestLoad(int charaId) {
  // The insertion doubles as the check for an earlier request, so repeated calls start no second
  // load.
  if (IsValid() && Instance()->m_requested.insert(charaId).second)
    Instance()->StartRoutine(Instance()->StateLoad(charaId));
}

Ptr<const AcMasterDataHeroStateList> AcMasterDataHeroState::GetStateDic(int charaId) {
  if (!IsValid()) return nullptr;
  const auto& lists = Instance()->m_recordDic;
  const auto found = lists.find(charaId);
  return found == lists.end() ? nullptr : found->second;
}

Ptr<const AcMasterDataHeroStateRecord> AcMasterDataHeroState::GetById(int charaId, int hash) {
  // The hero's own state takes precedence over the common one.
  for (const int owner : {charaId, COMMON_ID}) {
    const auto list = GetStateDic(owner);
    if (auto state = list ? list->GetByHash(hash) : nullptr) return state;
  }
  return nullptr;
}

std::string AcMasterDataHeroState::MasterDataName() const {
  return HeroStateRow::Table().AssetName();
}

std::string AcMasterDataHeroState::AssetName(int charaId) const {
  // The id is padded to four digits: 7 becomes "0007".
  return MasterDataName() + Format("{0:0000}", charaId);
}

void AcMasterDataHeroState::LoadImmediately() {
  const auto load = [this](int charaId) {
    TakeStates(charaId, AssetLibrary::FindAny(AssetName(charaId)));
  };
  load(COMMON_ID);
  // The hero table must be filled first, as its rows decide which lists are loaded.
  for (const auto& hero : AcMasterDataHero::GetAllRecords()) load(hero->id);
}

void AcMasterDataHeroState::SetStates(int charaId,
                                      const std::vector<AcMasterDataHeroStateRecord>& states) {
  const auto list = MakePtr<AcMasterDataHeroStateList>();
  for (const AcMasterDataHeroStateRecord& state : states) list->Add(state);
  // The list is replaced as a whole, so one handed out earlier does not change.
  m_recordDic[charaId] = list;
  m_requested.insert(charaId);
}

void AcMasterDataHeroState::_onStart() { RequestLoad(COMMON_ID); }

Routine AcMasterDataHeroState::StateLoad(int charaId) {
  m_recordDic.erase(charaId);
  // The load state and m_arrivingCharaId are shared by all characters, so a load waits until the
  // table is free.
  co_await Until([this] { return !IsBusy(); });
  m_masterDataLoadState = EMasterDataLoadState::LOADING;
  Own(LoadListAsset(AssetName(charaId),
                    [this, charaId](const Ptr<Asset>& asset) { TakeStates(charaId, asset); }));
}

void AcMasterDataHeroState::TakeStates(int charaId, const Ptr<Asset>& asset) {
  // Must be set before TakeAsset(), because _onDataLoaded() receives the data without the
  // character.
  m_arrivingCharaId = charaId;
  TakeAsset(asset);
  if (IsReady()) return;
  SetStates(charaId, {});
  // SetStates() marks the character as requested, so the mark has to be removed after it for a
  // retry to be possible.
  m_requested.erase(charaId);
  m_masterDataLoadState = EMasterDataLoadState::COMPLETE;
}

bool AcMasterDataHeroState::_onDataLoaded(std::string_view listAsset) {
  SetStates(m_arrivingCharaId, RowsFromListAsset<AcMasterDataHeroStateRecord>(listAsset));
  return true;
}

}  // namespace varnex
