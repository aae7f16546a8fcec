#include "lobby/ui/panels/lobby_gui_motion_control.h"

#include <array>

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "engine/base/random.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"

namespace varnex {
namespace {

constexpr std::array kSkillAttributes = {EAttributeType::Fire, EAttributeType::Water,
                                         EAttributeType::Tree};

AcLobbyHeroControl* OwnerHero() {
  if (!AcLobbyMain::IsValid()) return nullptr;
  return AcLobbyMain::Instance()->OwnerHero();
}

}  // namespace

void AcLobbyGuiMotionComponent::Describe(Schema<AcLobbyGuiMotionComponent>& schema) {
  schema.VARNEX_FIELD(m_controller).Required();
  schema.VARNEX_FIELD(m_btnMotion).Required();
  schema.VARNEX_FIELD(m_motionType);
}

VARNEX_COMPONENT(AcLobbyGuiMotionComponent);

void AcLobbyGuiMotionComponent::OnStart() {
  m_btnMotion->Clicked().Subscribe(this, [this] { m_controller->PlayMotion(m_motionType); });
}

void AcLobbyGuiMotionControl::Describe(Schema<AcLobbyGuiMotionControl>& schema) {
  schema.VARNEX_FIELD(m_btnMotionList);
  schema.VARNEX_OPERATION(PlayMotion);
}

VARNEX_COMPONENT(AcLobbyGuiMotionControl);

void AcLobbyGuiMotionControl::OnStart() { setEnableButtion(true); }

bool AcLobbyGuiMotionControl::isInvalidMotionState() const {
  AcLobbyHeroControl* hero = OwnerHero();
  if (!hero || !hero->Hero()) return true;
  const Ptr<AcBattlePlayer>& player = hero->BattlePlayer();
  if (player && player->GetRoleType() == kAlwaysFreeRole) return false;
  const AcBattleHero& body = *hero->Hero();
  return body.IsHeroAction() || body.IsHeroActionAfter() || body.IsHeroActionAfterEnd() ||
         body.IsDashSkillJumping();
}

void AcLobbyGuiMotionControl::setEnableButtion(bool aIsEnable) {
  for (const Ref<UiButton>& button : m_btnMotionList) {
    if (button && button->IsInteractable() != aIsEnable) button->SetInteractable(aIsEnable);
  }
}

void AcLobbyGuiMotionControl::PlayMotion(int aMotionType) {
  if (isInvalidMotionState()) return;
  AcLobbyHeroControl* hero = OwnerHero();
  if (!AcLobbyMain::Instance()->IsReadyLobbySystem) return;
  m_isPlayMotion = true;
  const int pick = Random::Range(0, static_cast<int>(kSkillAttributes.size()));
  hero->PlayLobbyMotion(aMotionType, kSkillAttributes[static_cast<size_t>(pick)]);
  setEnableButtion(false);
  StartRoutine(AwaitIdleAgain(), "LobbyMotion.AwaitIdle");
}

// The hero leaves idle for the motion and comes back to it; then the panel is free again.
Routine AcLobbyGuiMotionControl::AwaitIdleAgain() {
  const auto isIdle = [] {
    AcLobbyHeroControl* hero = OwnerHero();
    return !hero || !hero->Hero() || hero->Hero()->IsIdle();
  };
  while (isIdle()) co_await NextFrame();
  while (!isIdle()) co_await NextFrame();
  setEnableButtion(true);
  m_isPlayMotion = false;
}

void AcLobbyGuiMotionControl::OnLateUpdate() {
  AcLobbyHeroControl* hero = OwnerHero();
  if (!hero || !hero->Hero()) return;
  if (isInvalidMotionState()) {
    setEnableButtion(false);
  } else if (!m_isPlayMotion) {
    setEnableButtion(true);
  }
}

}  // namespace varnex
