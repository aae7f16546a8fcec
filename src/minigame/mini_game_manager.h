#pragma once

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

  void OnCreate() override;

 private:
  void InsertCassette(int colorIndex);
  Routine DoTween(Main::Common::FadeType fadeType);

  Ref<SceneObject> m_overlay;
  // Forward fades in.
  Ref<Tween> m_fade;
  Ref<AcMiniGameBody> m_MiniGameBodyNew;
  SelectCassette m_selectCassette = SelectCassette::Default;
};

}  // namespace varnex
