/*
 * Fills the team mate panels of the battle display and keeps each one current. The notice handlers
 * at the end pass joins and heals to the singleton manager, which gives each joining mate the next
 * panel and offers each heal to every panel. A panel polls its hero for life each frame, while
 * buffs and debuffs reach it through the subscriptions taken in SetPlayer. ResetAll empties the
 * panels and restarts the count, so it has to run before a new set of mates registers.
 */
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/combat_notices.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Tweens on inactive children are started too. The object stays active when they end; SetPlayer is
// what hides it.
void Flash(SceneObject& effect) {
  effect.SetActive(true);
  for (Tween* tween : effect.GetComponentsInChildren<Tween>(Inactive::Include))
    tween->PlayForward();
}

}  // namespace

void AcBattleGuiAllyHeroHp::Describe(Schema<AcBattleGuiAllyHeroHp>& schema) {
  schema.VARNEX_FIELD(m_imgHeroIcon).Required();
  schema.VARNEX_FIELD(m_imgGauge).Required();
  schema.VARNEX_FIELD(m_dispHealEffectTime);
  schema.VARNEX_FIELD(m_goBuffEffect).Required();
  schema.VARNEX_FIELD(m_goDebuffEffect).Required();
  schema.VARNEX_FIELD(m_goHealEffect);
  schema.VARNEX_FIELD(m_goDeadIcon);
  schema.VARNEX_FIELD(m_goDeadGauge);
}
VARNEX_COMPONENT(AcBattleGuiAllyHeroHp);

void AcBattleGuiAllyHeroHp::SetPlayer(const Ptr<AcBattlePlayer>& player) {
  // The former player's subscriptions and heal time go before anything else, so SetPlayer(nullptr)
  // is enough to empty and hide a panel.
  ResetPlayer();
  // The new face comes through a callback, so the old one is blanked to keep it from standing
  // beside the new player's life.
  m_imgHeroIcon->SetSprite(nullptr);
  Object().SetActive(player != nullptr);
  if (!player) return;

  m_battlePlayerLink = player;
  m_imgGauge->SetColor(AcBattleUtility::GetTeamColor(player->GroupId()));
  AcBattleGuiResourceHolder::GetHeroDeckIcon(HudHelpers::HeroPictureName(*player->PlayerInfoLink()),
                                             HudHelpers::Into(m_imgHeroIcon));
  HudHelpers::ShowAll(
      {m_goBuffEffect, m_goDebuffEffect, m_goHealEffect, m_goDeadIcon, m_goDeadGauge}, false);
  // The flashes need a hero at this moment, since the subscriptions are taken only here. The gauge
  // does not, because OnUpdate looks the hero up again each frame.
  AcBattleHero* hero = player->HeroLink();
  if (!hero) return;
  for (auto* event : {&hero->OnBuffDebuffAdded(), &hero->OnBuffDebuffEnabled()}) {
    m_playerBuffDebuffObservables.push_back(
        event->Subscribe([this](const BuffDebuffPtr& entry) { OnBuffDebuff(*entry); }));
  }
}

void AcBattleGuiAllyHeroHp::ResetPlayer() {
  m_healTimeLeft = 0;
  m_playerBuffDebuffObservables.clear();
  m_battlePlayerLink = nullptr;
}

void AcBattleGuiAllyHeroHp::OnBuffDebuff(const AcBattleObjectBuffDebuff& entry) const {
  using enum EBuffDebuffPotencyType;
  const EBuffDebuffPotencyType potency = entry.PotencyType();
  // Only attack, defence and speed flash; other potencies are passed over. The first test covers
  // an event that comes after the panel was destroyed.
  if (IsDestroyed() || (potency != Attack && potency != Defence && potency != Speed)) return;
  if (entry.BuffOrDebuff == EBuffOrDebuff::Buff) ShowBuffEffect();
  if (entry.BuffOrDebuff == EBuffOrDebuff::Debuff) ShowDebuffEffect();
}

void AcBattleGuiAllyHeroHp::ShowBuffEffect() const { Flash(*m_goBuffEffect); }
void AcBattleGuiAllyHeroHp::ShowDebuffEffect() const { Flash(*m_goDebuffEffect); }

void AcBattleGuiAllyHeroHp::NotifyHeal(const Ptr<AcBattlePlayer>& player) {
  // A further heal restarts the time and does not add to it: with 0.4 left and the default of 1,
  // it is 1 again. The null test keeps an empty panel, whose link is also null, from matching a
  // null player.
  if (player && player == m_battlePlayerLink) m_healTimeLeft = m_dispHealEffectTime;
}

void AcBattleGuiAllyHeroHp::OnUpdate() {
  if (!m_battlePlayerLink || !m_battlePlayerLink->HeroLink()) return;
  const AcBattleHero& hero = *m_battlePlayerLink->HeroLink();
  m_imgGauge->SetFillAmount(hero.GetRatioHp());
  HudHelpers::Show(m_goDeadIcon, hero.Hp() < 1);
  HudHelpers::Show(m_goDeadGauge, hero.Hp() < 1);
  // Shown before the time is taken off, so even a long frame shows a heal once. With 0.02 left and
  // a frame of 0.03, the effect is on now, the time stops at 0, and the next frame hides it.
  HudHelpers::Show(m_goHealEffect, m_healTimeLeft > 0);
  m_healTimeLeft = std::max(0.0f, m_healTimeLeft - Time::Delta());
}

void AcBattleGuiAllyHeroManager::Describe(Schema<AcBattleGuiAllyHeroManager>& schema) {
  schema.VARNEX_FIELD(m_allyPlayers);
}
VARNEX_COMPONENT(AcBattleGuiAllyHeroManager);

void AcBattleGuiAllyHeroManager::RegistPlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId) {
  // Players of another group are turned away before the count moves, so they use up no panel.
  if (!IsValid() || !player || !player->IsGroupId(ownGroupId)) return;
  AcBattleGuiAllyHeroManager& self = *Instance();
  // Mates beyond the last panel are ignored, which also keeps the at() below in range: with two
  // panels, the third mate stops here.
  if (self.m_registCount >= std::ssize(self.m_allyPlayers)) return;
  // A slot that the scene lost still takes its turn, so the mates after it keep their places.
  AcBattleGuiAllyHeroHp* slot = self.m_allyPlayers.at(self.m_registCount++);
  // The count has already gone up, so the log numbers the panels from 1.
  if (!slot)
    return LogWarning("Team mate panel {} is missing; its mate has none.", self.m_registCount);
  slot->SetPlayer(player);
}

void AcBattleGuiAllyHeroManager::NotifyHeal(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid()) return;
  for (AcBattleGuiAllyHeroHp* slot : Instance()->m_allyPlayers) {
    if (slot) slot->NotifyHeal(player);
  }
}

void AcBattleGuiAllyHeroManager::ResetAll() {
  if (!IsValid()) return;
  Instance()->m_registCount = 0;
  for (AcBattleGuiAllyHeroHp* slot : Instance()->m_allyPlayers) {
    if (slot) slot->SetPlayer(nullptr);
  }
}

namespace {

// The constant is there for its initialiser, which hooks up the handlers as the program's statics
// are set up. The second is hooked up only if the first call returned true.
const bool kHearsNotices =
    HearNotice(&BattleNotices::allyJoined,
               [](const Ptr<AcBattlePlayer>& player, int ownGroupId) {
                 AcBattleGuiAllyHeroManager::RegistPlayer(player, ownGroupId);
               }) &&
    HearNotice<AllyHealed>(
        [](const Ptr<AcBattlePlayer>& player) { AcBattleGuiAllyHeroManager::NotifyHeal(player); });

}  // namespace

}  // namespace varnex
