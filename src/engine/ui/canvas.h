#pragma once

#include "engine/base/enum.h"
#include "engine/render/batch_2d.h"
#include "engine/ui/rect.h"

namespace varnex {

class LayoutRecord;

VARNEX_ENUM(CanvasMode, Overlay, Camera, World);

// The root of a tree of widgets, which it scales, lays out and draws in sibling order. An overlay
// canvas's world space is the screen's pixels. A canvas inside another keeps its own rectangle, and
// is drawn in place unless it has a sorting order of its own.
class UiCanvas : public UiComponent, public CanvasDrawer {
 public:
  static void Describe(Schema<UiCanvas>& schema);
  // The nearest and the outermost canvas at or above an object; null if there is none.
  static UiCanvas* Nearest(const SceneObject& object);
  static UiCanvas* Root(const SceneObject& object);
  // The outermost canvas at or above this one's object.
  UiCanvas& Outermost() const;
  // Moves on whenever an object is given another parent or a canvas comes, goes or is switched:
  // all that can give an object another nearest or outermost canvas.
  static std::pair<unsigned, unsigned> TreeChanges();
  // The enabled canvases that are sorted by themselves, back to front.
  static std::vector<Ref<UiCanvas>> Sorted();

  CanvasMode Mode() const { return m_mode; }
  void SetMode(CanvasMode mode) { m_mode = mode; }
  // The camera through which it is seen: none for an overlay, else the one set or the main camera.
  Ref<Camera> ViewCamera() const;
  void SetViewCamera(Ref<Camera> camera);
  void SetPlaneDistance(float distance) { m_planeDistance = distance; }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  bool IsSortedByItself() const;
  // While false, touches pass through everything on this canvas.
  bool TakesPointer() const { return m_takesPointer; }
  void SetTakesPointer(bool takes) { m_takesPointer = takes; }

  // The screen is scaled so that its width (match 0) or height (match 1) equals the reference's.
  Vec2 ReferenceSize() const { return m_referenceSize; }
  void SetReferenceSize(Vec2 size) { m_referenceSize = size; }
  float Match() const { return m_match; }
  void SetMatch(float match) { m_match = match; }
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

  // Gives a root canvas the size, scale and place that its mode asks for. An overlay that stays as
  // it was fitted, on a screen of the same size, is left as it is.
  void FitScreen();
  // Lays out what has changed in the tree of a root canvas since the last time.
  void LayOut();
  // Makes the next LayOut() a full pass.
  void MarkLayoutStale();
  // The children, their order, the activity or the parts of an object on this canvas changed.
  void NoteReshaped(SceneObject& object);
  // How many passes LayOut() has made.
  int LayoutPasses() const { return m_layoutPasses; }
  // What the last pass measured of a widget of this root canvas's tree, the size that its content
  // asks for, if nothing in its branch and nothing of the tree's shape has changed since.
  std::optional<Vec2> KeptPreferredSize(const UiRect& rect) const;

  CanvasPlacement Placement() override;
  void Draw(Batch2D& batch) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 PixelSize() const;
  void FitTo(const Camera* camera);

  CanvasMode m_mode = CanvasMode::Overlay;
  Ref<Camera> m_camera;
  float m_planeDistance = 10;
  int m_sortingOrder = 0;
  bool m_takesPointer = true;
  Vec2 m_referenceSize{1080, 1920};
  float m_match = 0;
  bool m_layoutStale = true;
  int m_layoutPasses = 0;
  std::shared_ptr<LayoutRecord> m_layoutRecord;
  // The parents of the objects that changed shape, still to be laid out.
  std::vector<Ref<SceneObject>> m_reshaped;
  // The outermost canvas at or above this one, as it stood at the counts of the objects given
  // another parent and of the canvases that came or went.
  mutable UiCanvas* m_outermost = nullptr;
  mutable std::pair<unsigned, unsigned> m_outermostAt;
  // What an overlay was last fitted to, and its pose and rectangle's inputs as the fit left them.
  struct Fitted {
    Vec2 screen;
    Vec2 referenceSize;
    float match;
    unsigned pose;
    unsigned rectInputs;

    bool operator==(const Fitted&) const = default;
  };
  std::optional<Fitted> m_fitted;
};

// Fades, disables or lets touches through everything at and below its object.
class UiGroup : public UiComponent {
 public:
  static void Describe(Schema<UiGroup>& schema);

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool TakesPointer() const { return m_takesPointer; }
  void SetTakesPointer(bool takes) { m_takesPointer = takes; }

 private:
  float m_alpha = 1;
  bool m_interactable = true;
  bool m_takesPointer = true;
};

// Cuts off pictures and touches of its descendants at the edge of its rectangle.
class UiMask : public UiComponent {};

}  // namespace varnex
