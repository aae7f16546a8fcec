/*
 * Holds one variation of the script at a time, both as lists by kind and as one sequence ordered
 * by index. RequestLoad chooses the variation, the base class fetches the asset named after it,
 * and _onDataLoaded fills both forms, which share their records.
 */
#include "masterdata/story/story_table.h"

#include "engine/base/format.h"

namespace varnex {

void AcMasterDataLoveVarnex::RequestLoad(int variationId) {
  if (!IsValid()) return;
  AcMasterDataLoveVarnex& table = *Instance();
  const bool hasFailed = table.LoadState() == EMasterDataLoadState::ERROR;
  if (variationId == table.m_currentLoadedVariationId && !hasFailed) return;
  // Clearing comes first because StartLoadAsync does nothing while the table is busy or ready. The
  // id must be set before that call too, since MasterDataName builds the asset's name from it.
  table._clear();
  table.m_currentLoadedVariationId = variationId;
  table.StartLoadAsync();
}

int AcMasterDataLoveVarnex::CurrentVariationId() {
  return IsLoaded() ? Instance()->m_currentLoadedVariationId : 0;
}

int AcMasterDataLoveVarnex::Count() {
  return IsLoaded() ? static_cast<int>(Instance()->m_recordList.size()) : 0;
}

Ptr<const AcMasterDataLoveVarnexRecord> AcMasterDataLoveVarnex::GetByIndex(int position) {
  return IsLoaded() ? records::At(Instance()->m_recordList, position) : nullptr;
}

int AcMasterDataLoveVarnex::GetLabelCommandIndex(int label) {
  if (!IsLoaded()) return -1;
  for (const auto& command : Instance()->m_masterData.label.recordList) {
    if (command->label == label) return command->index;
  }
  return -1;
}

std::string AcMasterDataLoveVarnex::MasterDataName() const {
  return StoryLineRow::Table().AssetName() + Format("{0:00}", m_currentLoadedVariationId);
}

void AcMasterDataLoveVarnex::Clear() {
  _clear();
  m_currentLoadedVariationId = 0;
}

// Keeps the variation id, so that a reload through the base class asks for the same script; Clear
// resets it as well.
void AcMasterDataLoveVarnex::_clear() {
  m_recordList.clear();
  m_masterData = {};
  MasterTable::_clear();
}

bool AcMasterDataLoveVarnex::_onDataLoaded(std::string_view listAsset) {
  // FromAsset throws before anything is assigned, and TakeAsset turns a ContentError into a failed
  // load.
  m_masterData = AcMasterDataLoveVarnexScript::FromAsset(listAsset);
  m_recordList = m_masterData.Merged();
  return true;
}

}  // namespace varnex
