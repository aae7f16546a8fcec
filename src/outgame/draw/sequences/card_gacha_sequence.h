#pragma once

#include <array>

#include "outgame/draw/sequences/gacha_sequence.h"

namespace varnex {

class UiCanvas;
class UiRect;

namespace message {
struct ResPlayCardGacha;
}  // namespace message

// The card pack on the home world: the home hero stands in the gacha environment while the camera
// idles round the pack, a rare draw hints at itself, and the swipe on the start view opens it.
class CardGachaSequence final : public GachaSequence {
 public:
  static void Describe(Schema<CardGachaSequence>& schema);

  void ShowDynamicRareEffect();
  void ShowStaticRareEffect();
  void HideStaticRareEffect();
  // Kept for the layout; the dynamic effect stays until the run ends.
  void HideDynamicRareEffect() {}
  void StopUpdatingRareEffectPosition() { isRareEffectUpdatePosition = false; }

  void OnLateUpdate() override;

  // The rare effect that a draw hints at: 3, 2, or 0 for none. The best card's rarity must reach
  // the tier's threshold; a result fixed by the server then decides, else the tier's chance.
  static int RareEffectTierOf(const message::ResPlayCardGacha* drawn);
  // How far in front of the overlay camera the rare effects stand.
  static float RareEffectDistance(float nearClip);

 protected:
  void CreateModelAsync() override;
  void SetAnimatorTrigger(const std::string& name) override;
  void SetAnimatorBoolTrue(const std::string& name) override;
  void SetAnimatorBoolFalse(const std::string& name) override;
  Routine IdleSequenceRoutine() override;
  Routine AfterSequenceRoutine() override;

 private:
  void SetStage();
  void HandBack();
  void CreateOverlayEffectCamera();
  void MoveAndRotateRootObjectToHomeModel();
  bool SetHomeHeroTouchActionEnabled(bool enabled);
  void BackupAndNormalizeModelScale();
  void RestoreModelScale();
  void PrefetchRareEffects();
  void LoadAndCreateRareEffectAsync();
  bool IsReady() const;
  void DestoryRareEffect();
  void UpdateRareEffectPosition();
  SceneObject* HomeModel() const;

  Event<> OnIdleSequenceStarted;
  Event<> OnAfterSeqenceEnded;
  Ref<UiRect> RareEffectRect;
  FadeTimingType EndingFadeTimingType = FadeTimingType::Camera;
  float EndingFadeTimingOffset = 0;

  Vec3 oldModelScale{1};
  int modelAfterAnimationHash = 0;
  std::string cameraIdleAnimationName = "ch_cam_anim_cardgacha_loop00";
  std::string cameraAfterAnimationName = "ch_cam_anim_cardgacha_00";
  std::string effectTemplateName = "fx_gacha_card_01";
  std::string environmentTemplateName = "environment_gacha_card";
  Ref<SceneObject> environmentObject;
  Ref<SceneObject> effectObject;
  Ref<SceneObject> dynamicRareEffectObject;
  Ref<SceneObject> staticRareEffectObject;
  bool isRareEffectUpdatePosition = false;
  bool isRareEffectReady = false;
  Ref<Camera> overlayEffectCamera;
  Ref<UiCanvas> uiCanvasCache;
  std::string overlayEffectLayerName = "UI_OverayEffect";
  bool isIdleSequenceStarted = false;
  bool isAfterSequenceStarted = false;
  bool previousHomeHeroTouchAcntionEnabled = false;
  bool m_isStageSet = false;
};

}  // namespace varnex
