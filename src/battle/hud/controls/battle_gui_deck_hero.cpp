/*
 * Runs the hero button: it draws the power gauge and turns the gestures of DeckControl into the
 * hero skill or a taunt. Setup links the player whose gauge, skill and hero the other methods
 * read, and until then OnUpdate does nothing and presses are refused. A released skill puts
 * m_cardOperationState to SkillExec, ExecSkill moves it to SkillRunning, and OnUpdate returns it
 * to None once the hero's special attack is over. OnUpdate also calls off a gesture when the
 * battle stops, input is locked or the player is dead.
 */
#include "battle/hud/controls/battle_gui_deck_hero.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hud/controls/battle_dispatch_skill.h"
#include "battle/hud/controls/battle_gui_deck_card_image.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "core/game_enums.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/battle/network_sends.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Must not be zero, as unblocking divides by it.
constexpr float kBlockedShare = 0.5f;
// Hero skills whose range display would only be in the way once they run.
constexpr std::array kSkillsThatDropRange{5230, 5410};

}  // namespace

void AcBattleGuiDeckHero::Describe(Schema<AcBattleGuiDeckHero>& schema) {
  schema.Extends<DeckControl>();
  schema.VARNEX_FIELD(m_imgButtonBg).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgPowerGauge).Required();
  schema.VARNEX_FIELD(m_imgUseableArrow).Required();
  schema.VARNEX_FIELD(m_goUsableList);
  schema.VARNEX_FIELD(m_imgBlockList);
  schema.VARNEX_FIELD(m_imgTeamColor);
  schema.VARNEX_FIELD(m_teamColor);
}
VARNEX_COMPONENT(AcBattleGuiDeckHero);

// Setup does not enable the button, so it stays off until SetIsEnable(true) is called.
void AcBattleGuiDeckHero::_onAwake() {
  ShowGauge(0);
  SetIsEnable(false);
}

bool AcBattleGuiDeckHero::Setup(const Ptr<AcBattlePlayer>& player) {
  // A missing or invalid player leaves an earlier link and its picture as they were.
  if (!player || !player->IsValid()) return false;
  m_battlePlayerLink = player;
  m_cardImage->LoadImage(HudHelpers::HeroPictureName(*player->PlayerInfoLink()), true);
  m_txtName->SetText(player->GetName());
  m_imgButtonBg->SetColor(AcBattleUtility::GetTeamColor(*player));
  const bool isBlue = GroupArg(player->GroupId()).Is(EGroupId::Blue);
  for (UiGraphic* graphic : m_imgTeamColor) HudHelpers::Tint(graphic, m_teamColor[isBlue ? 0 : 1]);
  return true;
}

bool AcBattleGuiDeckHero::IsCompleteResourceLoadHero() const {
  return m_cardImage->IsLoadComplete();
}

// This switches the button as a whole. Blocking goes through the interactable flag instead, and
// that flag is the one AcceptsDrag reads.
void AcBattleGuiDeckHero::SetIsEnable(bool isEnable) {
  m_btn->SetEnabled(isEnable);
  m_cardImage->SetIsEnable(isEnable);
}

void AcBattleGuiDeckHero::SetIsEnableSpecialSkill(bool isEnable) {
  // The colour below is scaled from its present value, so a repeated call must not get through: a
  // channel of 0.8 blocked twice would fall to 0.4 and then 0.2, and one unblocking would bring
  // back only 0.4.
  if (isEnable == m_btn->IsInteractable()) return;
  m_btn->SetInteractable(isEnable);
  const Color color = m_cardImage->GetColor();
  m_cardImage->SetColor(
      (color * (isEnable ? 1 / kBlockedShare : kBlockedShare)).WithAlpha(color.a));
  for (UiImage* image : m_imgBlockList) image->SetAlpha(isEnable ? 1 : kBlockedShare);
}

void AcBattleGuiDeckHero::ExecSkill() {
  if (!m_battlePlayerLink) return;
  m_cardImage->PlaySkillExec();
  // Empties the gauge at once. While the button is interactable, OnUpdate soon writes the player's
  // own ratio over it.
  ShowGauge(0);
  m_cardOperationState = ECardOperationState::SkillRunning;
  if (std::ranges::count(kSkillsThatDropRange, RangeId()) > 0) CloseRange();
}

void AcBattleGuiDeckHero::ShowGauge(float ratio) {
  m_imgPowerGauge->SetFillAmount(ratio);
  // The arrow and the usable marks wait for a full gauge; at 0.99 both are still hidden.
  m_imgUseableArrow->SetEnabled(ratio >= 1);
  HudHelpers::ShowAll(m_goUsableList, ratio >= 1);
}

bool AcBattleGuiDeckHero::AcceptsDrag() const {
  return m_battlePlayerLink && m_btn->IsInteractable();
}

// Stricter than AcceptsDrag: a skill that has been released or is running blocks a new press,
// though the button itself is interactable.
bool AcBattleGuiDeckHero::AcceptsPress() const {
  return AcceptsDrag() && m_cardOperationState != ECardOperationState::SkillExec &&
         m_cardOperationState != ECardOperationState::SkillRunning;
}

Ptr<AcSkillParamGrowth> AcBattleGuiDeckHero::Skill() const {
  return m_battlePlayerLink ? m_battlePlayerLink->GetSpecialSkillParamGrowth() : nullptr;
}

int AcBattleGuiDeckHero::RangeId() const { return Skill()->RecordId(); }
void AcBattleGuiDeckHero::PrepareSkill() {
  AcBattleDispatchSkill::PrepareHeroSkill(m_battlePlayerLink);
}
void AcBattleGuiDeckHero::AbortSkill() {
  AcBattleDispatchSkill::AbortHeroSkill(m_battlePlayerLink);
}

void AcBattleGuiDeckHero::OpenDownInfo() {
  AcBattleGuiSkillInfoWindow::Open("",
                                   AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_TAUNT")),
                                   false, EAttributeType::None);
}

void AcBattleGuiDeckHero::ReleaseSkill() {
  // Goes by the gauge as it was last drawn. At 0.99 the dispatcher is not even asked, and the
  // skill is put away.
  const bool isReady = AcceptsDrag() && m_imgPowerGauge->FillAmount() >= 1;
  // Set first: a skill that starts within the call moves the state on.
  m_cardOperationState = ECardOperationState::SkillExec;
  if (!isReady || !AcBattleDispatchSkill::ExecHeroSkill(m_battlePlayerLink)) PutSkillAway();
}

// After the taunt the button stays in TauntSetup until the next press or cancel; a cancel, such as
// at the hero's death, then plays the picture's way back once more.
void AcBattleGuiDeckHero::ReleaseDown() {
  const Ref<AcBattleHeroControl>& hero = m_battlePlayerLink->HeroControlLink();
  // Taunt() is called last, after the checks on the button and on manual control, and the message
  // is sent just when it returns true. The picture moves back in either case.
  if (AcceptsDrag() && AcBattleController::IsManualPlayer(hero) && hero->Life().Taunt())
    AcNetworkController::SendActionTaunt(hero->UserId());
  m_cardImage->PlayEquipSetup(false);
}

void AcBattleGuiDeckHero::OnUpdate() {
  if (!m_battlePlayerLink) return;
  if (!AcBattleUtility::IsBattleRunning()) return CancelIfUnderWay();
  // A blocked button keeps the gauge it last showed.
  if (m_btn->IsInteractable())
    ShowGauge(m_battlePlayerLink->BattlePlayerSkillGauge()->GetFillRatio());
  // Has to follow ShowGauge, which would switch the arrow on again at a full gauge.
  if (IsInputLocked()) m_imgUseableArrow->SetEnabled(false);
  if (IsInputLocked() || m_battlePlayerLink->IsDead()) CancelIfUnderWay();

  const AcBattleHero* hero = m_battlePlayerLink->HeroLink();
  // A missing hero counts as finished too, so the button cannot hang in SkillRunning and refuse
  // presses. The state has to be left here, since AcceptsPress stays false until then.
  if (m_cardOperationState == ECardOperationState::SkillRunning &&
      !(hero && hero->IsSpecialAttaking())) {
    CloseRange();
    m_cardOperationState = ECardOperationState::None;
  }
}

}  // namespace varnex
