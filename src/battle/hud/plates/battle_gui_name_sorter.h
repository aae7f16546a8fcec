#pragma once

#include "core/lc_behaviour.h"
#include "core/singleton.h"

namespace varnex {

class Camera;
struct Rect;

// A plate that follows something in the world, and is drawn in the order of its depth.
class AcBattleGuiNameBase : public LcBehaviour {
 public:
  virtual float GetSortPosZ() const { return m_sortPosZ; }
  int GetSortIndex() const { return m_sortIndex; }
  void SetSortIndex(int index) { m_sortIndex = index; }
  // The box round the parts of the contents that show with them, in pixels of the screen.
  static Rect ShownScreenRect(SceneObject& contents);

 protected:
  // Moves `contents` to where the camera sees the point. False if that is behind the camera.
  bool Project(SceneObject& contents, const Vec3& world, const Camera& camera,
               const Vec3& canvasOffset = kZero);
  // Whether the contents and the words on them stay off the HUD's own widgets, which a label of
  // the world is not to cover or show through.
  static bool IsClearOfHud(SceneObject& contents);

  float m_sortPosZ = 0;
  int m_sortIndex = 0;
};

// Brings nearer plates to the front: one pass of exchanges every two seconds, so that the order
// settles over several passes.
class AcBattleGuiNameSorter final : public Singleton<AcBattleGuiNameSorter> {
 public:
  static constexpr float INTERVAL_UPDATE_SORT = 2;

  static void RegistSortObject(AcBattleGuiNameBase* plate);
  static void UnregisterSortObject(const AcBattleGuiNameBase* plate);
  // Has the next frame run a pass.
  static void ForceSort();
  // Numbers the plates from 0, in their present order.
  static void ResetSortIndex();

  void OnLateUpdate() override;

 private:
  // True if any two changed places.
  bool ExchangePass() const;

  std::vector<Ref<AcBattleGuiNameBase>> m_sortObjectList;
  float m_elapsedTime = 0;
  bool m_isFirstUpdate = true;
};

}  // namespace varnex
