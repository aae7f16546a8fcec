#pragma once

#include <array>

#include "common/fade_type.h"
#include "core/singleton.h"

namespace varnex {

class AcMiniGameBody;
class Tween;

// The console that is drawn over the screen while the player waits. It outlives the scenes.
class AcMiniGameManager final : public Singleton<AcMiniGameManager> {
 public:
  VARNEX_MEMBER_ENUM(SelectCassette, Default, First, LoveVarnex);

  static void Describe(Schema<AcMiniGameManager>& schema);

  // Inside the dating story's season, the tunable "APRIL_FOOL_DAY".
  static bool IsInApril();

  // Colour 0 is the standard look and 1 that of enjoy matching. Hiding a hidden console does
  // nothing.
  void SetVisible(Main::Common::FadeType fadeType, int colorIndex);
  void SetVisible(bool visible);

  const Ref<AcMiniGameBody>& CurrentMiniGameBody() const { return m_MiniGameBodyNew; }
  // The copies of a template's tweens on the overlay, by fade type.
  const std::vector<Ref<Tween>>& Tweens(Main::Common::FadeType fadeType) const;

  void OnCreate() override;

 private:
  void InitTweener();
  void CopyTweener2(std::vector<Ref<Tween>>& target, const Ref<SceneObject>& original);
  void InsertCassette(int colorIndex);
  // A fade that is overtaken stops, so that it does not hide the console that has come back.
  void StopFades();
  Routine DoTween(Main::Common::FadeType fadeType);

  Ref<SceneObject> m_overlay;
  // The templates that lend their tweens to the overlay for each fade type. A fade without one is
  // at once.
  Ref<SceneObject> forFowardIn;
  Ref<SceneObject> forFowardOut;
  Ref<SceneObject> forBackwardIn;
  Ref<SceneObject> forBackwardOut;
  std::array<std::vector<Ref<Tween>>, 4> tweener;
  Ref<AcMiniGameBody> m_MiniGameBodyNew;
  SelectCassette m_selectCassette = SelectCassette::Default;
};

}  // namespace varnex
