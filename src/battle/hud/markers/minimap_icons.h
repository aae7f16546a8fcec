#pragma once

#include <optional>

#include "assets/ui/ui_tween_group.h"
#include "engine/ui/rect.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleObject;
class AcStageLand;
class Texture;
class UiImage;

// How the minimap lies in one frame.
struct MinimapView {
  // Canvas units for a world unit along x and z.
  Vec2 rate{1};
  // Degrees.
  float angle = 0;
};

// Something on the minimap that follows a battle object.
class AcBattleMinimapIcon : public UiComponent {
 public:
  AcBattleObject* Target() const { return m_targetObj; }
  virtual void UpdatePosition(const MinimapView& view);

 protected:
  // Hides the icon of a fallen hero, and says whether it shows.
  bool ShowWhileAlive(bool isConcealed) const;
  // Turns the icon against the map, so that it stands upright on the screen.
  void StandUpright(const MinimapView& view);

  Ref<AcBattleObject> m_targetObj;

 private:
  // Its own rectangle, which it moves in every frame: found at the first move and kept.
  Ref<UiRect> m_rect;
  // The map's angle that it was last turned upright against, and the turn that it was given: while
  // both stay so, it is upright already. Turning it again would give it the same turn and only
  // mark its pose as moved.
  struct Upright {
    float angle;
    Quat turn;
  };
  std::optional<Upright> m_upright;
};

// The own hero's arrow.
class AcBattleMinimapIconPlayer final : public AcBattleMinimapIcon {
 public:
  static void Describe(Schema<AcBattleMinimapIconPlayer>& schema);

  void SetInfoPlayer(AcBattleObject& hero) { m_targetObj = hero; }
  void UpdatePosition(const MinimapView& view) override;

 private:
  std::vector<Ref<UiImage>> m_Icons;
};

// Another hero: an ally's face or an enemy's plain circle. Those who only watch see every face.
class AcBattleMinimapIconHero : public AcBattleMinimapIcon {
 public:
  static void Describe(Schema<AcBattleMinimapIconHero>& schema);

  virtual void SetInfoHero(const structure::Player& info, AcBattleObject& hero);
  void UpdatePosition(const MinimapView& view) override;

 private:
  Ref<UiImage> m_IconCircle;
  Ref<UiImage> m_IconFace;
  // Takes the team's colour behind the face.
  Ref<UiImage> m_IconRim;
};

// A hero on the zoom map, with its gauges. A tap has the camera follow it.
class AcBattleMinimapIconHeroZoom final : public AcBattleMinimapIconHero {
 public:
  static void Describe(Schema<AcBattleMinimapIconHeroZoom>& schema);

  void SetInfoHero(const structure::Player& info, AcBattleObject& hero) override;
  void UpdatePosition(const MinimapView& view) override;
  void OnSelected() const;

 private:
  Ref<UiImage> m_imgSkillGaugeBase;
  Ref<UiImage> m_imgSkillGauge;
  Ref<UiImage> m_imgHpGauge;
  int m_playerGroupId = 0;
  int m_playerGroupIndex = 0;
};

// A land's letter and area in its owner's colour, with a warning while it is being taken.
class AcBattleMinimapIconLand final : public AcBattleMinimapIcon {
 public:
  static void Describe(Schema<AcBattleMinimapIconLand>& schema);

  // The team is the local player's, whose map the land lies on.
  void SetInfoLand(AcStageLand& land, int groupId);
  void UpdatePosition(const MinimapView& view) override;

 private:
  Ref<UiImage> m_IconNumber;
  Ref<UiImage> m_AreaMask;
  Ref<UiImage> m_Warning;
  // The letters, from A.
  std::vector<Ptr<Texture>> m_NumberSprites;
  AcUiTweenGroup m_twGroup;
  Ref<AcStageLand> m_targetLand;
};

}  // namespace varnex
