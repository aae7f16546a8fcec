/*
 * Fills one chat line with a name and a text, colours both, picks the icons and plays the tweens
 * that show it. OnCreate has to run before the first Remark, since it sets up the tween target and
 * hooks the end of the tween list, where the line is hidden again.
 */
#include "battle/results/chat/battle_gui_jubb_chat_message.h"

#include "battle/rules/battle_utility.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiJubbChatMessage::Describe(Schema<AcBattleGuiJubbChatMessage>& schema) {
  schema.VARNEX_FIELD(m_twTarget).Required();
  schema.VARNEX_FIELD(m_twGroup).Required();
  schema.VARNEX_FIELD(m_txtMessage).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_outlineMessage).Required();
  schema.VARNEX_FIELD(m_Icon).Required();
  schema.VARNEX_FIELD(m_IconStar).Required();
  schema.VARNEX_FIELD(m_IconEx).Required();
  schema.VARNEX_FIELD(m_IconStarEx).Required();
  schema.VARNEX_FIELD(m_layout).Required();
  schema.VARNEX_FIELD(m_normalSpacing);
  schema.VARNEX_FIELD(m_iconSpacing);
}
VARNEX_COMPONENT(AcBattleGuiJubbChatMessage);

void AcBattleGuiJubbChatMessage::OnCreate() {
  m_twTarget.Initialize(true);
  m_twGroup.RegistTweenListEndCallback(this, [this] { m_twTarget.SetIsTargetActive(false); });
}

void AcBattleGuiJubbChatMessage::SetCommentPos(float y) const {
  UiRect::Of(Object()).SetAnchoredY(y);
}

void AcBattleGuiJubbChatMessage::Remark(const std::string& text, const std::string& name,
                                        int groupId, EChatColor color, float iconRate) {
  m_txtName->SetText(name);
  m_txtName->SetColor(AcBattleUtility::GetTeamColor(groupId));
  // Drawn once and used for both text and outline, so that the two colours come from the same
  // shade.
  const float shade = Random::Value();
  m_txtMessage->SetText(text);
  m_txtMessage->SetColor(AcBattleUtility::GetChatColor(color, shade));
  m_outlineMessage->SetEffectColor(AcBattleUtility::GetChatOutlineColor(color, shade));
  // A higher iconRate makes the special pair likelier, but the draw only matters for
  // Mix_Pink_Orange.
  ShowIcons(color, Random::Value() <= iconRate);
  m_twTarget.SetIsTargetActive(true);
  m_twGroup.Play(true);
}

// Sets all four icons on each call, so none is left over from the previous remark. Pink gets
// m_Icon, Orange gets m_IconStar, and the mix gets both of these or, when special, both Ex icons
// instead.
void AcBattleGuiJubbChatMessage::ShowIcons(EChatColor color, bool isSpecial) const {
  const bool isMixed = color == EChatColor::Mix_Pink_Orange;
  m_Icon->SetActive(color == EChatColor::Pink || (isMixed && !isSpecial));
  m_IconStar->SetActive(color == EChatColor::Orange || (isMixed && !isSpecial));
  m_IconEx->SetActive(isMixed && isSpecial);
  m_IconStarEx->SetActive(isMixed && isSpecial);
  m_layout->SetGap(color == EChatColor::Normal ? m_normalSpacing : m_iconSpacing);
}

}  // namespace varnex
