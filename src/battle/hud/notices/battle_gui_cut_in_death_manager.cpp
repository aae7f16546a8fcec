/*
 * Shows a banner when a hero has fallen. The HeroDied notice reaches the manager's static Play,
 * which passes the player to its pair of banners; the chosen banner queues the request and later
 * calls _onPlay to fill in text, colours and the penalty icon.
 */
#include "battle/hud/notices/battle_gui_cut_in_death_manager.h"

#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/combat_notices.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// Tells that a hero has fallen.
class AcBattleGuiCutInDeath final : public AcBattleGuiCutInBase {
 public:
  static void Describe(Schema<AcBattleGuiCutInDeath>& schema);

 private:
  // Colours go by team, but the wording goes by friend or not: a fallen friend on the red team
  // gets red's colours with the friend's text.
  void _onPlay(const CRequest& request) override {
    const AcBattlePlayer& player = *request.BattlePlayerLink;
    for (UiShadow* outline : m_imgOutlineList) outline->SetEffectColor(m_colOutline.Of(player));
    m_imgNameWindow->SetColor(m_colNameWindow.Of(player));
    m_txtInfomation->SetText(
        AcMasterDataText::GetText(player.IsFriend() ? TEXT_ID_BATTLE("TX_BATTLE_UI_HERO_DOWN")
                                                    : TEXT_ID_BATTLE("TX_BATTLE_HERO_DEFEAT")));

    const bool isPenalty = HudHelpers::DiedOfSuspendPenalty(player);
    // Set either way, because the banner is used again and may still show the icon from an earlier
    // death.
    HudHelpers::Show(m_imgSuspendPenaltyDeath, isPenalty);
    if (isPenalty)
      AcBattleGuiResourceHolder::GetIcon("Icon/ui_icon_SuspendDeath",
                                         HudHelpers::Into(m_imgSuspendPenaltyDeath));
  }

  Ref<UiText> m_txtInfomation;
  std::vector<Ref<UiShadow>> m_imgOutlineList;
  Ref<UiImage> m_imgNameWindow;
  Ref<UiImage> m_imgSuspendPenaltyDeath;
  HudTeamColors m_colOutline;
  HudTeamColors m_colNameWindow;
};

}  // namespace

void AcBattleGuiCutInDeath::Describe(Schema<AcBattleGuiCutInDeath>& schema) {
  schema.Extends<AcBattleGuiCutInBase>();
  schema.VARNEX_FIELD(m_txtInfomation).Required();
  schema.VARNEX_FIELD(m_imgOutlineList);
  schema.VARNEX_FIELD(m_imgNameWindow).Required();
  schema.VARNEX_FIELD(m_imgSuspendPenaltyDeath);
  schema.VARNEX_FIELD(m_colOutline);
  schema.VARNEX_FIELD(m_colNameWindow);
}
VARNEX_COMPONENT(AcBattleGuiCutInDeath);

void AcBattleGuiCutInDeathManager::Describe(Schema<AcBattleGuiCutInDeathManager>& schema) {
  schema.VARNEX_FIELD(m_banners);
}
VARNEX_COMPONENT(AcBattleGuiCutInDeathManager);

void AcBattleGuiCutInDeathManager::Play(const Ptr<AcBattlePlayer>& player) {
  // Without a manager the notice is dropped. A null player is let through here, as
  // HudCutInPair::Play turns it away.
  if (IsValid()) Instance()->m_banners.Play({player, HeroCutInType::Dead});
}

namespace {

// Initialising this constant is what signs up for the notice. The handler holds no manager but
// goes through the static Play, so managers may come and go.
const bool kHearsNotices = HearNotice<HeroDied>(
    [](const Ptr<AcBattlePlayer>& player) { AcBattleGuiCutInDeathManager::Play(player); });

}  // namespace

}  // namespace varnex
