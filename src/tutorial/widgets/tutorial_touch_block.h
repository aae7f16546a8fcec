#pragma once

#include "engine/ui/rect.h"
#include "tutorial/widgets/tutorial_target.h"

namespace varnex {

class UiCanvas;

enum class TutorialTouchBlockMode { None, ExceptTarget, All };

// Keeps the player's touches from the game's screens while the tutorial waits: from all of them,
// or from all but a hole over one target, which it follows every frame.
class AcTutorialTouchBlock final : public UiComponent {
 public:
  // The hole leaves this share of the target's width and height blocked on each side.
  static constexpr float Padding = 0.1f;

  static void Describe(Schema<AcTutorialTouchBlock>& schema);

  TutorialTouchBlockMode BlockMode() const { return blockMode; }
  void SetBlockMode(TutorialTouchBlockMode mode);
  void SetTargetRectTransform(UiRect* target, bool isRectUICameraNull = false);
  void UpdateBlockMask();
  void Close() { DestroyNow(&Object()); }

  // In canvas units from the canvas's lower left corner; none unless it has a target.
  std::optional<varnex::Rect> Hole() const;

  void OnStart() override;
  void OnLateUpdate() override { UpdateBlockMask(); }

 private:
  Vec2 CanvasSize() const;
  void LayOutNone();
  void LayOutAll();
  void LayOutAround(const varnex::Rect& hole);
  static void Place(UiRect& mask, Vec2 position, Vec2 size);

  Ref<UiRect> TopBlockMaskRectTransform;
  Ref<UiRect> LeftBlockMaskRectTransform;
  Ref<UiRect> RightBlockMaskRectTransform;
  Ref<UiRect> BottomBlockMaskRectTransform;
  TutorialTarget target;
  Ref<UiCanvas> canvas;
  Ref<UiRect> canvasRectTransform;
  TutorialTouchBlockMode blockMode = TutorialTouchBlockMode::None;
};

}  // namespace varnex
