#pragma once

#include <functional>
#include <optional>

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcBeltConveyor;
class AcStageJet;

// A change of velocity: at once, or spread over `timer` seconds.
struct PushWork {
  Vec3 push_vec = kZero;
  float timer = 0;
  bool isGuarded = false;
  bool isIgnoreState = false;
  // Sets the velocity instead of adding to it, and discards the other pushes.
  bool isOverride = false;
  bool isIgnorePushGuardBuff = false;
};

// A steady movement that a hero action lays on top of the hero's own.
struct MoveSlideInfo {
  // Only for recognising the slide.
  const void* owner = nullptr;
  bool useTimer = false;
  float timer = 0;
  Vec3 speed = kZero;
  // Pushes and pulls end it.
  bool cancelable = false;
  std::function<void(MoveSlideInfo&, float)> onUpdate;
};

// What moves a hero from outside: pushes, pulls, slides, conveyors and jets.
class HeroForces : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void Push(const PushWork& push) { m_pushList.push_back(push); }
  // Ignored in the frame of a warp.
  void PushFromDamage(Vec3 push, float pushTime, bool isGuarded, bool isIgnoreState);
  void OverWritePush(Vec3 velocity);
  void Pull(Vec3 position, battle::PULL_PRIORITY priority);
  bool IsPulling() const { return m_isPulling; }
  std::vector<Ptr<MoveSlideInfo>>& MoveSlideInfos() { return m_MoveSlideInfos; }

  void AddBeltConveyorList(SceneObject& touched);
  void AddJet(AcStageJet& jet);
  bool TouchesBelt() const { return !m_beltConveyorList.empty(); }
  bool TouchesBelt(battle::PULL_PRIORITY priority) const;
  bool IsInJet() const { return !m_enterJetParamList.empty(); }
  Vec3 PreBeltConveyorSpeed() const { return m_preBeltConveyorSpeed; }

  // Stops the body, and drops pushes, the pull and conveyors for the rest of the frame.
  void StopAll();
  void LeaveBelts();
  // Forgets the conveyors and jets of this physics step.
  void ClearContacts();

  // The steps of the movement
  void UpdatePush(float deltaTime);
  void CheckPull();
  Vec3 UpdateMovePulling(float deltaTime);
  void MoveJet(Vec3& move, float deltaTime);
  void MoveBeltConveyor(Vec3& slide);
  void MoveSlide(Vec3& slide, float deltaTime);
  void ApplyOverWritePush();

 private:
  struct PushSums {
    Vec3 stateBound = kZero;
    Vec3 stateIgnoring = kZero;
    std::optional<Vec3> overriding;
  };

  PushSums ConsumePushes(float deltaTime);
  void CancelSlides();
  Vec3 SumSlides(float deltaTime);
  Vec3 Glance(Vec3 slide, Vec3 step) const;
  // Shortens the step so that the hero stops at a wall.
  Vec3 StopAtWall(Vec3 from, Vec3 step) const;

  std::vector<PushWork> m_pushList;
  std::optional<Vec3> m_overWritePush;
  bool m_isPulling = false;
  Vec3 m_pullPos = kZero;
  float m_pullTimer = 0;
  battle::PULL_PRIORITY m_pullPriority = battle::PULL_PRIORITY::NONE;
  std::vector<Ptr<MoveSlideInfo>> m_MoveSlideInfos;
  std::vector<Ref<AcBeltConveyor>> m_beltConveyorList;
  Vec3 m_preBeltConveyorSpeed = kZero;
  std::vector<Ref<AcStageJet>> m_enterJetParamList;
};

}  // namespace varnex
