#pragma once

#include <map>
#include <memory>

#include "battle/hero/timeline/hero_events.h"
#include "engine/anim/state_info.h"
#include "engine/base/event.h"

namespace varnex {

class AcGameBehaviour;
class Animator;
class Clip;
class HeadLookAt;
class TimelineCursor;
struct TimelineWindow;

// Beside a model's animator: fires the timeline events that its clips pass, smooths the look-at
// weight, holds bones at a scale and finds bones by name.
class AcBattleHeroAnimation : public LcTimelineEvent {
 public:
  using EventList = std::vector<const HeroEvent*>;

  static void Describe(Schema<AcBattleHeroAnimation>& schema);

  AcBattleHeroAnimation();
  ~AcBattleHeroAnimation() override;

  // The owner whose clock drives this component.
  void SetParentBehaviour(Ref<AcGameBehaviour> parent) { m_parentBehaviour = parent; }
  void SetEventReciver(Ref<AiBattleHeroAnimationEventReceiver> to) { m_eventReciever = to; }
  void SetCustomReceiver(Ref<AiBattleHeroCustomEventReceiver> to) { m_customReceiver = to; }
  void SetFacialReciver(Ref<AiBattleHeroFacialEventReceiver> to) { m_facialReceiver = to; }
  void SetFootstepParam(Ref<SceneObject> base) { m_footTrans = base; }

  // This figure's own copy of its events.
  const std::vector<HeroPosEvent>& PosEvents() const { return m_events.m_posEvents; }
  const std::vector<HeroTrgEvent>& TrgEvents() const { return m_events.m_trgEvents; }
  const std::vector<HeroParamEvent>& ParamEvents() const { return m_events.m_paramEvents; }
  const std::vector<HeroFacialEvent>& FacialEvents() const { return m_events.m_facialEvents; }
  const std::vector<HeroAttackEvent>& AttackEvents() const { return m_events.m_attackEvents; }
  bool IsSorted() const { return m_isSorted; }
  // By time. Null for a clip without events.
  const EventList* GetAnimationEventList(std::string_view clipName) const;
  const EventList* EventsOf(const Clip& clip);
  int HeroVariation() const { return heroVariation; }
  void SetHeroVariation(int variation);

  const Ref<Animator>& AnimatorLink() const { return m_animator; }
  // Seconds into the base layer's newest state.
  float CurrentAnimationTime() const;
  std::string GetCurrentClipName() const;
  static Ptr<Clip> GetMostWeightAnimationClip(const std::vector<WeightedClip>& clips);
  // A layer's index, and the state that it has begun to enter.
  Event<int, StateInfo>& OnChangeState() { return m_stateChanged; }

  // In a battle also "BattleCamera" and "Camera".
  SceneObject* FindTransform(std::string_view name) const;
  const Ref<SceneObject>& HeadTransform() const { return m_transHead; }
  const Ref<SceneObject>& LookAtTransform() const { return m_transLookAt; }
  // Holds the bone at that scale, whatever the clips say, until it is cleared.
  void SetBoneScale(std::string_view boneName, const Vec3& scale);
  void ClearBoneScale(std::string_view boneName);

  const Ref<HeadLookAt>& LookIK() const { return m_lookIK; }
  float TargetLookIKWeight() const { return m_targetLookIKWeight; }
  void SetTargetLookIKWeight(float weight) { m_targetLookIKWeight = weight; }
  // The next update takes the target weight without easing.
  void SetDirectSettingLookIKWeight(bool direct) { m_isDirectSettingLookIKWeight = direct; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  struct SetBoneWork {
    Ref<SceneObject> bone_trans;
    Vec3 default_scale;
    Vec3 scale;
  };

  void GroupEvents();
  void IndexTransforms();
  void UpdateLookWeight(float dt);
  void FireEvents(int layer, float dt);
  void Dispatch(const HeroEvent& event);
  void DispatchPlaced(const HeroPosEvent& event);
  void DispatchHit(const HeroAttackEvent& event);
  void DispatchFacial(const HeroFacialEvent& event);
  void DispatchCommand(const HeroParamEvent& event);

  // The operations that events inside clips call.
  void SendEvent();
  void Attack(const std::string& name);
  void SE(const std::string& name);
  void Effect(const std::string& name);
  void Emitter(const std::string& name);
  void NewEvent() {}
  void Face(int id);
  void FaceReset();
  void FaceDefault(int id);
  void FaceDefaultOnce(int id);

  // When set, its events replace the component's own.
  Ptr<AcBattleHeroAnimationParameter> m_parameter;
  std::string ShortName;
  HeroEventLists m_events;
  Ref<SceneObject> m_transHead;
  Ref<SceneObject> m_transLookAt;

  Ref<AiBattleHeroAnimationEventReceiver> m_eventReciever;
  Ref<AiBattleHeroFacialEventReceiver> m_facialReceiver;
  Ref<AiBattleHeroCustomEventReceiver> m_customReceiver;
  Ref<AcGameBehaviour> m_parentBehaviour;
  Ref<SceneObject> m_footTrans;
  Ref<Animator> m_animator;
  Ref<HeadLookAt> m_lookIK;
  float m_targetLookIKWeight = 1;
  bool m_isDirectSettingLookIKWeight = false;

  std::map<std::string, EventList, std::less<>> m_dicEvents;
  // The clips whose events were looked up, by address, each with the name it had then: the
  // events follow from the name alone.
  struct SeenClip {
    const Clip* clip = nullptr;
    std::string name;
    const EventList* events = nullptr;
  };
  std::vector<SeenClip> m_seenClips;
  std::map<std::string, Ref<SceneObject>, std::less<>> m_dicTransforms;
  // One for each layer of the animator.
  std::vector<TimelineCursor> m_cursors;
  // What FireEvents lists, kept empty between calls for the room that they have made.
  std::vector<TimelineWindow> m_played;
  std::vector<StateInfo> m_entered;
  std::vector<SetBoneWork> m_setBoneWorkList;
  Event<int, StateInfo> m_stateChanged;
  int heroVariation = -1;
  bool m_isSorted = false;
};

}  // namespace varnex
