#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

class PositionTween;
class Texture;
class UiImage;

// Announces the attribute that the hero has just taken up.
class AcBattleGuiDeciAttributeChange final : public Singleton<AcBattleGuiDeciAttributeChange> {
 public:
  static void Describe(Schema<AcBattleGuiDeciAttributeChange>& schema);

  static void Open(EAttributeType attribute);
  void OnCreate() override;

 private:
  Ref<UiImage> m_uiImgAttribute;
  Ref<UiImage> m_imgBg;
  AcTweenTarget m_twTarget;
  AcUiTweenGroup m_twgrpOpen;
};

// Flies the new attribute's icon from a card slot to the own hero's name plate.
class AcBattleGuiAttributeChangeNaviEffect final
    : public Singleton<AcBattleGuiAttributeChangeNaviEffect> {
 public:
  static void Describe(Schema<AcBattleGuiAttributeChangeNaviEffect>& schema);

  static void Play(EAttributeType attribute, const SceneObject& from);
  void OnCreate() override;

 private:
  void Fly(const Ptr<Texture>& sprite, EAttributeType attribute);

  Ref<UiImage> m_imgIcon;
  Ref<PositionTween> m_twPos;
  AcUiTweenGroup m_twgrpPlay;
  Vec2 m_fromOffset{0};
  Vec2 m_toOffset{0};
};

}  // namespace varnex
