#include "masterdata/story/story_table.h"

#include "engine/base/format.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/table/list_asset.h"

namespace varnex {
namespace {

// Each command keeps only the columns that it reads, so the cases look alike but copy different
// fields into different records.
Ptr<AcMasterDataLoveVarnexRecord> MakeCommand(const StoryLineRow& line) {
  switch (line.command) {
    case MASTER_LOVEVARNEX_ID::CMD_MSG: {
      auto command = MakePtr<AcMasterDataLoveVarnexMessageRecord>();
      command->target = line.target;
      command->nameId = line.nameId;
      command->textId = line.textId;
      command->speedRate = line.speedRate;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_SETHERO: {
      auto command = MakePtr<AcMasterDataLoveVarnexSetHeroRecord>();
      command->target = line.target;
      command->sprName = line.sprName;
      command->outAnimName = line.outAnimName;
      command->inAnimName = line.inAnimName;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_PLAYHERO: {
      auto command = MakePtr<AcMasterDataLoveVarnexPlayHeroRecord>();
      command->target = line.target;
      command->animName = line.animName;
      command->tweenName = line.tweenName;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_SETBG: {
      auto command = MakePtr<AcMasterDataLoveVarnexSetBGRecord>();
      command->sprName = line.sprName;
      command->fadeType = line.fadeType;
      command->fadeSpeedRate = line.fadeSpeedRate;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_FADE: {
      auto command = MakePtr<AcMasterDataLoveVarnexFadeRecord>();
      command->type = line.type;
      command->speedRate = line.speedRate;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_WAIT: {
      auto command = MakePtr<AcMasterDataLoveVarnexWaitRecord>();
      command->type = line.type;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_GAME: {
      auto command = MakePtr<AcMasterDataLoveVarnexGameRecord>();
      command->speedRate = line.speedRate;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_GAMEOVER: return MakePtr<AcMasterDataLoveVarnexGameOverRecord>();
    case MASTER_LOVEVARNEX_ID::CMD_CHOOSE: {
      auto command = MakePtr<AcMasterDataLoveVarnexChooseRecord>();
      command->text1 = line.text1;
      command->text2 = line.text2;
      command->label1 = line.label1;
      command->label2 = line.label2;
      return command;
    }
    case MASTER_LOVEVARNEX_ID::CMD_LABEL: {
      auto command = MakePtr<AcMasterDataLoveVarnexLabelRecord>();
      command->label = line.label;
      return command;
    }
    default: return MakePtr<AcMasterDataLoveVarnexRecord>();
  }
}

}  // namespace

void AcMasterDataLoveVarnex::RequestLoad(int variationId) {
  if (!IsValid()) return;
  AcMasterDataLoveVarnex& table = *Instance();
  const bool hasFailed = table.LoadState() == EMasterDataLoadState::ERROR;
  if (variationId == table.m_currentLoadedVariationId && !hasFailed) return;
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
  for (const auto& command : Instance()->m_labelRecordList) {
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

void AcMasterDataLoveVarnex::_clear() {
  m_recordList.clear();
  m_labelRecordList.clear();
  MasterTable::_clear();
}

bool AcMasterDataLoveVarnex::_onDataLoaded(std::string_view listAsset) {
  RecordList<AcMasterDataLoveVarnexRecord> script;
  for (const StoryLineRow& line : RowsFromListAsset<StoryLineRow>(listAsset)) {
    const auto command = MakeCommand(line);
    command->index = line.index;
    command->command = line.command;
    script.push_back(command);
    if (auto mark = command.As<AcMasterDataLoveVarnexLabelRecord>())
      m_labelRecordList.push_back(mark);
  }
  m_recordList = records::SortedBy(script, &AcMasterDataLoveVarnexRecord::index);
  return true;
}

}  // namespace varnex
