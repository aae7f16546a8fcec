// What other devices tell of their heroes: actions, damage, deaths, captures and scores.

#include "battle/actions/hero_action_growth_range_buff_debuff_area.h"
#include "battle/actions/hero_action_teleport_attack_pursue.h"
#include "battle/flow/relay/relay_battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_branching.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "engine/base/global.h"
#include "net/battle/network_utility.h"
#include "net/battle/packet_arrival_time_report_manager.h"
#include "protocol/battle/action.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle/sync.h"

namespace varnex {
namespace {

using AcNetworkUtility::IsHeroTarget;
using battle::ACTION_ID;

constexpr int kForceAttackGuardHeroId = 110;
// Valid slots run from 0 to 3. Slot numbers from other devices are checked against this bound
// before they are used, so -1 or 4 changes no card.
constexpr int kCardSlots = 4;

Vec3 PositionOf(const Ptr<structure::Position>& position) {
  return AcNetworkUtility::ConvertPositionToVector(position);
}

// An absent target reads as id 0 and type 0, so the action handlers can pass on a message without
// a target and need no check of their own.
int TargetIdOf(const Ptr<structure::Target>& target) { return target ? target->id : 0; }
int TargetTypeOf(const Ptr<structure::Target>& target) { return target ? target->type : 0; }

// The lists of protectors and their shares must pair up.
bool HasSoundProtectors(const battle::MltDamage& damage) {
  // With two protectors, two values and two rates pass, while two values and one rate make the
  // caller drop the whole hit. Without protectors the other two lists are not looked at.
  const size_t count = damage.protectHeroId.size();
  return count == 0 || (damage.protectDamageValue.size() == count &&
                        damage.protectDamageValueRate.size() == count);
}

}  // namespace

// Fills the attack from the message alone, looking up the objects it names on this device. Hits
// and deaths both go through here, so a field added to the message has to be carried over in this
// one place.
void AcRelayBattleManager::ConvertMltDamageToAttackParam(const battle::MltDamage& damage,
                                                         AttackParam& attack) const {
  attack.owner = attack.sender = GetTargetObject(damage.from_id);
  attack.hit_pos = PositionOf(damage.hitPos);
  attack.from_pos = PositionOf(damage.from);
  attack.to_pos = PositionOf(damage.to);
  attack.id = damage.damageId;
  attack.object_id = damage.fromObjectId;
  attack.power = damage.value;
  attack.attr = static_cast<battle::ATK_ATTR>(damage.attr);
  attack.attr2 = static_cast<battle::ATK_ATTR_2>(damage.attr2);
  attack.param = MakePtr<std::vector<float>>(damage.paramList);
  attack.card_id = damage.cardId;
  attack.repeatedHitCnt = damage.repeatedHitCnt;
  attack.repeatedHitRate = damage.repeatedHitRate;
  attack.skillIndex = damage.skillIndex;
  if (!damage.protectHeroId.empty()) {
    // The list is created only when there are protectors. Without any, the attack keeps whatever
    // it held before, which is why the callers pass a fresh one.
    if (!attack.protectHeros) attack.protectHeros = MakePtr<std::vector<Ref<AcBattleObject>>>();
    attack.protectHeros->clear();
    for (const Ptr<structure::Target>& protector : damage.protectHeroId) {
      // Whatever the lookup gives is added, with no entry skipped, because position i here belongs
      // to position i of the powers and rates below. Leaving one out would shift the later shares
      // to the wrong protector.
      attack.protectHeros->emplace_back(GetTargetObject(protector));
    }
  }
  attack.protectPowers = MakePtr<std::vector<int>>(damage.protectDamageValue);
  attack.protectPowerRates = MakePtr<std::vector<float>>(damage.protectDamageValueRate);
}

// Only a hero can be a victim here; lands and giants are judged by the host's own copy. Only the
// device that operates a victim judges its hits.
void AcRelayBattleManager::_onMltDamage(int senderId, const battle::MltDamage& damage) {
  // This test has to come first, since the next line reads the target's id without a check of its
  // own.
  if (!IsHeroTarget(damage.to_id) || !HasSoundProtectors(damage)) return;
  if (!MaySpeakFor(senderId, damage.to_id->id)) return;
  AcBattleObject* victim = GetTargetObject(damage.to_id);
  if (!victim) return;
  // Taken before the hit is applied, as it is the only way to tell afterwards whether this hit
  // brought the victim down.
  const int hpBefore = victim->Hp();
  AttackParam attack;
  ConvertMltDamageToAttackParam(damage, attack);
  AcBattleController::NotifyDamageObject(victim, attack, damage.isWeak, damage.isMuteki);
  // Only the hit that crosses from life to zero is recorded. A victim going from 40 to 0 gets this
  // attack as its last damage; a further hit that finds it at 0 leaves the record alone.
  if (hpBefore >= 1 && victim->Hp() <= 0) {
    if (const Ref<AcBattleHeroControl> hero = Flow().GetPlayerHero(victim->Id())) {
      hero->Damage().SetLastDamage(attack, damage.isWeak);
    }
  }
}

void AcRelayBattleManager::OnMltDamageCallback(int userId, const battle::MltDamage& damage) {
  // Hits that arrive during loading are dropped, not queued.
  if (m_isLoadingCompleted) _onMltDamage(userId, damage);
}

void AcRelayBattleManager::OnMltDamageListCallback(int userId, const battle::MltDamageList& list) {
  if (!m_isLoadingCompleted) return;
  // Entries are applied in the order sent, each judged on its own, so a rejected one does not hold
  // back those after it. Order matters because the hit that takes the last HP is the one recorded.
  for (const Ptr<battle::MltDamage>& damage : list.damageList) {
    if (damage) _onMltDamage(userId, *damage);
  }
}

void AcRelayBattleManager::OnMltDeadCallback(int userId, const battle::MltDead& dead) {
  if (!m_isLoadingCompleted || !dead.damage) return;
  // The dead hero is the sender's own, found by user id; the target named inside the damage is not
  // consulted.
  AcBattleHeroControl* control = GetPlayerHero(userId);
  if (!control) return;
  // The sender's word on the death is final here, whatever HP this device had counted. It is set
  // before the notification so that the death is handled with the hero already at zero.
  control->Hero()->SetHp(0);
  AttackParam attack;
  ConvertMltDamageToAttackParam(*dead.damage, attack);
  AcBattleController::NotifyDeadPlayer(control, attack, dead.damage->isWeak);
}

void AcRelayBattleManager::OnMltSyncPlayerCallback(int userId, const battle::MltSyncPlayer& sync) {
  if (!m_isLoadingCompleted) return;
  AcBattleHeroControl* control = GetPlayerHero(userId);
  if (!control) return;
  control->Remote().SetRemoteHp(sync.hp);
  // A slot out of range skips only the card change; HP and the skill gauge of the same message
  // still count.
  const bool isSlot = sync.equipSlot >= 0 && sync.equipSlot < kCardSlots;
  // Comparing with the current slot keeps a repeated message from announcing a card change that
  // has already happened.
  if (isSlot && control->BattlePlayer()->GetCurrentEquipCardSlotNo() != sync.equipSlot) {
    AcBattleController::NotifyChangeEquipCardPlayer(control, sync.equipSlot);
  }
  control->BattlePlayer()->BattlePlayerSkillGauge()->SetCurrentValue(sync.skillGauge);
}

void AcRelayBattleManager::OnMltPosCallback(int userId, const battle::MltPos& position) {
  if (!m_isLoadingCompleted || IsGameEnded()) return;
  AcBattleHeroControl* control = GetPlayerHero(userId);
  if (!control) return;
  control->SetTarget(PositionOf(position.target), GetTargetObject(position.id));
  control->SetIsInputDash(position.isDash);
  // A hero not yet placed goes through the first-sync step with this position before it becomes
  // the remote target below. PlaceByAction does the same for heroes whose first news is an action.
  if (!control->Marks().IsReceivedFirstSync)
    _onReceiveFirstSync(*control, PositionOf(position.pos));
  control->Remote().SetRemotePos(PositionOf(position.pos), kZero, -1);
  control->Remote().SetRemoteRot(position.rotY);
  control->Targeting().SetSkillTargetObj(GetTargetObject(position.skill_target), true);
  if (!position.inputList.empty()) MergeStickInput(*control, position.inputList);
}

// Without a known land and a known hero that completes it, a capture would change nothing here.
void AcRelayBattleManager::OnMltCaptureLandCallback(int, const battle::MltCaptureLand& capture) {
  if (!m_isLoadingCompleted) return;
  const Ref<AcStageLand> land = AcBattleController::GetLandPoint(capture.landId);
  // The sender's id is ignored here: the capturing hero is the one the message names, and anything
  // but a hero target gives null.
  AcBattleHeroControl* hero =
      IsHeroTarget(capture.from_id) ? GetPlayerHero(capture.from_id->id) : nullptr;
  if (!land || !hero) return;
  hero->Marks().IsReceivedFirstAction = true;
  // The members are entered before the completion is announced, so the land already knows who took
  // part when it changes hands. Entries that are no heroes, or are unknown here, are passed over.
  for (const Ptr<structure::Target>& entry : capture.entry) {
    if (!IsHeroTarget(entry)) continue;
    AcBattleHeroControl* member = GetPlayerHero(entry->id);
    if (!member) continue;
    auto& capturing = land->CapturingHeroList();
    // The list must not hold a hero twice. One that this device had already seen entering is not
    // added again, though it is still told to the land below.
    if (std::ranges::count(capturing, member) == 0) capturing.emplace_back(member);
    land->OnEnterCaptureArea(member);
  }
  AcBattleController::NotifyCompleteCapture(land, hero);
}

void AcRelayBattleManager::OnMltSyncBattleScoreCallback(int userId,
                                                        const battle::MltSyncBattleScore& score) {
  // A sender's own score needs no permission check; scores for other heroes in the list do.
  TakeScore(userId, score.score, score.isFinal);
  for (const Ptr<structure::BattleScoreInfo>& entry : score.scoreList) {
    if (entry && MaySpeakFor(userId, entry->userId))
      TakeScore(entry->userId, entry->score, score.isFinal);
  }
}

// A snapshot sent before the end may arrive after the final score, and must not replace it.
void AcRelayBattleManager::TakeScore(int heroUserId, const Ptr<common::BattleScore>& score,
                                     bool isFinal) {
  // If a final score of 1200 is held and a late snapshot says 1150, the snapshot is dropped. A
  // second final score does replace the first.
  if (!score || (!isFinal && m_finalScores.contains(heroUserId))) return;
  // Stored before the hero is looked up, so a final score is kept even if its hero cannot be found
  // now, and SettleScores can try again.
  if (isFinal) m_finalScores[heroUserId] = score;
  AcBattleHeroControl* control = GetPlayerHero(heroUserId);
  if (!control || !control->BattlePlayer()) return;
  if (const auto& own = control->BattlePlayer()->BattlePlayerScore()) {
    own->CopyFromBattleScoreStructure(*score);
  }
}

void AcRelayBattleManager::SettleScores() {
  // Freezing comes before the final scores are written back; the other way round, counting could
  // still go on top of them.
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (player && player->BattlePlayerScore()) player->BattlePlayerScore()->Freeze();
  }
  // TakeScore writes to the same map during this loop. That is sound because the key already
  // exists, so nothing is inserted and the iterator stays valid.
  for (const auto& [heroUserId, score] : m_finalScores) TakeScore(heroUserId, score, true);
}

void AcRelayBattleManager::OnMltCheckArrivalTimeCallback(int userId,
                                                         const battle::MltCheckArrivalTime& probe) {
  if (m_isLoadingCompleted) Global<PacketArrivalTimeReportManager>().ResponsePacket(userId, probe);
}

void AcRelayBattleManager::OnNtfReceiveArrivalTimeCallback(
    int userId, const battle::NtfReceiveArrivalTime& answer) {
  if (m_isLoadingCompleted) Global<PacketArrivalTimeReportManager>().AddRecord(userId, answer);
}

// Works in two stages. The cases here steer something already under way or need no hero, and
// return without marking a first action. Everything else needs the sender's hero, sets the mark
// and goes to ApplyHeroAction.
void AcRelayBattleManager::OnMltActionCallback(int userId, const battle::MltAction& a) {
  if (!m_isLoadingCompleted) return;
  AcBattleHeroControl* hero = GetPlayerHero(userId);
  const auto action = static_cast<ACTION_ID>(a.actionId);
  switch (action) {
    case ACTION_ID::FORCE_ATTACK: {
      if (!hero) return;
      AcBattleObject* target = GetTargetObject(a.id);
      AcBattleHeroControl* targetControl = GetPlayerHero(TargetIdOf(a.id));
      // For this one hero the attack is held back when the target is no player's hero, or when
      // that hero's local force attack count is above zero. Any other attacker passes straight
      // through.
      const bool isGuarded =
          hero->HeroId() == kForceAttackGuardHeroId &&
          (!targetControl || targetControl->Attack().GetLocalForceAttackCount() > 0);
      if (!isGuarded) {
        hero->Attack().NotifyAttack(target, a.subId, a.actionParam1,
                                    AcNetworkUtility::ConvertParamToAttribute(a.actionParam2));
      }
      return;
    }
    case ACTION_ID::DAVAZORO_TARGET:
      if (auto* rocket =
              hero ? hero->Hero()->GetComponent<AcBattleSkillDavazoroRocketHelper>() : nullptr) {
        rocket->SyncHeroSkillTarget(TargetIdOf(a.id), TargetTypeOf(a.id));
      }
      return;
    case ACTION_ID::GRAWTH_RANGE_BUFFDEBUFF_AREA:
      if (!hero) return;
      for (const auto& growth :
           hero->Actions().ActionsOf<AcHeroActionGrowthRangeBuffDebuffArea>()) {
        growth->SyncGrowthSkill(a.actionParam1, a.iActionParam1, TargetIdOf(a.id));
      }
      return;
    case ACTION_ID::TELEPORT_ATTACK_ACTION_TARGET:
      if (!hero) return;
      for (const auto& pursue : hero->Actions().ActionsOf<AcHeroActionTeleportAttackPursue>()) {
        pursue->SetRemoteTarget(TargetIdOf(a.id),
                                static_cast<battle::TARGET_TYPE>(TargetTypeOf(a.id)),
                                a.iActionParam1);
      }
      return;
    case ACTION_ID::SKILL_RANGE_EXEC:
      // The object is found by its own id in subId, so this works even when the sender's hero is
      // not known.
      if (AcBattleSkillRange* object = GetSkillRangeObject(a.subId)) object->NotifyRemoteFire();
      return;
    case ACTION_ID::SKILL_RANGE_DESTROYBYGROUNDLOST:
      if (AcBattleSkillRange* object = GetSkillRangeObject(a.subId)) {
        object->NotifyDestroyByGroundLost();
      }
      return;
    default: break;
  }
  if (!hero) return;
  hero->Marks().IsReceivedFirstAction = true;
  ApplyHeroAction(*hero, a);
}

void AcRelayBattleManager::PlaceByAction(AcBattleHeroControl& hero, const battle::MltAction& a) {
  // Once a hero has been placed, actions no longer move it this way; otherwise each attack would
  // pull it back to where the action began.
  if (hero.Marks().IsReceivedFirstSync) return;
  _onReceiveFirstSync(hero, PositionOf(a.from));
  hero.Remote().SetRemotePos(PositionOf(a.from), kZero, -1);
}

void AcRelayBattleManager::DashAttackByAction(AcBattleHeroControl& hero, const battle::MltAction& a,
                                              bool isSpecial) {
  // The message carries the sender's dash count, which filters out repeats: with a count of 2
  // here, a message saying 2 is ignored and one saying 3 is carried out.
  if (hero.Marks().DashAttackCount >= ToInt(a.actionParam1)) return;
  hero.SetTarget(PositionOf(a.to), GetTargetObject(a.id));
  hero.Marks().TargetGenerateCount = a.subId;
  // The hero must stand where the dash began before the dash starts, or an unplaced hero would set
  // off from the wrong spot.
  PlaceByAction(hero, a);
  if (isSpecial) {
    hero.Dash().SpecialDashAttack();
  } else {
    hero.Dash().DashAttack();
  }
}

void AcRelayBattleManager::ApplyHeroAction(AcBattleHeroControl& hero, const battle::MltAction& a) {
  AcBattleHero& body = *hero.Hero();
  switch (static_cast<ACTION_ID>(a.actionId)) {
    case ACTION_ID::BEGIN_ATTACK: {
      AcBattleObject* target = GetTargetObject(a.id);
      hero.SetTarget(PositionOf(a.to), target);
      hero.Marks().TargetGenerateCount = a.subId;
      hero.Attack().BeginAttack(target);
      PlaceByAction(hero, a);
      break;
    }
    case ACTION_ID::END_ATTACK:
      // The aim point is kept but the target object is cleared; the object that the attack ends on
      // is handed to EndAttack separately.
      hero.SetTarget(PositionOf(a.to), nullptr);
      hero.SetIsInputDash(false);
      hero.Attack().EndAttack(GetTargetObject(a.id));
      PlaceByAction(hero, a);
      break;
    case ACTION_ID::SKILL_ATTACK:
      // Checked before anything is touched, so a bad slot leaves target and dash input as they
      // were.
      if (a.subId < 0 || a.subId >= kCardSlots) break;
      hero.SetTarget(PositionOf(a.to), GetTargetObject(a.id));
      hero.SetIsInputDash(false);
      // Set ahead of SkillAttack so that the sender's index is in place when the skill starts.
      hero.Skills().SetRemoteSkillIndex(ToInt(a.actionParam3));
      hero.Skills().SkillAttack(a.subId, a.actionParam2, false);
      AcBattleBuffDebuffManager::ExecCardSkill(&hero, a);
      break;
    case ACTION_ID::DASH_ATTACK: DashAttackByAction(hero, a, false); break;
    case ACTION_ID::SPECIAL_DASH_ATTACK: DashAttackByAction(hero, a, true); break;
    case ACTION_ID::SPECIAL_ATTACK: {
      hero.Skills().SpecialAttack(a.actionParam2, PositionOf(a.from), PositionOf(a.to));
      const auto& special = hero.HeroReal().HeroSpecialParamGrowth();
      AcBattleBuffDebuffManager::ExecSkill(&hero, special->SkillParamLink(), special,
                                           ESkillSourceType::Special);
      break;
    }
    case ACTION_ID::DASH_DAMAGE: hero.Life().DashDamage(); break;
    case ACTION_ID::LARGE_DAMAGE: hero.Life().LargeDamage(); break;
    case ACTION_ID::MID_DAMAGE: hero.Life().MidDamage(); break;
    case ACTION_ID::RESPAWN: AcBattleController::NotifyRespawnPlayer(&hero, false); break;
    case ACTION_ID::EQUIP_CARD:
      // The change is announced only if the slot is valid and EquipCard reports success.
      if (a.subId >= 0 && a.subId < kCardSlots && hero.BattlePlayer()->EquipCard(a.subId)) {
        AcBattleController::NotifyChangeEquipCardPlayer(&hero, a.subId);
      }
      break;
    case ACTION_ID::TAUNT: hero.Life().Taunt(); break;
    case ACTION_ID::BACK_STEP: hero.Branching().BackStep(); break;
    case ACTION_ID::CAPTURE_LAND: {
      const Ref<AcStageLand> land = AcBattleController::GetLandPoint(a.subId);
      if (!land) break;
      hero.SetTarget(land->Object().Position(), land.Get());
      hero.SetIsInputDash(false);
      // The target is refreshed in any case, but a hero that is capturing or preparing to does not
      // start a second time.
      if (hero.IsInCapturing() || hero.IsPrepareCapturing()) break;
      hero.Capture().CaptureLand(*land);
      land->OnEnterCaptureArea(&hero);
      // If the land already belongs to the hero's group, for instance because the completion
      // arrived before this action, the capture is concluded at once.
      if (land->GroupId() == body.GroupId()) hero.Capture().SuccessCaptureLand(*land);
      break;
    }
    // The `to` field serves as a direction here, not as a point on the stage.
    case ACTION_ID::DASH_BEGIN: hero.SetDashDir(PositionOf(a.to)); break;
    case ACTION_ID::END_HERO_ACTION:
      hero.EndHeroAction(PositionOf(a.from), PositionOf(a.to), a.actionParam1);
      break;
    case ACTION_ID::RESPAWN_STATE: hero.Actions().RespawnState(); break;
    case ACTION_ID::HERO_ACTION_SEND_SKILL:
      hero.Actions().SendSkillSyncForHeroAction(
          a.subId, PositionOf(a.from), PositionOf(a.to), a.actionParam1, a.iActionParam1,
          TargetIdOf(a.id), static_cast<battle::TARGET_TYPE>(TargetTypeOf(a.id)));
      break;
    case ACTION_ID::DASH_SKILLJUMP:
      // The three float parameters travel as the parts of one vector.
      hero.Dash().DashSkillJump(true, PositionOf(a.from), PositionOf(a.to),
                                Vec3(a.actionParam1, a.actionParam2, a.actionParam3));
      break;
    case ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_START:
      body.Setbool_special_skill_cancel_nh(false);
      body.trg_sp_skill_other();
      break;
    case ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_COMPLETE:
      if (auto* airDrop = body.GetComponent<AcBattleSkillAirDropHelper>())
        airDrop->DestroyAirDrop();
      break;
    case ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_CANCEL:
      body.Setbool_special_skill_cancel_nh(true);
      break;
    // Actions without a case in either switch are left to the hero's own action driver, so a new
    // action id ends up there unless it gets a case here.
    default: hero.Actions().HandleActionPacket(a); break;
  }
}

}  // namespace varnex
