#pragma once

#include "assets/ui/ui_tween_group.h"
#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/hud/plates/hero_plate.h"

namespace varnex {

class AcStageLand;
class Camera;
class Texture;
class UiImage;
class UiRect;
class UiText;

// The plate over a land: its letter in its owner's colour, and what is happening to it.
class AcBattleGuiStageLandName final : public AcBattleGuiNameBase {
 public:
  static void Describe(Schema<AcBattleGuiStageLandName>& schema);

  void SetupStageLand(AcStageLand& land, const Ptr<Texture>& icon, const PlateSettings& settings,
                      const Vec3& posOffsetPlayer);
  AcStageLand* StageLandLink() const { return m_stageLandLink; }
  UiRect& ContentsRect() const;
  // Whether it says that its land is under attack.
  bool IsWarning() const;

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void ShowOwner(int groupId) const;
  const Camera* CurrentCamera();
  // The warning follows the land up to the screen's edge, where it stops, whole, rather than be
  // cut by it; with the letter gone beyond the edge it goes too, for alone it names no land. It
  // gives way to the big digits of the last seconds.
  void ShowWarning() const;
  bool IsLetterOnScreen() const;
  void KeepWarningOnScreen() const;

  Ref<UiImage> m_imgIcon;
  Ref<SceneObject> m_containtsRoot;
  // Shown while the area grows.
  Ref<UiImage> m_imgBoot;
  Ref<UiImage> m_imgArrow;
  Ref<UiText> m_txtWarning;
  Ref<UiImage> m_imgCooldownTimer;
  AcUiTweenGroup m_twgrpEnableCoolDown;
  AcUiTweenGroup m_twgrpEnableBarrier;
  Ref<UiImage> m_imgEnterdWarningEffect;

  Ref<AcStageLand> m_stageLandLink;
  PlateSettings m_settings;
  Vec3 m_posOffsetPlayer = kZero;
  // Whether the land is being taken from the side that holds it.
  bool m_isAttacked = false;
  // The warning's own place by the letter.
  Vec2 m_warningPlace{0};
  // Until then the stage's own camera shows the introduction.
  bool m_hasBattleCamera = false;
};

}  // namespace varnex
