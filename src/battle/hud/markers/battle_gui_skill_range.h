#pragma once

#include "core/lc_behaviour.h"

namespace varnex {

class AcBattlePlayer;
class AcSkillParamGrowth;
class UiImage;

// Draws the area of a skill on the ground under a hero. Ranges stack, and the newest is drawn.
// It works on the object "Area" below its own, in which y points ahead of the hero.
class AcBattleGuiSkillRange : public LcBehaviour {
 public:
  // The player whose target turns the directional shapes.
  void SetBattlePlayer(const Ptr<AcBattlePlayer>& player) { m_battlePlayerLink = player; }

  // A range replaces an earlier one of the same id.
  void Open(int id, const Ptr<AcSkillParamGrowth>& skill);
  void Open(int id, int shape, float range, float param2, float param3);
  void OpenCircle(int id, float range, const Vec3& position);
  // A negative id closes all.
  void Close(int id);
  static bool IsRangeNotNeedSkill(int id);

  void OnLateUpdate() override;

 private:
  struct SkillRangeItem {
    int Id = 0;
    int AreaShape = 0;
    float AreaRange = 0;
    float AreaParam2 = 0;
    float AreaParam3 = 0;
    // Set for a free circle.
    std::optional<Vec3> Position;
  };

  void _onAwake() override;
  void Push(const SkillRangeItem& item);
  void Draw();
  void DrawItem(const SkillRangeItem& item) const;

  std::vector<SkillRangeItem> rangeItems;
  Ref<SceneObject> m_goRoot;
  Ref<UiImage> m_imgRangeCircle;
  Ref<UiImage> m_imgRangeBox;
  Ptr<AcBattlePlayer> m_battlePlayerLink;
  // A display that has just opened snaps to its direction.
  bool m_hasTurned = false;
};

}  // namespace varnex
