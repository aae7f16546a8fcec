/*
 * Decides which of a hero's conditional records are in force, then which of those in force ask for
 * a popup. UpdateBuffConditions reads the lands under the hero once and sends the held records, by
 * skill or by area kind, to a partner, crowd, area or land test. The tests set IsEnable, and the
 * area and land ones clear IsEmitPopup as they switch a record off. EmitBuffPopups reads both
 * flags and sets IsEmitPopup, so a popup is not asked for twice while that flag stands. It has to
 * run after the update to see the states of the same frame.
 */
#include "battle/skills/buffs/buff_conditions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup_manager.h"
#include "battle/stage/land/stage_land.h"
#include "core/math/lc_interpolate.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Potency = EBuffDebuffPotencyType;

// The crowd at which the strength reaches its end value; heroes beyond it add nothing.
constexpr int kFullCrowd = 5;

// The hero that a passive skill needs near its owner, or 0.
int PartnerOf(int skillId) {
  // Pairs of a passive skill and a hero's id. Update takes the 0 that other skills get as "needs
  // no partner" and goes on to its other tests.
  constexpr std::pair<int, int> kPartners[] = {
      {HR_PASSIVE07, 60}, {HR_PASSIVE32, 360}, {HR_PASSIVE33, 350}, {HR_PASSIVE40, 240}};
  for (const auto& [skill, heroId] : kPartners) {
    if (skill == skillId) return heroId;
  }
  return 0;
}

LayerMask HeroLayer() { return LayerMask::Of({"BattleObj"}); }

// Partner and crowd tests share this radius, which comes from the skill's record and not from the
// entry's own values.
float RadiusOf(const AcBattleObjectBuffDebuff& entry) {
  return entry.ParamLink->SkillParamLink()->area_length_min;
}

// The other living heroes near this one. One that is playing dead does not count.
int CountCrowd(const AcBattleHero& center, float radius) {
  // The capsule stands on the hero's feet and is as tall as the hero, so the radius reaches out
  // from the whole body and not from one point.
  const Vec3 feet = center.Position();
  int count = 0;
  for (const Collider* collider :
       Physics::OverlapCapsule(feet, feet + kUp * center.Height(), radius, HeroLayer())) {
    const auto* hero = collider->GetComponent<AcBattleHeroControl>();
    if (!hero || hero->Hero()->IsHpZero()) continue;
    const bool playsDead = hero->Hero()->IsHeroActionAfter() &&
                           hero->HeroReal().HeroActionParamGrowth()->RecordId() == HR_ACTION04;
    if (!playsDead) ++count;
  }
  // One is taken off for the hero in the middle, whom the capsule finds too. Four found make a
  // crowd of 3, eight make 7, which is cut to 5, and none found stays at 0 rather than -1.
  return Clamp(count - 1, 0, kFullCrowd);
}

float CrowdStrength(const AcBattleObjectBuffDebuff& entry, int crowd) {
  using enum LcInterpolate::EaseType;
  constexpr std::array kCurves = {Linear,       EaseOutQuad, EaseOutCubic, EaseOutQuart,
                                  EaseOutQuint, EaseOutExpo, EaseOutCirc};
  // Param4 picks the curve by its place in the list, so the order of kCurves is part of the data's
  // meaning. A number outside the list falls back to Linear.
  const int curve = ToInt(entry.Param4());
  const auto ease =
      LcInterpolate::Ease(curve >= 0 && curve < std::ssize(kCurves) ? kCurves.at(curve) : Linear);
  // Runs from Param2 at no crowd to Param3 at a full one. With Linear, a Param2 of 1, a Param3 of
  // 2 and a crowd of 3, the strength is 1 + 1 * 3 / 5 = 1.6.
  return ease(entry.Param2(), entry.Param3() - entry.Param2(), static_cast<float>(crowd),
              kFullCrowd);
}

// Decides one hero's records for one frame.
class ConditionCheck {
 public:
  // Keeps references into the player's hero and a list of lands read here, so a check holds good
  // for the frame it was made in and must not outlive the player.
  ConditionCheck(const AcBattlePlayer& player, float areaOutDelay)
      : m_control(*player.HeroControlLink()),
        m_hero(*player.HeroLink()),
        m_areaOutDelay(areaOutDelay),
        m_lands(AcBattleController::GetEnteredBattleObjectArea(m_hero)) {}

  void Update(const BuffDebuffPtr& entry) const {
    // Taken before any test changes the flag, as the voice below is played on the change from off
    // to on and not while a record stays on.
    const bool wasOn = entry->IsEnable;
    // The giver may not be found. The caster is then null, and the tests that need one come out as
    // off.
    const Ptr<AcBattlePlayer> giver = AcBattlePlayerManager::GetBattlePlayerByUserId(entry->UserId);
    const AcBattleHeroControl* caster = giver ? giver->HeroControlLink().Get() : nullptr;
    // Partner and crowd records are settled by their skill alone: they return before the area
    // tests and play no voice here.
    if (PartnerOf(entry->SkillRecordId()) != 0) return ByPartner(entry, caster);
    if (entry->SkillRecordId() == HR_PASSIVE16) return ByCrowd(*entry, caster);
    // Does not return, so a record of this effect that also has an area or land is judged by that
    // next, and the later test may overrule this one.
    if (entry->EffectId() == SKILL_INVISIBILITY_WHEN_DASHING) {
      m_hero.SetBuffDebuffEnabled(entry, caster && caster->State().CanHide(), true);
    }
    if (entry->BuffArea == EBuffDebuffArea::Obj) {
      ByArea(entry);
    } else if (entry->BuffArea == EBuffDebuffArea::Land) {
      ByLand(entry, caster);
    } else {
      return;
    }
    if (!wasOn && entry->IsEnable) m_hero.PlayBuffDebuffVoice(*entry);
  }

 private:
  // The last argument is true only on the change from off to on, so a record that stays on is not
  // announced as new in each frame.
  void Switch(const BuffDebuffPtr& entry, bool on) const {
    m_hero.SetBuffDebuffEnabled(entry, on, on && !entry->IsEnable);
  }

  void ByPartner(const BuffDebuffPtr& entry, const AcBattleHeroControl* caster) const {
    // The search is around the giver, while it is the holder who must be alive: a partner close to
    // the holder but far from the giver does not count.
    Switch(entry, caster && !m_hero.IsHpZero() &&
                      AcBattleUtility::CheckExistsHeroNearby(caster->Position(), RadiusOf(*entry),
                                                             caster->Hero()->Height(), HeroLayer(),
                                                             PartnerOf(entry->SkillRecordId())));
  }

  static void ByCrowd(AcBattleObjectBuffDebuff& entry, const AcBattleHeroControl* caster) {
    const int crowd = caster ? CountCrowd(*caster->Hero(), RadiusOf(entry)) : 0;
    // Sets the fields directly, as the strength has to follow the crowd in each frame even while
    // the record stays on. Without a crowd the value goes back to 1.
    entry.IsEnable = crowd > 0;
    entry.RawParam = crowd > 0 ? CrowdStrength(entry, crowd) : 1;
  }

  void ByArea(const BuffDebuffPtr& entry) const {
    const AcBattleBuffDebuffArea* area = entry->LinkArea;
    if (!area) return;
    // The giver's own aura record holds until the hero is dying, whether or not the hero touches
    // the area or the area is enabled.
    const bool isOwnAura = entry->SkillRecordId() == HR_PASSIVE15 && entry->UserId == m_hero.Id() &&
                           !m_hero.IsDeading();
    if (isOwnAura || (area->IsEnable() && m_control.Contacts().IsInArea(*area))) {
      // Coming back inside cancels a running delay, so the next time outside starts with the full
      // one.
      entry->OutsideDelay = 0;
      return Switch(entry, true);
    }
    if (!entry->IsEnable) return;
    // The first frame outside only starts the delay, and later ones count it down. With a delay of
    // 1 and frames of 0.25 seconds, the record goes off in the fourth frame after that first.
    if (entry->OutsideDelay <= 0) {
      entry->OutsideDelay = m_areaOutDelay;
      return;
    }
    entry->OutsideDelay -= AcGameTimer::Game().deltaTime();
    if (entry->OutsideDelay > 0) return;
    entry->IsEnable = false;
    // Lets the popup come again when the hero next enters.
    entry->IsEmitPopup = false;
  }

  // 0 outside the lands, and where those of different groups overlap.
  int LandGroup() const {
    // Takes the first group other than 0 and gives up at a second one. Groups 0, 1, 1 give 1,
    // while 1, 2 give 0; lands of group 0 neither decide nor dispute.
    int group = 0;
    for (const AcStageLand* land : m_lands) {
      if (group == 0) group = land->GroupId();
      if (land->GroupId() != 0 && land->GroupId() != group) return 0;
    }
    return group;
  }

  // One land must hold both heroes; standing on two separate lands of the same group is not
  // enough.
  bool SharesLandWith(const AcBattleHeroControl* caster) const {
    const auto holdsCaster = [&](const AcStageLand* land) { return land->IsIn(caster->Hero()); };
    return caster && std::ranges::any_of(m_lands, holdsCaster);
  }

  void ByLand(const BuffDebuffPtr& entry, const AcBattleHeroControl* caster) const {
    const bool isOwn = LandGroup() == m_hero.GroupId();
    const bool isEnemys = LandGroup() == AcBattleUtility::GetGroupIdInverse(m_hero.GroupId());
    switch (entry->AreaShape) {
      case MASTER_HERO_ID::AREA_FRIEND: entry->IsEnable = isOwn; break;
      case MASTER_HERO_ID::AREA_ENEMY: entry->IsEnable = isEnemys; break;
      case MASTER_HERO_ID::AREA_FRIEND_TOUCH:
        Switch(entry,
               isOwn && SharesLandWith(caster) && caster->Passive().IsAffectingPassiveSkill());
        break;
      case MASTER_HERO_ID::AREA_ENEMY_TOUCH:
        Switch(entry, isEnemys && SharesLandWith(caster));
        break;
      // Other shapes are never switched on here, only off once the hero stands on no land or on
      // disputed ground.
      default:
        if (LandGroup() == 0) entry->IsEnable = false;
    }
    if (!entry->IsEnable) entry->IsEmitPopup = false;
  }

  const AcBattleHeroControl& m_control;
  AcBattleHero& m_hero;
  float m_areaOutDelay;
  StageLandList m_lands;
};

// A buff that debuffs outweigh, or the reverse, keeps its popup until the balance turns. The
// balance of each potency is weighed once for all the entries of a frame.
class Balances {
 public:
  // Keeps a reference to the list, which must outlive this object. The balances are not weighed
  // again if the records change.
  explicit Balances(const BuffDebuffList& held) : m_held(held) {}

  bool IsOutweighed(const AcBattleObjectBuffDebuff& entry) {
    const Potency potency = entry.PotencyType();
    const auto weighed = std::ranges::find(kWeighed, potency);
    // A potency that is not weighed has no opposite to lose to, so its popup is never held back.
    if (weighed == std::end(kWeighed)) return false;
    std::optional<EBuffOrDebuff>& balance = m_balances[weighed - std::begin(kWeighed)];
    if (!balance) {
      balance = AcBattleUtility::GetBuffOrDebuff(
          AcBattleUtility::CalcBuffDebuffParam(1, m_held, potency));
    }
    return *balance != entry.BuffOrDebuff;
  }

 private:
  static constexpr Potency kWeighed[] = {Potency::Attack, Potency::Defence, Potency::Life,
                                         Potency::Speed};

  const BuffDebuffList& m_held;
  std::array<std::optional<EBuffOrDebuff>, std::size(kWeighed)> m_balances;
};

// Of like records in force, the one with the greatest Param speaks for all: 1.2 gives way to 1.5.
// Between equals the one already announced wins, so two new equal ones give a single popup, the
// first in the list. Category 0 takes no part.
bool IsDuplicate(const AcBattleObjectBuffDebuff& entry, const BuffDebuffList& held) {
  return entry.Category != 0 && std::ranges::any_of(held, [&](const BuffDebuffPtr& other) {
           const bool isAlike = other.get() != &entry && other->IsEnable &&
                                other->Category == entry.Category &&
                                other->PotencyType() == entry.PotencyType() &&
                                other->BuffOrDebuff == entry.BuffOrDebuff;
           return isAlike && (other->Param() > entry.Param() ||
                              (other->Param() == entry.Param() && other->IsEmitPopup));
         });
}

}  // namespace

void UpdateBuffConditions(const AcBattlePlayer& player, float areaOutDelay) {
  // Made once for all the records, so they are judged by the same lands.
  const ConditionCheck check(player, areaOutDelay);
  // A copy, as switching a record on may add or remove others.
  const BuffDebuffList held = player.HeroLink()->GetBuffDebuffList();
  for (const BuffDebuffPtr& entry : held) check.Update(entry);
}

void EmitBuffPopups(const AcBattlePlayer& player) {
  AcBattleHero& hero = *player.HeroLink();
  const BuffDebuffList& held = hero.GetBuffDebuffList();
  Balances balances(held);
  for (const BuffDebuffPtr& entry : held) {
    // An outweighed record is passed over without being marked, which is what lets its popup come
    // later when the balance turns.
    if (!entry->IsEnable || entry->IsEmitPopup || balances.IsOutweighed(*entry)) continue;
    // Popups are for what this device's player receives or gives; effects between two others stay
    // silent.
    const bool concernsOwner =
        player.IsOwner() || entry->UserId == AcBattlePlayerManager::GetBattlePlayerOwnerUserId();
    if (concernsOwner && !IsDuplicate(*entry, held) && entry->SkillRecordId() != SP_SKILL04 &&
        !player.HeroControlLink()->IsDavazoroStun()) {
      AcBattleGuiBuffDebuffPopupManager::Emit(player.Id(), &hero.Object(), entry->AffectType());
    }
    // Marked even when no popup was shown, so a duplicate or a record between others does not
    // bring up a late popup once the reason for its silence ends.
    entry->IsEmitPopup = true;
  }
}

}  // namespace varnex
