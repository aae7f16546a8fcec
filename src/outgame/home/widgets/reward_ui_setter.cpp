/*
 * Draws one reward from its master-data record and gives the text for a time reward's rank. The
 * widget looks the reward up by id, then fills the icon, the amount and, where the widget has one,
 * the rarity image. The rank text is a bounds-checked table lookup and shares nothing with the
 * widget.
 */
#include "outgame/home/widgets/reward_ui_setter.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex {
namespace Main::Sns {

void RewardUiSetter::SetDataNum(int aRewardId) {
  const auto reward = AcMasterDataReward::GetRecordById(aRewardId);
  if (!reward) return;
  Windows::LoadedImage::Load(*m_imgIcon, AcMasterDataUtility::RewardIconDetail(reward));
  m_txtValue->SetText(m_isDisplayUnit ? reward->Value() : reward->Num());
  if (!m_imgIconRarity) return;
  // Cleared before the type is checked, so a widget that last showed a card does not keep that
  // card's rarity on another kind of reward.
  Windows::LoadedImage::Clear(*m_imgIconRarity);
  if (reward->type != MASTER_REWARD_ID::TYPE_CARD) return;
  if (const auto card = AcMasterDataCard::GetRecordById(reward->card_id)) {
    Windows::LoadedImage::Load(*m_imgIconRarity, card->ImageRaritySmall());
  }
}

void RewardUiSetter::Describe(Schema<RewardUiSetter>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgIconRarity);
  schema.VARNEX_FIELD(m_txtValue).Required();
  schema.VARNEX_FIELD(m_isDisplayUnit);
}
VARNEX_COMPONENT(RewardUiSetter);

}  // namespace Main::Sns

std::string AcRewardUtility::GetTimeRewardTypeText(structure::TimeReward::Type aType) {
  static constexpr TextKey kRanks[] = {TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_00"),
                                       TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_01"),
                                       TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_02"),
                                       TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_03"),
                                       TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_04"),
                                       TEXT_ID_COMMON("TX_COMMON_TIME_REWARD_RANK_05")};
  const auto index = static_cast<size_t>(aType);
  // The cast to an unsigned type lets one comparison reject both ends: 6 is past the six keys, and
  // a negative value would wrap to a huge index. The order of the keys must follow the enum's
  // values.
  return index < std::size(kRanks) ? AcMasterDataText::GetText(kRanks[index]) : std::string();
}

}  // namespace varnex
