#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/screen_clearance.h"
#include "core/lc_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace varnex {

class AlphaTween;
class AnchoredPositionTween;
class ScaleTween;
class UiImage;
class UiRect;
class UiShadow;
class UiText;

// One damage or heal number. It follows its target, and switches itself off when its time is up.
class AcBattleGuiPlayerDamage final : public LcBehaviour {
 public:
  // How far up and down a number's digits and label reach, in the canvas.
  struct Span {
    float low = 0;
    float high = 0;
  };
  // Where the digits and the label of a number of size 1 lie from the start of its drift, and how
  // far it reaches to either side: alike for every number of one template, whatever it says.
  struct Shape {
    Span digits;
    Span label;
    float halfWidth = 0;
  };
  struct Number {
    Ref<SceneObject> target;
    Vec3 offset = kZero;
    int amount = 0;
    float size = 1;
    std::string label;
    Color color;
    Shape shape;
    // The other numbers shown, over any hero, the plates on the screen, the lands' markers and
    // the HUD's widgets that would hide a number there, and the HUD's buttons and panels: this
    // one starts as near as it can to its place clear of the first, drifts clear of the second,
    // and then of as many of the third as it can, and after them of the last.
    std::vector<const AcBattleGuiPlayerDamage*> others;
    std::vector<Rect> plates;
    // How each plate moves, in their order.
    std::vector<TextObstacles::Motion> plateMotions;
    std::vector<Rect> keptOff;
    std::vector<Rect> hud;
  };

  static void Describe(Schema<AcBattleGuiPlayerDamage>& schema);

  // Lays the number out as it stands, and measures it.
  Shape Measure() const;
  void EmitDamage(const Number& number);
  void OnLateUpdate() override;
  // Follows its target once a frame, after the cameras have moved: from its late update, or from
  // its manager's in the frame that first shows a number not yet started, which has its own late
  // updates only from the next frame.
  void Follow();
  bool IsShown() const;
  bool IsShownOn(const SceneObject& target) const;
  float RemainingLife() const { return m_LifeTime; }
  // At its full size, or larger as it grows in, where it stood at the last frame or its emission,
  // in the rectangle that holds the numbers.
  const Rect& Box() const { return m_box; }
  // How fast its target has lately moved across the rectangle, in its units a second.
  Vec2 Pace() const { return m_pace; }
  // Moves it, drift and all, in where the screen's edge cuts it, off what lies beyond the screen
  // and the plates and the numbers that it has come onto since it started, and then where it can
  // off the followed hero's outline, for a number over another (`ScreenClearance::GiveWay`); the
  // boxes in the rectangle that holds the numbers.
  void GiveWay(const std::vector<Rect>& blocks, const std::vector<Rect>& numbers);
  // The outline of the hero that the camera follows, in the rectangle that holds the numbers, which
  // it keeps off where it can; none over that hero.
  std::vector<Rect> FollowedOutline() const;

 private:
  void _onAwake() override;
  void Paint(Color color) const;
  Span SpanAt(const Shape& shape, float height, float size) const;
  // Its box in the rectangle that holds the numbers, with its drift begun at `start`.
  Rect BoxAt(const Shape& shape, Vec2 start, float size) const;
  // The boxes of the newest others that a number starting at `start` might meet.
  std::vector<Rect> NewestNear(const Number& number, const Rect& start) const;
  // The boxes in `space` of the plates over other heroes than the number's, each with all the
  // places that it takes against the number, by its hero's pace, while the number shows.
  // Only those that a number starting at `start` might meet on its way.
  std::vector<Rect> OtherPlatesAsTheyGo(const Number& number, const UiRect& space,
                                        const Rect& start) const;
  void PlayDrift(const Number& number) const;
  void PlayGrowthAndFade(float size) const;
  void UpdatePosition();
  void UpdateBox();
  // Its drift and where it stands, by so much.
  void Move(Vec2 move);

  Ref<UiText> m_txtDamage;
  Ref<UiText> m_txtWeak;
  Ref<UiImage> m_ImageFlash;
  Ref<AnchoredPositionTween> m_twPos;
  // The tween's object's rectangle, which it moves.
  Ref<UiRect> m_contents;
  Ref<ScaleTween> m_twScale;
  // Its end is the number's.
  Ref<AlphaTween> m_twAlpha;
  float m_randomEmitPositionRangeX = 30;
  float m_randomEmitPositionRangeY = 30;
  Ref<UiShadow> m_outline;
  Ref<UiShadow> m_outlineWeak;
  // Far from the camera the start moves closer to the target.
  float m_minOffsetScale = 0.5f;
  float m_offsetScalingThreshold = 10;

  Vec2 m_OrigPosFrom{0};
  Vec2 m_OrigPosTo{0};
  Ref<SceneObject> m_transformLink;
  Vec3 m_offset = kZero;
  float m_LifeTime = 0;
  float m_cameraDistance = 0;
  float m_size = 1;
  Shape m_shape;
  Rect m_box;
  Vec2 m_pace{0};
  // Where its target stood at the last frame; none before its first frame.
  std::optional<Vec2> m_lastPlace;
  int m_followedFrame = -1;
};

}  // namespace varnex
