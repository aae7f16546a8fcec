/*
 * Shows a hero's attack, defence and attribute ratio as text, with an icon in the attribute's
 * colour. Setup links the stats and draws them once. Nothing here watches them afterwards, so
 * UpdateHeroParam has to be called whenever they change.
 */
#include "battle/hud/controls/battle_gui_deck_status.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/stats/battle_hero_real.h"
#include "core/game_enums.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiDeckStatus::Describe(Schema<AcBattleGuiDeckStatus>& schema) {
  schema.VARNEX_FIELD(m_txtAttack).Required();
  schema.VARNEX_FIELD(m_txtDefense).Required();
  schema.VARNEX_FIELD(m_txtAttributeParam).Required();
  schema.VARNEX_FIELD(m_imgAttributeType).Required();
}
VARNEX_COMPONENT(AcBattleGuiDeckStatus);

// Figures to show until Setup; waking after Setup would write over the real ones.
void AcBattleGuiDeckStatus::_onAwake() {
  m_txtAttack->SetText("0");
  m_txtDefense->SetText("0");
  m_txtAttributeParam->SetText("0%");
}

bool AcBattleGuiDeckStatus::Setup(const Ptr<AcBattleHeroReal>& stats) {
  // Without stats the earlier link and texts stay in place.
  if (!stats) return false;
  m_btlHeroRealLink = stats;
  UpdateHeroParam();
  return true;
}

void AcBattleGuiDeckStatus::UpdateHeroParam() {
  // Makes a call before Setup harmless.
  if (!m_btlHeroRealLink) return;
  m_txtAttack->SetText(FormatValue(m_btlHeroRealLink->TotalAttack()));
  m_txtDefense->SetText(FormatValue(m_btlHeroRealLink->TotalDefense()));
  // The ratio is printed as it is, without scaling: 12 reads +12%.
  m_txtAttributeParam->SetText(Format("+{0}%", m_btlHeroRealLink->TotalAttributeRatio()));
  const EAttributeType attribute = m_btlHeroRealLink->GetCurrentAttributeType();
  m_imgAttributeType->SetColor(AcColorDefine::GetColorAttribute(attribute));
  AcBattleGuiResourceHolder::GetCardAtrributeSprite(attribute,
                                                    HudHelpers::Into(m_imgAttributeType));
}

}  // namespace varnex
