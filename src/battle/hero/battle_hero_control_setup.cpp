/*
 * Builds up a hero's controller in stages and takes it down again. Creation finds the components
 * and child colliders, a container template supplies the marker and the area, the player is
 * linked, and the start hands the body its event receivers and seeds the positions. Initialize
 * then brings up skills, passives, actions and packet handlers; it reads the group that linking
 * the player stored in the body, so it has to come after that.
 */
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hero/components/battle_hero_precise_collider_wrapper.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_buffs.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_custom.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_unique_hero_effect.h"
#include "battle/presentation/battle_hero_effect.h"
#include "core/update_order.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
namespace varnex {
namespace {

constexpr Vec3 kAboveTheFloor{0, 0.02f, 0};

// Fills the part only if it is still empty and the child exists. A part that is already set stays,
// and a missing child leaves it null, so code that uses such a part has to allow for null.
template <class T>
void WireFromChild(Ref<T>& part, const SceneObject& object, std::string_view childName) {
  const SceneObject* child = object.FindChild(childName);
  if (!part && child) part = child->GetComponent<T>();
}

}  // namespace

// These values are described to the schema, while the agent, the colliders and the marker are not:
// WireParts has to find those on the object and its children.
void AcBattleHeroControl::Rig::Describe(Schema<Rig>& schema) {
  schema.VARNEX_FIELD(m_dischargePower);
  schema.VARNEX_FIELD(m_attackAreaOffsetRate);
  schema.VARNEX_FIELD(m_ignoreAgentDist);
  schema.VARNEX_FIELD(m_stopDistanceAtFriendLand);
  schema.VARNEX_FIELD(m_stopDistanceAtHero);
}

void AcBattleHeroControl::Describe(Schema<AcBattleHeroControl>& schema) {
  schema.UpdateOrder(UpdateOrder::kHeroControl);
  schema.VARNEX_FIELD(m_rig);
}
VARNEX_COMPONENT(AcBattleHeroControl);

void AcBattleHeroControl::OnCreate() {
  WireParts();
  m_hero = GetComponent<AcBattleHero>();
  // May be null, in which case InitializePreciseCollider builds nothing. The two parts below are
  // added when the object lacks them.
  m_heroParam = GetComponent<AcBattleHeroParam>();
  m_effect = Object().GetOrAddComponent<AcBattleHeroEffect>();
  m_custom = Object().GetOrAddComponent<AcBattleHeroCustom>();
}

void AcBattleHeroControl::WireParts() {
  m_rig.m_agent = GetComponentInChildren<NavAgent>();
  m_rig.m_colliderDamage = GetComponent<CapsuleCollider>();
  // The children are found by exactly these names. If this one is not found, the discharge area
  // stays null and SetUpColliders falls back on the body's radius.
  WireFromChild(m_rig.m_dischargeArea, Object(), "DischageArea");
  WireFromChild(m_rig.m_colliderAttack, Object(), "AttackArea");
  WireFromChild(m_rig.m_targetUi, Object(), "Shadow");
}

// Dereferences the body for the marker, so it must not run before OnCreate has found it.
void AcBattleHeroControl::InitializeBeforeSetPlayer(const SceneObject& containerTemplate) {
  SceneObject& container = Instantiate(containerTemplate);
  if (auto* marker = container.GetComponentInChildren<IHeroTargetMarker>()) {
    marker->Initialize(*m_hero);
    marker->SetPivot(*m_hero);
    // Replaces the marker that WireParts may have taken from the "Shadow" child.
    m_rig.m_targetUi = marker;
  }
  if (SceneObject* area = container.FindChild("Area")) {
    area->SetParent(&Object());
    // The local values are set after the change of parent, because they are relative to it: the
    // area ends up 0.02 above the hero's own origin, whatever its place in the container was.
    area->SetLocalPosition(kAboveTheFloor);
    area->SetLocalRotation(kNoRotation);
    area->SetLocalScale(kOne);
  }
  // What still lies below the container goes with it, so the area has to be moved out before this
  // line.
  Destroy(&container);
}

void AcBattleHeroControl::SetBattlePlayer(Ptr<AcBattlePlayer> player) {
  // The player must not be null, as the next line dereferences it. From here on only the body can
  // hold back the frame update.
  m_battlePlayer = std::move(player);
  m_battlePlayer->LinkHeroControl(this);
  m_hero->SetPlayerInfo(UserId(), m_battlePlayer->PlayerInfoLink()->groupId, PlayerIndex());
  m_hero->SetBattleParam(HeroReal().TotalLife());
  // Reads back the group that SetPlayerInfo has just stored, so it can't move above that call.
  m_effect->SetupInfo(*this, static_cast<EGroupId>(m_hero->GroupId()));
  const AttackRangeInfo range = Attack().GetAttackRangeInfo();
  Targeting().SizeAttackVolume(range.radius, range.offset);
}

void AcBattleHeroControl::OnStart() {
  // The controller is the receiver for both the animation events and the custom ones. The call
  // returns before the model is attached, which is why AwaitBody is started at the end.
  m_hero->Init(this, this);
  // Clears the flying bit and leaves the others: a mask of 13 with a flying bit of 4 becomes 9.
  m_rig.m_agent->SetAreaMask(m_rig.m_agent->AreaMask() & ~MaskOf(NavArea::Fly));
  // The agent walks ahead of the body, so it must not be carried by it.
  AgentTransform().SetParent(Object().Parent());
  Targeting().SetTargetPos(Position());
  Remote().ResetRemotePos(Position());
  Remote().ResetRemoteRotYDelta();
  SetUpColliders();
  if (!IsManualPlayer()) Targeting().SetHideTargetUIFlag(HideTargetUIFlag::Remote);
  StartRoutine(AwaitBody());
}

void AcBattleHeroControl::SetUpColliders() {
  CapsuleCollider& body = *m_rig.m_colliderDamage;
  CapsuleCollider* discharge = m_rig.m_dischargeArea;
  const float dischargeRadius = discharge ? discharge->Radius() : body.Radius();
  // The smaller radius becomes the hero's and the larger one its discharge radius, whichever
  // collider they come from. A body of 0.5 with an area of 1.2 gives 0.5 and 1.2, and so does a
  // body of 1.2 with an area of 0.5. Without a discharge area both are the body's radius.
  m_hero->SetRadius(std::min(body.Radius(), dischargeRadius));
  m_hero->SetDischargeRadius(std::max(body.Radius(), dischargeRadius));
  if (!discharge) return;
  // Both colliders belong to the same hero and move together, so a contact between them would say
  // nothing about other objects.
  body.Ignore(*discharge);
  discharge->Object().SetLayer(LayerId::BattleArea);
  discharge->Object().SetTag("BattleArea/DischargeArea");
}

Routine AcBattleHeroControl::AwaitBody() {
  co_await Until([this] { return m_hero->IsReady(); }, "a hero's model");
  co_await NextFrame();
  // HasDash answers false while there is no animator, so asking before the body is ready would
  // latch a hero without a dash.
  m_latches.m_hasDash = m_hero->HasDash();
  Contacts().ResetSafePositions();
}

void AcBattleHeroControl::Initialize() {
  Skills().InitializeSpecialSkill();
  Passive().InitializePassiveSkill();
  Actions().InitializeHeroAction();
  Events().InitializeGuardEffectComponent();
  Buffs().InitializeBuffDebuffSubscriptions();
  InitializeLateComponents();
  ObjectIds().InitializeSkillSequenceNo(m_hero->GroupId(), PlayerIndex());
  Actions().InitializeActionPacketHandlers();
  InitializePreciseCollider();
  m_custom->LazyInitialize();
}

// Reaches the children that exist at this moment. A part added below the hero after this call gets
// no owner, hero or costume from it.
void AcBattleHeroControl::InitializeLateComponents() {
  for (auto* effect : GetComponentsInChildren<AcBattleFxUniqueHeroEffect>())
    effect->SetOwnerUserId(UserId());
  const structure::HeroInfo& info = *HeroReal().HeroRealLink()->HeroInfo();
  for (IHeroComponent* part : GetComponentsInChildren<IHeroComponent>())
    part->Initialize(info.heroId, info.costumeNo);
}

void AcBattleHeroControl::InitializePreciseCollider() {
  // Without the parameters neither the capsule nor its wrapper is made, so code that uses
  // PreciseColliderWrapper has to allow for that.
  if (!m_heroParam) return;
  SceneObject& object = SceneObject::Create("PreciseCollider", &Object());
  object.SetLayer(LayerId::Hero);
  auto& capsule = object.AddComponent<CapsuleCollider>();
  // A trigger reports overlaps without blocking, so this capsule does not stand in the way of
  // anything that moves.
  capsule.SetTrigger(true);
  capsule.SetHeight(m_heroParam->PreciseColliderHeight);
  // Half the height puts the capsule's foot at the hero's origin: a height of 1.8 gives a centre
  // at 0.9.
  capsule.SetCenter(kUp * (m_heroParam->PreciseColliderHeight * 0.5f));
  capsule.SetRadius(m_heroParam->PreciseColliderRadius);
  PreciseColliderWrapper = object.AddComponent<AcBattleHeroPreciseColliderWrapper>();
  PreciseColliderWrapper->SetHeroControl(this);
}

// The agent and the marker, with the blob shadow under it, no longer lie below the hero's object:
// they go with it, or a hero that leaves a lounge would leave its shadow on the floor.
void AcBattleHeroControl::OnDestroy() {
  // An agent that still lies within the hero's object, as when OnStart never ran, goes with that
  // object and needs no call of its own.
  if (m_rig.m_agent && !AgentTransform().IsWithin(Object())) Destroy(&AgentTransform());
  // The marker is held by its interface, so the cast is needed to reach its scene object. It
  // yields null both for an empty reference and for a marker that is no component.
  if (auto* marker = dynamic_cast<Component*>(m_rig.m_targetUi.Get())) {
    if (!marker->Object().IsWithin(Object())) Destroy(&marker->Object());
  }
}

}  // namespace varnex
