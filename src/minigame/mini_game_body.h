#pragma once

#include "engine/base/color.h"
#include "minigame/mini_game_base.h"

namespace varnex {

class UiGraphic;

// The handheld console: four buttons and a slot for one cassette. Select and Start together go
// back to the first cassette.
class AcMiniGameBody final : public Component {
 public:
  static constexpr char APRIL_SET_CASSETTE[] = "LoveVarnex";

  // One look of the console.
  struct BodyColor {
    static void Describe(Schema<BodyColor>& schema);

    Color m_BodyColor;
    Color m_AButtonColor;
    Color m_BButtonColor;
    Ref<SceneObject> m_NameRoot;
  };

  static void Describe(Schema<AcMiniGameBody>& schema);

  // The dating story in its season, otherwise the menu.
  static std::string FirstSetCassette();

  // Takes the present cassette out at once; the new one shows two seconds later.
  void LoadCassette(const std::string& name);
  // Only into an empty console.
  void LoadDefaultCassette();
  void DestroyMinigame();

  // An index without a look is ignored.
  void SetBodyColor(int index);

  void OnPressButton(minigame::BTN_ID button) { m_keys.Set(button, true); }
  void OnReleaseButton(minigame::BTN_ID button) { m_keys.Set(button, false); }
  const minigame::Buttons& Keys() const { return m_keys; }

 private:
  void OnEnable() override { m_keys = {}; }
  void OnUpdate() override;
  void OnPhysicsStep() override;
  Routine StateLoadCassette();

  Ref<SceneObject> m_DisplayRoot;
  Ref<UiGraphic> m_BodyImage;
  Ref<UiGraphic> m_AButtonImage;
  Ref<UiGraphic> m_BButtonImage;
  std::vector<BodyColor> config;

  Ref<AcMiniGameBase> m_minigame;
  std::string m_requestedAssetName;
  std::string m_currentAssetName;
  RoutineHandle m_loadCassette;
  minigame::Buttons m_keys;
};

}  // namespace varnex
