#pragma once

#include "core/lc_behaviour.h"
#include "core/singleton.h"
#include "engine/ui/kept_screen_rect.h"

namespace varnex {

class Camera;
class Tween;
class UiGraphic;

// The pictures and words of a plate's layout, each with its box on the screen, found once: a
// layout is built from its prefab and gains no parts, and one that goes is passed over.
class PlateLayoutParts {
 public:
  explicit PlateLayoutParts(SceneObject& layout);

  SceneObject* Layout() const { return m_layout.Get(); }
  // The box round the layout and its parts that show with it, in pixels of the screen.
  Rect ShownScreenRect();
  // Whether the layout and the words on it stay off the HUD's own widgets.
  bool IsClearOfHud();
  // A box on the screen that the layout and all its parts, shown or not, lie within, a little
  // wider: a cheap answer to whether ShownScreenRect may meet another box. None where the layout's
  // pose does not allow it.
  std::optional<Rect> ScreenReach();

 private:
  struct Part {
    Ref<UiGraphic> graphic;
    KeptScreenRect box;
    std::vector<Ref<Tween>> tweens;
  };

  // A part that shows whenever the layout does, and stands still as it does.
  bool IsSteadyPart(const Part& part) const;
  // The boxes of the layout and of its steady parts, in that order.
  const std::vector<Rect>& ShownBoxes();
  // The box round the layout and all its parts in the layout's own plane, which `pose` takes to
  // the screen.
  std::optional<Rect> ReachInLayout(const Mat4& pose);

  // Taken again only when something moved or was reshaped within the layout.
  struct Reach {
    unsigned arrangement;
    Rect layoutRect;
    Rect inLayout;
  };

  Ref<SceneObject> m_layout;
  KeptScreenRect m_box;
  std::vector<Part> m_parts;
  std::vector<Rect> m_shown;
  std::optional<Reach> m_reach;
};

// A plate that follows something in the world, and is drawn in the order of its depth.
class AcBattleGuiNameBase : public LcBehaviour {
 public:
  virtual float GetSortPosZ() const { return m_sortPosZ; }
  int GetSortIndex() const { return m_sortIndex; }
  void SetSortIndex(int index) { m_sortIndex = index; }
  // The box round the parts of the layout that show with it, in pixels of the screen.
  Rect ShownScreenRect(SceneObject& layout) const;
  // A box that holds that one, or none (`PlateLayoutParts::ScreenReach`).
  std::optional<Rect> ShownScreenReach(SceneObject& layout) const;
  // How fast the point that it follows has lately moved across the screen, in pixels a second.
  Vec2 ScreenPace() const;

 protected:
  // Moves `contents` to where the camera sees the point. False if that is behind the camera.
  bool Project(SceneObject& contents, const Vec3& world, const Camera& camera,
               const Vec3& canvasOffset = kZero);
  // Whether the layout and the words on it stay off the HUD's own widgets, which a label of the
  // world is not to cover or show through.
  bool IsClearOfHud(SceneObject& layout) const;

  float m_sortPosZ = 0;
  int m_sortIndex = 0;

 private:
  PlateLayoutParts& PartsOf(SceneObject& layout) const;
  void NotePlace(Vec2 place, bool isInFront);

  // In its parent's rectangle; none while the point is behind the camera.
  std::optional<Vec2> m_lastPlace;
  Vec2 m_pace{0};

  // A plate has one or two layouts.
  mutable std::vector<PlateLayoutParts> m_layoutParts;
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
