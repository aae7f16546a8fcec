/*
 * Turns the progress of a hero's animation into events and hands them to the receivers for sounds,
 * effects, hits, faces and commands. OnCreate groups the events by clip name and indexes the scene
 * objects by name. In each frame OnUpdate lets one cursor per animator layer track the animator,
 * and OnLateUpdate advances the cursors, dispatches the events they passed and then writes the
 * held bone scales. The short methods near the end reach the receivers directly, without the
 * timeline.
 */
#include "battle/hero/timeline/battle_hero_animation.h"

#include "app/config_param.h"
#include "battle/hero/timeline/timeline_cursor.h"
#include "battle/players/battle_param.h"
#include "battle/presentation/hero/spring_bone.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/game_behaviour.h"
#include "common/game_utility.h"
#include "core/scene/scene_extensions.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/look_at.h"
#include "engine/scene/schema.h"

namespace varnex {

AcBattleHeroAnimation::AcBattleHeroAnimation() = default;
AcBattleHeroAnimation::~AcBattleHeroAnimation() = default;

void AcBattleHeroAnimation::OnCreate() {
  m_animator = GetComponent<Animator>();
  m_lookIK = GetComponent<HeadLookAt>();
  if (m_lookIK) m_targetLookIKWeight = m_lookIK->Weight();
  // Has to come before GroupEvents, which keeps pointers to the events. Without a parameter
  // object, the events set on the component itself stay in use.
  if (m_parameter) m_events = m_parameter->events;
  GroupEvents();
  IndexTransforms();
  // Detached only after the indexing, so that a look-at object below the hero can still be found
  // by name.
  if (m_transLookAt) m_transLookAt->SetParent(nullptr);
}

// The look-at object has left the hero's hierarchy in OnCreate, so it would not go away together
// with the hero.
void AcBattleHeroAnimation::OnDestroy() { Destroy(m_transLookAt.Get()); }

void AcBattleHeroAnimation::GroupEvents() {
  const auto group = [this](const auto& events) {
    // The lists hold addresses, so the event vectors must not grow or shrink afterwards.
    for (const HeroEvent& event : events) m_dicEvents[event.anim].push_back(&event);
  };
  group(PosEvents());
  group(TrgEvents());
  group(ParamEvents());
  group(FacialEvents());
  group(AttackEvents());
  // The sort is stable, so events at the same time keep the order of the groups above: a sound and
  // a hit both at 0.5 are sent sound first.
  for (auto& [clip, events] : m_dicEvents) std::ranges::stable_sort(events, {}, &HeroEvent::time);
  // The cached entries point to lists made before this grouping.
  m_seenClips.clear();
  m_isSorted = true;
}

// Of two objects with one name, the first is kept.
void AcBattleHeroAnimation::IndexTransforms() {
  for (SceneObject* part : Object().Subtree()) m_dicTransforms.try_emplace(part->Name(), part);
  if (!AcBattleController::IsValid()) return;
  // Added after the hero's own parts, so a part with the same name wins over the camera. Without a
  // battle controller these two names are not added.
  m_dicTransforms.try_emplace("BattleCamera",
                              AcBattleController::GetBattleAnimationCameraTransform());
  m_dicTransforms.try_emplace("Camera", AcBattleController::GetBattleCameraBaseTransform());
}

// Null means that the clip has no events.
const AcBattleHeroAnimation::EventList* AcBattleHeroAnimation::GetAnimationEventList(
    std::string_view clipName) const {
  const auto found = m_dicEvents.find(clipName);
  return found == m_dicEvents.end() ? nullptr : &found->second;
}

// Each frame asks for the clips that play, a few of the many that have events.
const AcBattleHeroAnimation::EventList* AcBattleHeroAnimation::EventsOf(const Clip& clip) {
  // A linear search is enough for the few clips that play. The name is compared too, since another
  // clip may come to lie at an address seen before.
  const auto seen = std::ranges::find(m_seenClips, &clip, &SeenClip::clip);
  if (seen != m_seenClips.end() && seen->name == clip.Name()) return seen->events;
  const EventList* events = GetAnimationEventList(clip.Name());
  if (seen != m_seenClips.end()) {
    *seen = {&clip, clip.Name(), events};
  } else {
    // A null result is stored as well, so a clip without events is not looked up again in each
    // frame.
    m_seenClips.push_back({&clip, clip.Name(), events});
  }
  return events;
}

// Rewrites the names inside the events themselves, so the grouped pointers see the change. With
// variation 3, "fx_{variation}" becomes "fx_03".
void AcBattleHeroAnimation::SetHeroVariation(int variation) {
  constexpr std::string_view kPlaceholder = "{variation}";
  if (std::exchange(heroVariation, variation) == variation) return;
  for (HeroPosEvent& event : m_events.m_posEvents) {
    const HeroEventType type = event.EventType();
    if (type != HeroEventType::Effect && type != HeroEventType::SkillEffect) continue;
    // Repeats until no placeholder is left, so a name may contain several. It ends because the
    // digits put in never form a new one.
    for (size_t at; (at = event.name.find(kPlaceholder)) != std::string::npos;) {
      event.name.replace(at, kPlaceholder.size(), fmt::format("{:02}", variation));
    }
  }
}

// In seconds and not wrapped to the clip: a normalized time of 1.5 in a state of 2 seconds gives
// 3. A negative time counts as 0.
float AcBattleHeroAnimation::CurrentAnimationTime() const {
  if (!m_animator) return 0;
  const StateInfo state = m_animator->NewestState();
  return std::max(state.normalizedTime, 0.0f) * state.length;
}

std::string AcBattleHeroAnimation::GetCurrentClipName() const {
  return m_animator ? AnimatorExtension::GetMostWeightedClipName(*m_animator) : "";
}

// Of clips with equal weight the first wins, and an empty list gives null.
Ptr<Clip> AcBattleHeroAnimation::GetMostWeightAnimationClip(
    const std::vector<WeightedClip>& clips) {
  return clips.empty() ? nullptr : std::ranges::max_element(clips, {}, &WeightedClip::weight)->clip;
}

SceneObject* AcBattleHeroAnimation::FindTransform(std::string_view name) const {
  const auto found = m_dicTransforms.find(name);
  return found == m_dicTransforms.end() ? nullptr : found->second.Get();
}

// Only records the scale; OnLateUpdate writes it to the bone.
void AcBattleHeroAnimation::SetBoneScale(std::string_view boneName, const Vec3& scale) {
  SceneObject* bone = FindTransform(boneName);
  if (!bone) return;
  const auto held = std::ranges::find(m_setBoneWorkList, bone, &SetBoneWork::bone_trans);
  if (held == m_setBoneWorkList.end()) {
    // The bone's own scale is saved only the first time. If 1 is scaled to 2 and then to 3,
    // clearing still returns it to 1, where saving again would have kept 2.
    m_setBoneWorkList.push_back({bone, bone->LocalScale(), scale});
  } else {
    held->scale = scale;
  }
}

void AcBattleHeroAnimation::ClearBoneScale(std::string_view boneName) {
  SceneObject* bone = FindTransform(boneName);
  const auto held = std::ranges::find(m_setBoneWorkList, bone, &SetBoneWork::bone_trans);
  // An unknown name or a bone that is not held changes nothing.
  if (!bone || held == m_setBoneWorkList.end()) return;
  bone->SetLocalScale(held->default_scale);
  m_setBoneWorkList.erase(held);
}

void AcBattleHeroAnimation::OnUpdate() {
  if (!m_animator) return;
  const int layers = m_animator->LayerCount();
  // Rebuilding loses the progress of all cursors, so it happens only when the number of layers has
  // changed.
  if (std::ssize(m_cursors) != layers) {
    m_cursors.clear();
    for (int layer = 0; layer < layers; ++layer) m_cursors.emplace_back(layer);
  }
  for (TimelineCursor& cursor : m_cursors) cursor.Track(*m_animator);
}

void AcBattleHeroAnimation::OnLateUpdate() {
  // With a parent behaviour, the events and the head follow its clock instead of the game's.
  const float dt =
      m_parentBehaviour ? m_parentBehaviour->deltaTime() : AcGameTimer::Game().deltaTime();
  if (m_lookIK) UpdateLookWeight(dt);
  // Both conditions are tested again for each layer, because a handler called for one layer may
  // change them.
  for (int layer = 0; m_animator && layer < std::ssize(m_cursors); ++layer) FireEvents(layer, dt);
  // Comes after the events, so a scale set by an event shows in the same frame. Writing it every
  // frame keeps it in force until it is cleared.
  for (const SetBoneWork& work : m_setBoneWorkList) {
    if (!work.bone_trans) continue;
    work.bone_trans->SetLocalScale(work.scale);
    for (auto* spring : work.bone_trans->GetComponentsInChildren<SpringBone>())
      spring->UpdateScale();
  }
}

void AcBattleHeroAnimation::UpdateLookWeight(float dt) {
  // The flag lasts for one frame: reading it clears it, and only this frame passes a rate of 0.
  const bool direct = std::exchange(m_isDirectSettingLookIKWeight, false);
  const float rate = direct ? 0 : AcBattleParam::HERO_LOOKIK_WEIGHT_INTER;
  m_lookIK->SetWeight(
      AcGameUtility::CalcInterpolation(m_lookIK->Weight(), m_targetLookIKWeight, rate, dt));
}

// A call made from a handler of the events starts with lists of its own.
void AcBattleHeroAnimation::FireEvents(int layer, float dt) {
  std::vector<TimelineWindow> played = std::exchange(m_played, {});
  std::vector<StateInfo> entered = std::exchange(m_entered, {});
  m_cursors[layer].Advance(*m_animator, dt, Flow().FixHeroAnimationEventChangeState(), played,
                           entered);
  // State changes are reported before any event is sent, so listeners know the new state when its
  // first events arrive.
  for (const StateInfo& state : entered) m_stateChanged.Emit(layer, state);
  for (const TimelineWindow& window : played) {
    const EventList* events = window.clip ? EventsOf(*window.clip) : nullptr;
    if (!events) continue;
    for (const HeroEvent* event : *events) {
      // One window can pass the same event several times, and it is then sent as often; with no
      // pass it is not sent.
      for (int passes = window.CountPasses(*event); passes > 0; --passes) Dispatch(*event);
    }
  }
  // The emptied vectors are handed back so that the next call can reuse their memory.
  played.clear();
  entered.clear();
  m_played = std::move(played);
  m_entered = std::move(entered);
}

// The order of the tests matters, because whatever passes the four casts is treated as a plain
// trigger.
void AcBattleHeroAnimation::Dispatch(const HeroEvent& event) {
  if (const auto* placed = dynamic_cast<const HeroPosEvent*>(&event)) {
    DispatchPlaced(*placed);
  } else if (const auto* hit = dynamic_cast<const HeroAttackEvent*>(&event)) {
    DispatchHit(*hit);
  } else if (const auto* face = dynamic_cast<const HeroFacialEvent*>(&event)) {
    DispatchFacial(*face);
  } else if (const auto* command = dynamic_cast<const HeroParamEvent*>(&event)) {
    DispatchCommand(*command);
  } else if (m_eventReciever && event.EventType() == HeroEventType::Footstep) {
    m_eventReciever->SendFootStepSE(m_footTrans, kZero);
  } else if (m_eventReciever && event.EventType() != HeroEventType::None) {
    // The cast is unchecked and relies on the branches above having taken every other kind of
    // event. A new kind needs its own branch before this one.
    m_eventReciever->SendTrg(static_cast<const HeroTrgEvent&>(event));
  }
}

void AcBattleHeroAnimation::DispatchPlaced(const HeroPosEvent& event) {
  if (!m_eventReciever) return;
  const Ref<SceneObject> bone = event.base_bone.empty() ? nullptr : FindTransform(event.base_bone);
  const HeroEventType type = event.EventType();
  // A sound whose name begins with "vo_" is treated as a voice, so "vo_win" goes to SendVoice even
  // if its type is SE.
  if (type == HeroEventType::Voice ||
      (type == HeroEventType::SE && event.name.starts_with("vo_"))) {
    m_eventReciever->SendVoice({event.name, event.group_id, event.flag, bone, event.is_attach});
  } else if (type == HeroEventType::SE) {
    // Sounds and voices are sent at every quality level; only the effects below are filtered by
    // it.
    m_eventReciever->SendSE(HeroSoundCue{bone, event.name, event.pitch, event.group_id,
                                         event.offset, event.is_attach, event.flag});
  } else if (AcConfigParam::IsEnableQualityLevel(static_cast<int>(event.quality_level))) {
    const HeroEffectCue cue{
        bone,           event.name,           event.offset,    event.offrot,
        event.offscale, event.particle_scale, event.is_attach, event.attach_type,
        event.flag,     event.override_id};
    // Any type other than Effect that gets here is sent as a skill effect.
    type == HeroEventType::Effect ? m_eventReciever->SendEffect(cue)
                                  : m_eventReciever->SendSkillEffect(cue);
  }
}

void AcBattleHeroAnimation::DispatchHit(const HeroAttackEvent& event) {
  if (!m_eventReciever) return;
  // Attack carries no skill index. Every type other than Attack and SpecialSkill is sent as a card
  // skill, which DispatchCommand relies on too.
  if (event.EventType() == HeroEventType::Attack) {
    m_eventReciever->SendAttack(event.atk_rate, event.atk_attr);
  } else if (event.EventType() == HeroEventType::SpecialSkill) {
    m_eventReciever->SendSpecialSkill(event.skill_index, event.atk_rate, event.atk_attr);
  } else {
    m_eventReciever->SendSkill(event.skill_index, event.atk_rate, event.atk_attr);
  }
}

void AcBattleHeroAnimation::DispatchFacial(const HeroFacialEvent& event) {
  if (!m_facialReceiver) return;
  using enum HeroFacialEvent::Type;
  switch (event.set_type) {
    case Set: m_facialReceiver->SendFacial(event.facial_id, event.face_index); break;
    case Reset: m_facialReceiver->ResetFacial(event.face_index); break;
    case Default: m_facialReceiver->SendFacialDefault(event.facial_id, event.face_index); break;
    case DefOnce: m_facialReceiver->SendFacialDefaultOnce(event.facial_id, event.face_index); break;
  }
}

// An event that lacks an argument is skipped.
void AcBattleHeroAnimation::DispatchCommand(const HeroParamEvent& event) {
  const std::vector<float>& floats = event.f_param;
  const HeroEventType type = event.EventType();
  if (type == HeroEventType::Custom) {
    if (!m_customReceiver) return;
    m_customReceiver->SendCustom(event.command, event.s_param, event.i_param, floats);
  } else if (type == HeroEventType::BoneScale) {
    // A scale needs the bone's name and three numbers; further numbers are ignored.
    if (event.s_param.empty() || floats.size() < 3) return;
    SetBoneScale(event.s_param[0], {floats[0], floats[1], floats[2]});
  } else if (type == HeroEventType::ClearBonseScale) {
    if (!event.s_param.empty()) ClearBoneScale(event.s_param[0]);
  } else if (!event.i_param.empty()) {
    // Any other command with a number becomes a hit: the first number is the skill index, while
    // rate and attribute keep the defaults of HeroAttackEvent.
    HeroAttackEvent hit;
    hit.type = event.type;
    hit.skill_index = event.i_param[0];
    DispatchHit(hit);
  }
}

void AcBattleHeroAnimation::SendEvent() {
  // A plain attack at rate 1 with attribute 0.
  if (m_eventReciever) m_eventReciever->SendAttack(1, 0);
}

// The text is ignored, so any argument gives the same plain attack.
void AcBattleHeroAnimation::Attack(const std::string&) { SendEvent(); }

void AcBattleHeroAnimation::SE(const std::string& name) {
  if (m_eventReciever) m_eventReciever->SendSE(name);
}

void AcBattleHeroAnimation::Effect(const std::string& name) {
  if (m_eventReciever) m_eventReciever->SendEffect(name);
}

void AcBattleHeroAnimation::Emitter(const std::string& name) {
  if (m_eventReciever) m_eventReciever->SetEmitterPos(name);
}

void AcBattleHeroAnimation::Face(int id) {
  // Without a timeline event to name one, this and the methods below use face index 0.
  if (m_facialReceiver) m_facialReceiver->SendFacial(id, 0);
}

void AcBattleHeroAnimation::FaceReset() {
  if (m_facialReceiver) m_facialReceiver->ResetFacial(0);
}

void AcBattleHeroAnimation::FaceDefault(int id) {
  if (m_facialReceiver) m_facialReceiver->SendFacialDefault(id, 0);
}

void AcBattleHeroAnimation::FaceDefaultOnce(int id) {
  if (m_facialReceiver) m_facialReceiver->SendFacialDefaultOnce(id, 0);
}

void AcBattleHeroAnimation::Describe(Schema<AcBattleHeroAnimation>& schema) {
  schema.VARNEX_FIELD(m_parameter);
  schema.VARNEX_FIELD(ShortName);
  schema.VARNEX_FIELD(m_events);
  schema.VARNEX_FIELD(m_transHead);
  schema.VARNEX_FIELD(m_transLookAt);
  schema.VARNEX_OPERATION(SendEvent);
  schema.VARNEX_OPERATION(Attack);
  schema.VARNEX_OPERATION(SE);
  schema.VARNEX_OPERATION(Effect);
  schema.VARNEX_OPERATION(Emitter);
  schema.VARNEX_OPERATION(NewEvent);
  schema.VARNEX_OPERATION(Face);
  schema.VARNEX_OPERATION(FaceReset);
  schema.VARNEX_OPERATION(FaceDefault);
  schema.VARNEX_OPERATION(FaceDefaultOnce);
}

VARNEX_COMPONENT(AcBattleHeroAnimation);

}  // namespace varnex
