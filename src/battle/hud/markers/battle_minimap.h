#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleMinimapIcon;
class AcBattleMinimapIconHero;
class AcBattleMinimapIconLand;
class AcBattleMinimapIconPlayer;
class AcBattleObject;
class AcStageManager;
class Tween;
class UiImage;
class UiRect;
struct MinimapInfo;

// The map of the stage with its lands and heroes. It turns with the camera or lies as the own team
// sees the stage, as the player has set it. Those who only watch have a second, larger one.
class AcBattleMinimap : public Component {
 public:
  static void Describe(Schema<AcBattleMinimap>& schema);

  // The map runs once it has a position pivot; the other is the camera.
  void SetPivotTransform(const Ref<SceneObject>& position, const Ref<SceneObject>& rotation);
  void SetupStageIcon(const Ref<AcStageManager>& stage, int groupId);
  void SetupPlayerIcon(const Ptr<structure::Player>& info, const Ref<AcBattleHeroControl>& hero);
  void AddHeroIcon(const Ptr<structure::Player>& info, const Ref<AcBattleHeroControl>& hero);
  void RemoveIcon(const Ref<AcBattleObject>& object);

  void Show(bool isShown);
  void Hide() { Show(false); }
  bool IsShow() const { return m_isShow; }
  // Puts the map at (x, y) of its parent; z is not used.
  void SetInitialPos(float x, float y, float z);
  // Degrees, for the own team.
  float MapBaseRotY() const;

  void OnUpdate() override;

 private:
  template <class Icon>
  Icon& CreateIcon(const Icon& original, SceneObject* parent);
  void ShowPictures(const MinimapInfo& info) const;

  Ref<AcBattleMinimapIconHero> m_pfbHeroIcon;
  Ref<AcBattleMinimapIconLand> m_pfbLandIcon;
  Ref<AcBattleMinimapIconPlayer> m_pfbPlayerIcon;
  std::vector<Ref<UiImage>> m_stageMapImages;
  // The part that turns. Its size gives the map's scale.
  Ref<UiRect> m_transMapPivot;
  Ref<SceneObject> m_transLandRoot;
  Ref<SceneObject> m_transHeroRoot;
  Ref<Tween> m_hideTweener;
  bool m_isZoom = false;

  Vec2 m_miniMapRate{1};
  float m_baseRotY = 0;
  float m_angle = 0;
  std::vector<Ref<AcBattleMinimapIcon>> m_iconList;
  Ref<SceneObject> m_transRotationPivot;
  Ref<SceneObject> m_transPositionPivot;
  int m_groupId = 0;
  bool m_isShow = true;
};

}  // namespace varnex
