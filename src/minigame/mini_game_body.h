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
  static constexpr char SHOOTING_SET_CASSETTE[] = "Shooting";
  // The layers of what the cassettes' colliders are: their hero and the things it meets.
  static int LAYER_ID_HERO;
  static int LAYER_ID_OBJ;

  // The console's looks. Each tints the parts that it names; the console as it is laid out is
  // the first.
  struct BodyColor {
    struct Config {
      static void Describe(Schema<Config>& schema);

      Color m_BodyColor;
      Color m_EdgeColor;
      // Its own name plate, in place of the standard one.
      Ref<SceneObject> m_NameRoot;
      std::vector<Ref<UiGraphic>> m_NameImages;
      Color m_NameColor;
      Color m_AButtonColor;
      Color m_BButtonColor;
      Color m_ControlButtonTextColor;
      // The rims of the buttons.
      Color m_ButtonBackColor;
    };

    static void Describe(Schema<BodyColor>& schema);

    // An index without a look, or that of the look shown, changes nothing.
    void SetColor(int index);

    Ref<UiGraphic> m_BodyImage;
    Ref<UiGraphic> m_EdgeImage;
    Ref<UiGraphic> m_AButtonImage;
    Ref<UiGraphic> m_AButtonEdgeImage;
    Ref<UiGraphic> m_BButtonImage;
    Ref<UiGraphic> m_BButtonEdgeImage;
    Ref<UiGraphic> m_StartButtonEdgeImage;
    Ref<UiGraphic> m_SelectButtonEdgeImage;
    Ref<SceneObject> m_NameRoot;
    Ref<SceneObject> m_LoveVarnexNameRoot;
    Ref<UiGraphic> m_StartButtonText;
    Ref<UiGraphic> m_SelectButtonText;
    int currentIndex = 0;
    std::vector<Config> config;
  };

  static void Describe(Schema<AcMiniGameBody>& schema);

  // The dating story in its season, otherwise the menu.
  static std::string FirstSetCassette();

  // Takes the present cassette out at once; the new one shows two seconds later.
  void LoadCassette(const std::string& name);
  // Only into an empty console.
  void LoadDefaultCassette();
  // Puts the dating story in, in place of any other cassette.
  void LoadLoveVarnexCassette();
  void DestroyMinigame();

  void SetBodyColor(int index) { m_BodyColor.SetColor(index); }
  const BodyColor& Colors() const { return m_BodyColor; }

  void OnPressButton(minigame::BTN_ID button) { m_keys.Set(button, true); }
  void OnReleaseButton(minigame::BTN_ID button) { m_keys.Set(button, false); }
  const minigame::Buttons& Keys() const { return m_keys; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  Routine StateLoadCassette();

  Ref<SceneObject> m_DisplayRoot;
  BodyColor m_BodyColor;

  Ref<AcMiniGameBase> m_minigame;
  std::string m_requestedAssetName;
  std::string m_currentAssetName;
  RoutineHandle m_loadCassette;
  minigame::Buttons m_keys;
};

}  // namespace varnex
