/*
 * Owns the units that make up a hero's controller and passes calls on to them. The units are
 * members of one struct that is created with the controller, and all but the object ids are given
 * a reference to it, so that one unit can reach another through the controller's accessors.
 * Events, queries and collisions that arrive at the controller end in a unit, in the effect or
 * custom component, or in one of two skill queues that the end of the frame empties.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_branching.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/skill/hero_buffs.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_custom.h"
#include "battle/presentation/battle_hero_effect.h"

namespace varnex {

// Members are built in the order written here and destroyed in reverse, so a unit whose
// constructor or destructor needs another one has to stand below it. The pointer to this struct is
// set only when the whole struct is built; until then a unit's constructor must not call the
// controller's accessors, which go through that pointer.
struct AcBattleHeroControl::Units {
  // Has to stay the first member, because the initialisers below read it.
  AcBattleHeroControl& control;
  // Has no way back to the controller, so what it needs must be passed in, as Initialize does with
  // the group and the player's index.
  HeroObjectIds objectIds{};
  HeroState state{control};
  HeroEventSink events{control};
  HeroLook look{control};
  HeroInput input{control};
  HeroLocomotion locomotion{control};
  HeroRemoteSync remote{control};
  HeroForces forces{control};
  HeroContacts contacts{control};
  HeroBranching branching{control};
  HeroTargeting targeting{control};
  HeroAttack attack{control};
  HeroDashAttack dash{control};
  HeroCapture capture{control};
  HeroLife life{control};
  HeroSkills skills{control};
  HeroAreaSearch areaSearch{control};
  HeroPassive passive{control};
  HeroBuffs buffs{control};
  HeroDamage damage{control};
  HeroActionDriver actions{control};
};

// The controller is still under construction when the units receive it. Its body and effect are
// found in OnCreate and its player comes later still, so a unit's constructor may keep the
// reference but must not look for those through it.
AcBattleHeroControl::AcBattleHeroControl() : m_units(new Units{*this}) {}

// Defined here, where Units is a complete type, since the owner of a struct that is only declared
// elsewhere needs the full type to destroy it.
AcBattleHeroControl::~AcBattleHeroControl() = default;

// These accessors are const but hand out units that can be changed: the controller's constness
// does not reach through the pointer. The references stay valid as long as the controller lives,
// so a caller must not keep one beyond that.
HeroObjectIds& AcBattleHeroControl::ObjectIds() const { return m_units->objectIds; }
HeroState& AcBattleHeroControl::State() const { return m_units->state; }
HeroEventSink& AcBattleHeroControl::Events() const { return m_units->events; }
HeroLook& AcBattleHeroControl::Look() const { return m_units->look; }
HeroInput& AcBattleHeroControl::Input() const { return m_units->input; }
HeroLocomotion& AcBattleHeroControl::Locomotion() const { return m_units->locomotion; }
HeroRemoteSync& AcBattleHeroControl::Remote() const { return m_units->remote; }
HeroForces& AcBattleHeroControl::Forces() const { return m_units->forces; }
HeroContacts& AcBattleHeroControl::Contacts() const { return m_units->contacts; }
HeroBranching& AcBattleHeroControl::Branching() const { return m_units->branching; }
HeroTargeting& AcBattleHeroControl::Targeting() const { return m_units->targeting; }
HeroAttack& AcBattleHeroControl::Attack() const { return m_units->attack; }
HeroDashAttack& AcBattleHeroControl::Dash() const { return m_units->dash; }
HeroCapture& AcBattleHeroControl::Capture() const { return m_units->capture; }
HeroLife& AcBattleHeroControl::Life() const { return m_units->life; }
HeroSkills& AcBattleHeroControl::Skills() const { return m_units->skills; }
HeroAreaSearch& AcBattleHeroControl::AreaSearch() const { return m_units->areaSearch; }
HeroPassive& AcBattleHeroControl::Passive() const { return m_units->passive; }
HeroBuffs& AcBattleHeroControl::Buffs() const { return m_units->buffs; }
HeroDamage& AcBattleHeroControl::Damage() const { return m_units->damage; }
HeroActionDriver& AcBattleHeroControl::Actions() const { return m_units->actions; }

// What the controller hands straight to one of its units.

AcBattleObject* AcBattleHeroControl::TargetObj() const { return Targeting().TargetObj(); }

Vec3 AcBattleHeroControl::TargetPos() const { return Targeting().TargetPos(); }

void AcBattleHeroControl::SetTarget(Vec3 position, AcBattleObject* object) {
  Targeting().SetTarget(position, object);
}

const std::vector<Ptr<AcHeroAction>>& AcBattleHeroControl::HeroActions() const {
  return Actions().HeroActions();
}

bool AcBattleHeroControl::SkillAttack(int slotNo, float remoteRandomValue, bool ignoreSilent) {
  return Skills().SkillAttack(slotNo, remoteRandomValue, ignoreSilent);
}

AcBattleObject* AcBattleHeroControl::GetNearTargetObject() {
  return AreaSearch().GetNearTargetObject();
}

// The frame update calls this after the near objects are refreshed and before the action advances,
// so the branch is checked against this frame's objects.
void AcBattleHeroControl::CheckActionBranch() { Branching().CheckActionBranch(); }

void AcBattleHeroControl::ActionSkillAttack(float deltaTime) {
  Skills().ActionSkillAttack(deltaTime);
}

void AcBattleHeroControl::ResetStateFlag() { State().ResetStateFlag(); }

// The elapsed time is not passed on, so a caller can't slow or speed up the state through it.
void AcBattleHeroControl::UpdateState(float /*deltaTime*/) { State().UpdateState(); }

// The vector is passed on by reference and can be changed in place, so the caller has to go on
// with its value after the call.
void AcBattleHeroControl::MoveJet(Vec3& move, float deltaTime) {
  Forces().MoveJet(move, deltaTime);
}

void AcBattleHeroControl::UpdateDamage() { Damage().UpdateDamage(); }

void AcBattleHeroControl::UpdateTargetUI() { Targeting().UpdateTargetUI(); }

bool AcBattleHeroControl::IsEnablePassiveSkill() { return Passive().IsEnablePassiveSkill(); }

void AcBattleHeroControl::EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime) {
  Actions().EndHeroAction(from, to, remoteElapsedTime);
}

void AcBattleHeroControl::SyncHeroActionEnabled(bool held) {
  Actions().SyncHeroActionEnabled(held);
}

// The cast checks nothing, so the caller has to pass a valid combination of ATK_ATTR flags.
void AcBattleHeroControl::SendAttack(float rate, int attr) {
  Attack().SendAttack(rate, static_cast<battle::ATK_ATTR>(attr));
}

// Queues the skill, where SendAttack hands its attack on at once. Two events before the same
// update give two entries in their order of arrival, and EndFrame drops both at the end of that
// update, used or not.
void AcBattleHeroControl::SendSkill(int index, float rate, int attr) {
  Skills().m_trigSkills.push_back({index, rate, attr});
}

// Has a queue of its own, so index 0 here and index 0 in SendSkill do not get mixed up.
void AcBattleHeroControl::SendSpecialSkill(int index, float rate, int attr) {
  Skills().m_trigSpecialSkills.push_back({index, rate, attr});
}

void AcBattleHeroControl::SendTrg(const HeroTrgEvent& event) { Events().SendTrg(event); }

// The form with a name goes straight to the effect component, while the form with a cue goes
// through the events unit. A rule added to one path does not hold for the other.
void AcBattleHeroControl::SendSE(const std::string& name) { m_effect->PlayAnimationEventSE(name); }

void AcBattleHeroControl::SendSE(const HeroSoundCue& cue) { Events().SendSE(cue); }

void AcBattleHeroControl::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  Events().SendFootStepSE(bone, offset);
}

// Split in the same way as the sounds: a name goes to the effect component, a cue to the events
// unit.
void AcBattleHeroControl::SendEffect(const std::string& name) {
  m_effect->PlayAnimationEventEffect(name);
}

void AcBattleHeroControl::SendEffect(const HeroEffectCue& cue) { Events().SendEffect(cue); }

void AcBattleHeroControl::SendSkillEffect(const HeroEffectCue& cue) {
  Events().SendSkillEffect(cue);
}

void AcBattleHeroControl::SetEmitterPos(const std::string& name) { m_effect->SetEmitterPos(name); }

void AcBattleHeroControl::SendVoice(const HeroVoiceCue& cue) { Events().SendVoice(cue); }

// Passes the group on only when there is no record: group 3 with null reaches the events unit as
// 3, while a call with a record does nothing here.
void AcBattleHeroControl::SendVoice(int groupId, const SoundVoiceRow* record) {
  if (!record) Events().SendVoice(groupId);
}

// The spans do not own their elements and last only as long as the caller's arrays, so a handler
// that acts later has to copy what it needs.
void AcBattleHeroControl::SendCustom(const std::string& command,
                                     std::span<const std::string> strings,
                                     std::span<const int> ints, std::span<const float> floats) {
  m_custom->SendCustom(*this, command, strings, ints, floats);
}

// The marker waits for the late update, so that it follows the target which the frame update has
// chosen and not the one from the frame before.
void AcBattleHeroControl::OnLateUpdate() { UpdateTargetUI(); }

// What this and the handlers below gather is used by the next physics step, which clears the
// records at its end. A contact that lasts has to be reported again after each step.
void AcBattleHeroControl::OnTriggerEnter(Collider& other) { Contacts().OnTriggerEnter(other); }

void AcBattleHeroControl::OnTriggerStay(Collider& other) { Contacts().OnTriggerStay(other); }

void AcBattleHeroControl::OnTriggerExit(Collider& other) { Contacts().OnTriggerExit(other); }

void AcBattleHeroControl::OnCollisionStay(const Collision& collision) {
  Contacts().OnCollisionStay(collision);
}

}  // namespace varnex
