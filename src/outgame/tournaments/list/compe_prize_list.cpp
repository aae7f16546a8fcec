/*
 * Turns prize records into list rows, lets the organiser tick them and step through their rewards,
 * and adds up the result. The list and its row components work on the same CompePrizeItem objects:
 * a tick or a step writes into the item, refreshes the row's buttons and then calls OnChangePrize.
 * GetCost and GetCompeRewardList read those items back, so there is no second copy of the choice
 * to keep in step. The table of kinds fixes the group order and also serves the winners view.
 */
#include "outgame/tournaments/list/compe_prize_list.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

constexpr int kRewardSlots = 10;
using Type = CompePrizeItem::ECompePrizeItemType;

// Empty slots are left out but Index keeps the slot number, so a place in the result is not a
// slot. With rewards in slots 0 and 2 only, the result has places 0 and 1 with Index 0 and 2.
std::vector<CompePrizeItemRewardInfo> RewardsOf(const AcMasterDataCompeRewardRecord& record) {
  std::vector<CompePrizeItemRewardInfo> rewards;
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    const int rewardId = record.GetRewardIdByIndex(slot);
    if (rewardId >= 1) rewards.push_back({slot, rewardId, record.GetCostByIndex(slot)});
  }
  return rewards;
}

// The place of the chosen reward among the prize's rewards; -1 for none.
int ChosenPlace(const CompePrizeItem& item) {
  if (!item.SelectedReward) return -1;
  for (size_t place = 0; place < item.RewardInfoList.size(); ++place) {
    // Compares slots rather than reward ids, so the same reward offered in two slots still gives
    // two distinct places.
    if (item.RewardInfoList[place].Index == item.SelectedReward->Index) {
      return static_cast<int>(place);
    }
  }
  return -1;
}

}  // namespace

// The winners view compares the IsOfKind pointers with the record's predicates to tell the kinds
// apart, so each entry needs its own predicate.
const CompePrizeKind kCompePrizeKinds[5] = {
    {&AcMasterDataCompeRewardRecord::IsBasicPrize, &AcMasterDataCompeReward::GetBasicRecordList,
     TEXT_ID_MAIN("TX_COMPE_PRIZE_BASIC")},
    {&AcMasterDataCompeRewardRecord::IsTopPrize, &AcMasterDataCompeReward::GetTopRecordList,
     TEXT_ID_MAIN("TX_COMPE_PRIZE_TOP")},
    {&AcMasterDataCompeRewardRecord::IsRoleTopPrize, &AcMasterDataCompeReward::GetRoleTopRecordList,
     TEXT_ID_MAIN("TX_COMPE_PRIZE_ROLE_TOP")},
    {&AcMasterDataCompeRewardRecord::IsPersonalPrize,
     &AcMasterDataCompeReward::GetPersonalRecordList, TEXT_ID_MAIN("TX_COMPE_PRIZE_PERSONAL")},
    {&AcMasterDataCompeRewardRecord::IsSpecialPrize, &AcMasterDataCompeReward::GetSpecialRecordList,
     TEXT_ID_MAIN("TX_COMPE_PRIZE_SPECIAL")},
};

CompePrizeItem::CompePrizeItem() = default;

CompePrizeItem::CompePrizeItem(std::string aTitle, bool aIsLock)
    : Type(Type::Title), Title(std::move(aTitle)), IsLock(aIsLock) {}

CompePrizeItem::CompePrizeItem(bool aEditable, bool aIsChangebleCheck, bool aIsCheck, int aPrizeId,
                               int aSelectedRewardIndex, std::function<void()> aOnChangePrize)
    : Type(Type::Reward),
      Editable(aEditable),
      IsChangeableCheck(aIsChangebleCheck),
      IsCheck(aIsCheck),
      CompeRewardRecord(AcMasterDataCompeReward::GetRecordById(aPrizeId)),
      OnChangePrize(std::move(aOnChangePrize)) {
  // A prize that the table lacks keeps an empty name and no reward, so it costs 0 and is left out
  // of GetCompeRewardList.
  if (!CompeRewardRecord) return;
  PrizeName = CompeRewardRecord->Name();
  RewardInfoList = RewardsOf(*CompeRewardRecord);
  for (const CompePrizeItemRewardInfo& reward : RewardInfoList) {
    if (reward.Index == aSelectedRewardIndex) SelectedReward = reward;
  }
  // A slot that the prize does not fill falls back to the first reward: asking for slot 4 when
  // only 0 and 2 are filled selects slot 0.
  if (!SelectedReward && !RewardInfoList.empty()) SelectedReward = RewardInfoList.front();
}

// Only the reward id matters here. Index and cost are fillers, and since IsCheck stays false the
// row adds nothing to GetCost or GetCompeRewardList.
CompePrizeItem::CompePrizeItem(int aPrizeId, int aRewardId)
    : Type(Type::Reward),
      CompeRewardRecord(AcMasterDataCompeReward::GetRecordById(aPrizeId)),
      SelectedReward(CompePrizeItemRewardInfo{0, aRewardId, 0}) {
  if (CompeRewardRecord) PrizeName = CompeRewardRecord->Name();
}

int CompePrizeItem::Cost() const { return IsCheck && SelectedReward ? SelectedReward->Cost : 0; }

void CompePrizeComponent::OnStart() {
  // The handlers look up Item when clicked, so one subscription serves whichever item the row
  // holds at that time.
  m_btnUp->Clicked().Subscribe(this, [this] { Step(1); });
  m_btnDown->Clicked().Subscribe(this, [this] { Step(-1); });
}

void CompePrizeComponent::SetData(const CompePrizeItemPtr& item) {
  // Both roots are hidden first, so a null item, or one of type RewardNoWinner, leaves the row
  // blank instead of showing the previous item.
  m_goRootTitle->SetActive(false);
  m_goRootPrize->SetActive(false);
  if (!item) return;
  if (item->Type == Type::Title) DrawTitle(*item);
  if (item->Type == Type::Reward) DrawPrize(*item);
}

void CompePrizeComponent::DrawTitle(const CompePrizeItem& item) {
  m_goRootTitle->SetActive(true);
  m_txtTitle->SetText(item.Title);
  m_goLock->SetActive(item.IsLock);
}

void CompePrizeComponent::DrawPrize(const CompePrizeItem& item) {
  m_goRootPrize->SetActive(true);
  // The subscription of the previous draw is dropped before the toggle is touched, and a new one
  // is made once the row is filled. Setting up a row must not count as a choice by the player.
  m_checkChanged = {};
  m_txtPrizeName->SetText(item.PrizeName);
  for (UiComponent* control :
       {static_cast<UiComponent*>(m_tglCheck.Get()), static_cast<UiComponent*>(m_btnUp.Get()),
        static_cast<UiComponent*>(m_btnDown.Get())}) {
    control->Object().SetActive(item.Editable);
  }
  m_tglCheck->SetIsOnSilently(item.IsCheck);
  m_tglCheck->SetInteractable(item.IsChangeableCheck);
  m_tglCheckMask->SetActive(!item.IsChangeableCheck);
  m_rewardIcon->SetActive(item.SelectedReward.has_value());
  m_rewardText->SetActive(item.SelectedReward.has_value());
  if (item.SelectedReward) m_reward->SetDataNum(item.SelectedReward->RewardId);
  UpdateButtons(item);
  m_checkChanged =
      m_tglCheck->ValueChanged().Subscribe([this](bool isOn) { OnCheckChanged(isOn); });
}

void CompePrizeComponent::UpdateButtons(const CompePrizeItem& item) {
  // A read-only row stops here and keeps its reward visible though its IsCheck is false. An
  // editable row shows the reward only while ticked.
  if (!item.Editable) return;
  const int place = ChosenPlace(item);
  const int last = static_cast<int>(item.RewardInfoList.size()) - 1;
  // With three rewards and the first chosen, only up works; at the second both work; at the third
  // only down does.
  const bool canStep = item.IsCheck && item.RewardInfoList.size() > 1 && place >= 0;
  m_btnUp->SetInteractable(canStep && place < last);
  m_btnDown->SetInteractable(canStep && place > 0);
  m_rewardIcon->SetActive(item.IsCheck && item.SelectedReward);
  m_rewardText->SetActive(item.IsCheck && item.SelectedReward);
}

void CompePrizeComponent::OnCheckChanged(bool isOn) {
  if (!Item) return;
  // The item changes before OnChangePrize runs, so a callback that asks for the cost gets the new
  // one.
  Item->IsCheck = isOn;
  Util::HomeUtilBase::PlaySeStatic(isOn ? Util::SoundSeMain::SE_UI_SYSEM_ON00
                                        : Util::SoundSeMain::SE_UI_SYSEM_OFF00);
  UpdateButtons(*Item);
  if (Item->OnChangePrize) Item->OnChangePrize();
}

void CompePrizeComponent::Step(int direction) {
  if (!Item) return;
  const int place = ChosenPlace(*Item) + direction;
  // The first test is needed by itself: with nothing chosen, -1 plus a step of 1 gives 0, which
  // would pass the range check. Steps stop at both ends and do not wrap round.
  if (ChosenPlace(*Item) < 0 || place < 0 ||
      place >= static_cast<int>(Item->RewardInfoList.size())) {
    return;
  }
  Item->SelectedReward = Item->RewardInfoList[place];
  m_reward->SetDataNum(Item->SelectedReward->RewardId);
  UpdateButtons(*Item);
  if (Item->OnChangePrize) Item->OnChangePrize();
}

void CompePrizeComponent::Describe(Schema<CompePrizeComponent>& schema) {
  schema.VARNEX_FIELD(m_goRootTitle).Required();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_goLock).Required();
  schema.VARNEX_FIELD(m_goRootPrize).Required();
  schema.VARNEX_FIELD(m_tglCheck).Required();
  schema.VARNEX_FIELD(m_tglCheckMask).Required();
  schema.VARNEX_FIELD(m_txtPrizeName).Required();
  schema.VARNEX_FIELD(m_btnUp).Required();
  schema.VARNEX_FIELD(m_btnDown).Required();
  schema.VARNEX_FIELD(m_reward).Required();
  schema.VARNEX_FIELD(m_rewardIcon).Required();
  schema.VARNEX_FIELD(m_rewardText).Required();
}
VARNEX_COMPONENT(CompePrizeComponent);

void CompePrizeList::SetData(const std::vector<CompePrizeItemPtr>& items) {
  DataSource().BeginUpdate();
  DataSource().Clear();
  DataSource().AddRange(items);
  DataSource().EndUpdate();
}

int CompePrizeList::GetCost() const {
  int cost = 0;
  // DataSource is reached through a const_cast because this method is const; the loop only reads.
  // Titles and unticked prizes add 0.
  for (const CompePrizeItemPtr& item : const_cast<CompePrizeList*>(this)->DataSource()) {
    if (item) cost += item->Cost();
  }
  return cost;
}

std::vector<Ptr<common::CompetitionReward>> CompePrizeList::GetCompeRewardList() const {
  std::vector<Ptr<common::CompetitionReward>> rewards;
  for (const CompePrizeItemPtr& item : const_cast<CompePrizeList*>(this)->DataSource()) {
    // A prize that the table lacks, or that has no reward, cannot be given.
    if (!item || !item->IsCheck || !item->CompeRewardRecord || !item->SelectedReward) continue;
    // The slot goes to the server, not the reward id. The winners view turns it back into an id
    // with GetRewardIdByIndex, which is why Index must stay the table's slot.
    rewards.push_back(MakePtr<common::CompetitionReward>(common::CompetitionReward{
        .id = item->CompeRewardRecord->id, .rewardIndex = item->SelectedReward->Index}));
  }
  return rewards;
}

float CompePrizeList::HeightOf(CompePrizeItemPtr& item, int index) {
  // The measured height is also kept in the item.
  item->Height = MeasureRow(index);
  return item->Height;
}
VARNEX_COMPONENT(CompePrizeList);

}  // namespace varnex::Main::Competition
