#pragma once

#include "assets/presentation/land_graph_names.h"
#include "battle/rules/object/battle_object.h"
#include "engine/anim/anim_name.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcStageLand;
class BoxCollider;
class CapsuleCollider;
class UiGraphic;

// One of a land's two triggers. The tag "LandPoint" marks the growing area, "CaptureArea" the place
// from which heroes capture.
class AcStageLandArea : public Component {
 public:
  static void Describe(Schema<AcStageLandArea>& schema);

  AcStageLand* Land() const { return m_land; }
  // With the object's own scale counted in; 0 without a capsule.
  float Radius() const;

 private:
  Ref<AcStageLand> m_land;
};

// The names in a land's animation graph.
class AcStageLandBase : public AcBattleObject, public AnimatorParameter::LandGraphNames {};

// Units a second by which a land's area grows and shrinks, and the weight of a fast capturer.
struct LandSpeeds {
  float MinAreaUpSpeed = 0.1f;
  float MaxAreaUpSpeed = 0.1f;
  float MinAreaDownSpeed = 1;
  float MaxAreaDownSpeed = 1;
  float FastCaptureRate = 1.5f;
};

// A capture point. Its area grows while its owners guard it; enemies shrink an unguarded one and
// take it at the minimum. The host decides who guards and when a capture completes. Every client
// grows and shrinks the area itself and follows the host's snapshots.
class AcStageLand : public AcStageLandBase {
 public:
  using HeroList = std::vector<Ref<AcBattleHeroControl>>;

  static void Describe(Schema<AcStageLand>& schema);

  int LandId() const { return Id(); }
  void SetGroupId(int groupId) { m_GroupId = groupId; }
  int LastGroupId() const { return m_lastGroupId; }
  // Follows the owner once the capture has been shown.
  int CompleteGroupId() const { return m_completeGroupId; }
  int CapturingGroupId() const { return m_capturingGroupId; }

  // Occupants: heroes and skill objects in the area, and heroes in the capture trigger.
  void OnEnter(AcBattleObject* object);
  void OnLeave(const AcBattleObject* object);
  bool IsIn(const AcBattleObject* object) const;
  void OnEnterCaptureArea(AcBattleHeroControl* hero);
  void OnLeaveCaptureArea(const AcBattleHeroControl* hero);
  bool IsInCaptureArea(const AcBattleHeroControl* hero) const;

  // Capture
  void CaptureLand(AcBattleHeroControl* hero);
  void CaptureLand(int groupId);
  void ResetCaptureLand();
  bool CanHeroCapture(AcBattleHeroControl* hero);
  HeroList& CapturingHeroList() { return m_capturingHeroList; }
  AcBattleHeroControl* LastCapturedHeroLink() const { return m_lastCapturedHeroLink; }
  // An enemy stands on it; and besides it is unguarded; and the area shrank in this frame.
  bool IsCapturing() const { return m_isCapturing; }
  bool IsCapturingArea() const { return m_isCapturing && !m_isGuarding; }
  bool IsCapturingLand() const { return m_isCapturingLand; }
  bool IsFastCaptured() const;
  bool IsCaptureAnimationRunning() const { return m_isCaptureAnimationRunning; }
  float RestCaptureTime() const;

  // Guard. It is guarded; and besides its barrier is up; and besides no enemy stands on it.
  bool IsGuarding() const { return m_isGuarding; }
  bool IsGuardingArea() const;
  bool IsIncraseArea() const { return !m_isCapturing && IsGuardingArea(); }
  bool CanAddSkillGauge(int groupId) const { return GroupId() == groupId && IsIncraseArea(); }
  // How often it has become guarded.
  int GuardingCount() const { return m_guardingCount; }
  void SetGuardingCount(int count) { m_guardingCount = count; }
  // Seconds until it can be guarded again.
  float CooldownTimer() const { return m_countDownTimer; }
  void SetCooldownTimer(float seconds) { m_countDownTimer = seconds; }

  // The area's size is its radius.
  float AreaSize() const { return m_areaSize; }
  void SetAreaSize(float size) { m_areaSize = size; }
  float MinAreaSize() const { return m_minAreaSize; }
  float MaxAreaSize() const { return m_maxAreaSize; }
  bool IsAreaSizeMax() const { return m_maxAreaSize <= m_areaSize; }
  bool IsMaxAreaSize() const { return IsAreaSizeMax(); }
  LandSpeeds& Speeds() { return m_speeds; }
  float GetExpansionRatio() const;
  float GetExpansionSpeed() const { return m_speeds.MaxAreaUpSpeed * GetExpansionRatio(); }

  // The host's record of it, made there and followed elsewhere.
  structure::LandInfo CreateLandInfo() const;
  void SyncCapture(const structure::LandInfo& info);

  // For the lobby's gates, which only borrow the look.
  void StartKeyInAnimation();
  void StartKeyOutAnimation();

  // Parts
  Animator* AnimatorLink() const { return m_Animator; }
  SceneObject* Target() const { return m_goAlive; }
  CapsuleCollider* AreaColliderCapsule() const { return m_postAreaColliderCapsule; }
  BoxCollider* AreaColliderBox() const { return m_postAreaColliderBox; }
  SceneObject* AreaTransform() const { return m_postAreaTransform; }
  const std::vector<Ref<UiGraphic>>& ColorUI() const { return m_teamColorUI; }
  AcStageLandArea* CaptureArea() const { return m_captureArea; }
  bool IsInitializeFx() const { return m_isInitializeFx; }
  void SetIsInitializeFx(bool isInitialized) { m_isInitializeFx = isInitialized; }

 protected:
  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  void OnDisable() override { StopGrowthSound(); }

 private:
  static constexpr int kFree = static_cast<int>(EGroupId::Free);

  struct CaptureEffort;

  void UpdateAnimator();
  void UpdateAreaSize();
  void ForgetDestroyed();
  void DropDistantHeroes();
  void UpdateCapturePresentation();
  void FireCaptureTrigger();

  // stage_land_guard.cpp
  void CheckCapture();
  void FailLocalCaptures();
  void Grow(float deltaTime);
  void CreditExpansion(float growth);
  void StopGrowthSound();
  void ChangeAreaSize(float change);

  // stage_land_capture.cpp
  void Shrink(float deltaTime);
  CaptureEffort GatherCapturers();
  float ShrinkSpeed(float normalSum, float fastSum) const;
  void RewardCapturer(AcBattleHeroControl& hero);

  // stage_land_sync.cpp
  void UpdateSync(float deltaTime);
  void FollowCooldown();
  void FollowGuard();
  void FollowOwner();
  void ResetSyncParam(int groupId);

  float m_minAreaSize = 5;
  float m_maxAreaSize = 20;
  Ref<Animator> m_Animator;
  Ref<SceneObject> m_goAlive;
  Ref<CapsuleCollider> m_postAreaColliderCapsule;
  Ref<BoxCollider> m_postAreaColliderBox;
  Ref<SceneObject> m_postAreaTransform;
  std::vector<Ref<UiGraphic>> m_teamColorUI;
  Ref<AcStageLandArea> m_captureArea;
  LandSpeeds m_speeds;

  std::vector<Ref<AcBattleObject>> m_enterObjectList;
  HeroList m_enterCaptureObjectList;
  HeroList m_capturingHeroList;
  bool m_isUpdateEnterList = false;
  int m_enterListCheckingFrame = 0;

  float m_areaSize = 1;
  float m_areaSubSpeed = 0;
  float m_countDownTimer = 0;
  bool m_isCapturing = false;
  bool m_isGuarding = false;
  bool m_isCapturingLand = false;
  int m_guardingCount = 0;
  int m_capturingGroupId = kFree;
  int m_lastGroupId = kFree;
  int m_completeGroupId = kFree;
  Ref<AcBattleHeroControl> m_lastCapturedHeroLink;
  // On clients, the host's latest record, kept in step with the local growth and shrink.
  Ptr<structure::LandInfo> m_syncParam;

  bool m_isCaptureAnimationRunning = false;
  // The land's own animation waits for the capturing hero's to end.
  bool m_isCaptureAnimationDelay = false;
  bool m_isInitializeFx = false;
  std::optional<int> m_increaseAreaSeId;
};

}  // namespace varnex
