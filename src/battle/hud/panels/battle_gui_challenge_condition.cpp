/*
 * Shows a single battle's challenge and, for rules that count something, the progress towards the
 * number needed. Setup fills in the texts and turns the completion marks off; SetProgress and
 * SetChallengeComplete then update what it has shown.
 */
#include "battle/hud/panels/battle_gui_challenge_condition.h"

#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_controller.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/single/single_tables.h"

namespace varnex {
namespace {

// Both ends belong to the range: rules 2 and 17 show their condition, 1 and 18 do not.
constexpr int kFirstCountedRule = 2;
constexpr int kLastCountedRule = 17;

}  // namespace

void AcBattleGuiChallengeCondition::Describe(Schema<AcBattleGuiChallengeCondition>& schema) {
  schema.VARNEX_FIELD(m_goRoot).Required();
  schema.VARNEX_FIELD(m_goRuleCond).Required();
  schema.VARNEX_FIELD(m_txtChallenge).Required();
  schema.VARNEX_FIELD(m_txtProgress).Required();
  schema.VARNEX_FIELD(m_txtSlash).Required();
  schema.VARNEX_FIELD(m_txtNeed).Required();
  schema.VARNEX_FIELD(m_animComp);
  schema.VARNEX_FIELD(m_objCompList);
}
VARNEX_COMPONENT(AcBattleGuiChallengeCondition);

void AcBattleGuiChallengeCondition::OnCreate() { m_goRoot->SetActive(false); }

bool AcBattleGuiChallengeCondition::IsNeedDispCond() const {
  return m_ruleId >= kFirstCountedRule && m_ruleId <= kLastCountedRule;
}

void AcBattleGuiChallengeCondition::Setup(
    const Ptr<const AcMasterDataSingleChallengeRecord>& challenge) {
  // A null challenge leaves the root inactive, so the return below also guards every use of the
  // record.
  m_goRoot->SetActive(challenge && AcBattleController::IsSingle());
  if (!m_goRoot->IsActiveSelf()) return;
  m_ruleId = challenge->rule_id;
  m_txtChallenge->SetText(challenge->GetRuleTextInGame());
  m_goRuleCond->SetActive(IsNeedDispCond());
  // A needed number of 0 hides all three texts, and SetProgress then does nothing.
  for (const UiText* text : {m_txtProgress, m_txtSlash, m_txtNeed})
    HudHelpers::Show(text, challenge->rule_param_2 > 0);
  // Has to follow the lines that show the texts, because SetProgress ignores a call while its text
  // is inactive.
  SetProgress(0);
  m_txtNeed->SetText(std::to_string(challenge->rule_param_2));
  SetEnableDiagonals(false);
}

void AcBattleGuiChallengeCondition::SetProgress(int progress) {
  // The stored progress stays unchanged as well, so GetProgress keeps its last accepted value.
  if (!m_txtProgress->Object().IsActive()) return;
  m_progress = progress;
  m_txtProgress->SetText(std::to_string(progress));
}

void AcBattleGuiChallengeCondition::SetChallengeComplete() {
  // Also true for a rule outside the counted range, which therefore gets no marks here. A repeated
  // call does not restart the animation.
  if (IsChallengeComplete()) return;
  m_bComplete = true;
  SetEnableDiagonals(true);
}

void AcBattleGuiChallengeCondition::SetEnableDiagonals(bool isEnabled) {
  HudHelpers::ShowAll(m_objCompList, isEnabled);
  if (isEnabled) {
    m_animComp.Play(true);
  } else {
    m_animComp.Stop();
  }
}

}  // namespace varnex
