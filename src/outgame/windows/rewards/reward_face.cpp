/*
 * Draws single rewards and the choice among three, for the reward windows. LoadRewardData has to
 * finish before real rewards are set, because the faces look up their records directly and do not
 * wait for a table. RewardChoice keeps the ids of its day next to the toggles, so that a slot
 * number, a toggle and a reward id can be turned into one another. It also needs the
 * AcMasterDataRewardLoginStraight table, which its windows load in addition to LoadRewardData.
 */
#include "outgame/windows/rewards/reward_face.h"

#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/login_reward_tables.h"
#include "masterdata/reward/reward_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/windows/window_support.h"

namespace varnex::Main::Windows {
namespace {

// Empty for a reward that is unknown, is not a card, or names a card without a record.
std::string RarityImageOf(const Ptr<const AcMasterDataRewardRecord>& reward) {
  if (!reward || reward->type != MASTER_REWARD_ID::TYPE_CARD) return {};
  const auto card = AcMasterDataCard::GetRecordById(reward->card_id);
  return card ? card->ImageRarity() : std::string();
}

}  // namespace

Observable<> LoadRewardData() {
  using CacheData::ObservableMasterData;
  using enum TEXT_GROUP_INDEX;
  std::vector loads{
      ObservableMasterData::Load<AcMasterDataReward, AcMasterDataCard, AcMasterDataHero,
                                 AcMasterDataExItemIcon, AcMasterDataChip, AcMasterDataTicket>()};
  for (const TEXT_GROUP_INDEX group : {MAIN, COMMON, REWARD, HERO, CARD, GACHATEXT}) {
    loads.push_back(ObservableMasterData::LoadText(group));
  }
  return Observe::WhenAllDone(loads);
}

void RewardFace::SetData(int rewardId) {
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  LoadedImage::Load(*imgReward, AcMasterDataUtility::RewardIconDetail(reward));
  // The stars of an earlier card are dropped before the new image is asked for, as the path is
  // empty for rewards that are not cards.
  LoadedImage::Clear(*imgRewardRarity);
  LoadedImage::Load(*imgRewardRarity, RarityImageOf(reward));
  // The three texts are not required by Describe, so a face may lack them and each is tested
  // before use.
  if (txtRewardName) txtRewardName->SetText(reward ? reward->Name() : "");
  if (txtRewardInfo) txtRewardInfo->SetText(reward ? reward->Info() : "");
  if (!txtReward) return;
  txtReward->SetText(reward ? reward->Value() : "");
  txtReward->Object().Parent()->SetActive(!txtReward->Text().empty());
}

void RewardFace::SetIconColor(Color color) { imgReward->SetColor(color); }

void RewardFace::SetIconSize(Vec2 size) { imgReward->OwnRect().SetSize(size); }

void RewardFace::Describe(Schema<RewardFace>& schema) {
  schema.VARNEX_FIELD(imgReward).Required();
  schema.VARNEX_FIELD(imgRewardRarity).Required();
  schema.VARNEX_FIELD(txtReward);
  schema.VARNEX_FIELD(txtRewardName);
  schema.VARNEX_FIELD(txtRewardInfo);
}
VARNEX_COMPONENT(RewardFace);

// Sets the rewards but leaves the toggles as they are, so callers select a slot afterwards.
void RewardChoice::SetData(int rewardLoginStraightId) {
  m_recordId = rewardLoginStraightId;
  // Reset first, so that an unknown day blanks all three faces instead of keeping the last day's
  // ids.
  m_rewardIds = {};
  if (const auto day = AcMasterDataRewardLoginStraight::GetRecordById(rewardLoginStraightId)) {
    m_rewardIds = {day->reward_id00, day->reward_id01, day->reward_id02};
  }
  for (size_t slot = 0; slot < m_rewardIds.size(); ++slot) {
    tglSelect.at(slot)->GetComponentInChildren<RewardFace>()->SetData(m_rewardIds[slot]);
  }
  imgLock->SetActive(!IsPrimeMember());
}

// With ids {7, 9, 9}, 9 gives slot 1, the first match, and 4 gives kNone.
int RewardChoice::IndexOf(int rewardId) const {
  const auto* const found = std::ranges::find(m_rewardIds, rewardId);
  return found == m_rewardIds.end() ? kNone : static_cast<int>(found - m_rewardIds.begin());
}

// The index must be a real slot: kNone would become a huge unsigned number and make at() throw,
// which is why LoginRewardChange tests for it. All toggles are turned off before the one is turned
// on, as the loop would otherwise clear it again.
void RewardChoice::Select(int index) {
  for (const Ref<UiToggle>& toggle : tglSelect) toggle->SetIsOn(false);
  tglSelect.at(index)->SetIsOn(true);
}

// The first toggle that is on wins. Its position is also the rewardIndex sent to the server with a
// reservation.
int RewardChoice::SelectedIndex() const {
  const auto on = std::ranges::find_if(tglSelect, [](auto& toggle) { return toggle->IsOn(); });
  return on == tglSelect.end() ? kNone : static_cast<int>(on - tglSelect.begin());
}

int RewardChoice::SelectedRewardId() const {
  const int index = SelectedIndex();
  return index == kNone ? 0 : m_rewardIds.at(index);
}

void RewardChoice::Describe(Schema<RewardChoice>& schema) {
  schema.VARNEX_FIELD(tglSelect).Required();
  schema.VARNEX_FIELD(imgLock).Required();
}
VARNEX_COMPONENT(RewardChoice);

}  // namespace varnex::Main::Windows
