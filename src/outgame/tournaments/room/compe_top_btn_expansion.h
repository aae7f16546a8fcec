/*
 * Declares a component that holds the open or closed state of a tab area, the tweens that move it
 * and the two callbacks that its owner hands to Init.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace varnex {
class FloatTween;
class RotationTween;
class UiButton;
class UiRect;
}  // namespace varnex

namespace varnex::Main::Competition {

// Opens and closes the tab area by tweening its height.
class CompeTopBtnExpansion final : public Component {
 public:
  static void Describe(Schema<CompeTopBtnExpansion>& schema);

  void Init(std::function<void()> aOnStartExpand, std::function<void()> aOnFinishedExpand);
  void Expand(bool aIsExpand, bool aIsImmediate);
  bool IsExpand() const { return m_isExpand; }
  bool IsExpanded() const { return m_isExpand; }
  float MinScrollHeight() const;
  float MaxScrollHeight() const;

  void OnStart() override;

 private:
  void OnClick();
  void OnFinished();

  Ref<UiButton> m_btnExpansion;
  Ref<UiRect> m_rectTabRoot;
  Ref<FloatTween> m_twValueHeight;
  Ref<RotationTween> m_twRotIcon;
  // Still the old state while the area moves, since OnFinished flips it.
  bool m_isExpand = false;
  Vec2 m_rectTabRootSizeDelta{};
  std::function<void()> m_onStartExpand;
  std::function<void()> m_onFinishedExpand;
  // The height tween's own length, read in OnStart and put back after each movement.
  float m_defaultTweenDuration = 0;
};

}  // namespace varnex::Main::Competition
