/*
 * Fills in the killer's part of the death window and reports when its pictures are there. Setup
 * looks the killer up and makes one function that counts each picture asked for; the cards and the
 * mark get their image callbacks from it too, so one count covers them all. The arrival that
 * brings the count to zero runs the caller's callback.
 */
#include "battle/hud/panels/battle_gui_kill_player_info.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_real.h"
#include "battle/rules/battle_utility.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "protocol/structure/player.h"

namespace varnex {

using Sprites = AcBattleGuiResourceHolder;

void HudKillerCard::Describe(Schema<HudKillerCard>& schema) {
  schema.VARNEX_FIELD(m_frame).Required();
  schema.VARNEX_FIELD(m_picture).Required();
  schema.VARNEX_FIELD(m_rarity).Required();
  schema.VARNEX_FIELD(m_attribute).Required();
  schema.VARNEX_FIELD(m_ratio).Required();
}
VARNEX_COMPONENT(HudKillerCard);

void HudKillerCard::Show(const Ptr<AcCardReal>& card, const PictureInto& into) const {
  for (UiImage* image : {m_picture, m_rarity, m_attribute}) image->SetSprite(nullptr);
  // Null for an absent card and for a card without a record. A record therefore also proves that
  // the card may be used below.
  const auto record = card ? card->MdCardRecordLink() : nullptr;
  m_frame->SetColor(record ? AcColorDefine::GetColorAttribute(card->GetAttributeType()) : kWhite);
  m_ratio->SetText(record ? HudHelpers::AttributeRatioText(*record) : "");
  if (!record) return;
  // Calling into() raises the count, so it is called only together with a request; otherwise the
  // count would never reach zero.
  if (!record->file.empty()) Sprites::GetCard(record->file, into(m_picture));
  Sprites::GetCardRarity(HudHelpers::RarityStars(*record), into(m_rarity));
  Sprites::GetCardAttributeRatioBase(
      AcGameUtility::GetAdvantageAttributeType(card->GetAttributeType()), into(m_attribute));
}

void AcBattleGuiKillPlayerInfo::Describe(Schema<AcBattleGuiKillPlayerInfo>& schema) {
  schema.VARNEX_FIELD(m_imgBg).Required();
  schema.VARNEX_FIELD(m_imgBg2).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_cardList);
  schema.VARNEX_FIELD(m_imgMark).Required();
}
VARNEX_COMPONENT(AcBattleGuiKillPlayerInfo);

void AcBattleGuiKillPlayerInfo::Setup(int killerUserId, std::function<void()> arrived) const {
  // The pictures still to come, and one more until all have been asked for.
  const auto toCome = MakePtr<int>(1);
  // The count is shared because the callbacks can outlive Setup. Say two pictures are asked for
  // and only the first comes at once: the count goes 1, 2, 1, 2, then 1 at the end of Setup, and
  // the second picture brings it to 0.
  const auto one = [toCome, arrived = std::move(arrived)] {
    if (--*toCome == 0 && arrived) arrived();
  };
  const PictureInto into = [toCome, one](const Ref<UiImage>& image) -> HudHelpers::SpriteCallback {
    ++*toCome;
    // The picture is put in place before it is counted, so the last one is already set when
    // arrived runs.
    return [put = HudHelpers::Into(image), one](const Ptr<Texture>& sprite) {
      put(sprite);
      one();
    };
  };
  // An id of 0 stands for no killer and is not looked up. The part is then hidden, but the final
  // one() still runs the callback.
  const auto killer =
      killerUserId ? AcBattlePlayerManager::GetBattlePlayerByUserId(killerUserId) : nullptr;
  Object().SetActive(killer != nullptr);
  if (killer) {
    const Color team = AcBattleUtility::GetTeamUINameColor(killer->GroupId());
    m_imgBg->SetColor(team);
    m_imgBg2->SetColor(team);
    m_txtName->SetText(killer->GetName());
    // Blanked first, so a killer without a picture name does not keep the former face.
    m_imgHero->SetSprite(nullptr);
    const std::string face = HudHelpers::HeroPictureName(*killer->PlayerInfoLink());
    if (!face.empty()) Sprites::GetHeroDeckIcon(face, into(m_imgHero));
    int slotNo = 0;
    // Slots take the cards by position from 0, and a slot without a card is still called so that
    // it blanks itself.
    for (const HudKillerCard* slot : m_cardList) slot->Show(killer->GetCardReal(slotNo++), into);
    ShowMark(*killer, into);
  }
  // Takes off the 1 that the count began with, now that no more requests can follow.
  one();
}

void AcBattleGuiKillPlayerInfo::ShowMark(const AcBattlePlayer& killer,
                                         const PictureInto& into) const {
  // The killer's card levels less the own ones: 50 against 30 gives a lead of 20, and IsRivalLead
  // decides whether that is enough.
  const bool isRival = HudHelpers::IsRivalLead(killer.GetCardLevelTotal() -
                                               AcBattlePlayerManager::GetCardLevelTotalOwner());
  HudHelpers::Show(m_imgMark, isRival);
  if (!isRival) return;
  const bool isMate = killer.IsGroupId(AcBattlePlayerManager::GetBattlePlayerOwnerGroupId());
  m_imgMark->SetColor(AcColorDefine::GetTeamSideColorIcon(static_cast<EGroupId>(killer.GroupId())));
  Sprites::GetDeamonIcon(isMate ? "ui_icon_LeadeMark" : "ui_icon_DemonMark", into(m_imgMark));
}

}  // namespace varnex
