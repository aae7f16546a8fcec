#include "engine/ui/canvas.h"

#include "engine/base/global.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "engine/scene/structure.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/layout_pass.h"

namespace varnex {
namespace {

// So many changes of shape in one frame are laid out faster from scratch.
constexpr size_t kMostReshaped = 64;

// Counts the canvases that came, went or were switched: with the objects given another parent,
// what can give a canvas another outermost canvas.
unsigned g_canvasChanges = 0;
// Counts every change that the tree's listener hears of: all that can bring a canvas onto an
// active object or take one off.
unsigned g_treeChanges = 0;

// The canvases on active objects, as found when the tree last changed.
struct KeptCanvases {
  std::vector<Ref<UiCanvas>> canvases;
  std::optional<unsigned> at;
};

const std::vector<Ref<UiCanvas>>& ActiveCanvases() {
  KeptCanvases& kept = Global<KeptCanvases>();
  if (kept.at != g_treeChanges) {
    kept.canvases.clear();
    for (UiCanvas* canvas : FindComponents<UiCanvas>()) kept.canvases.emplace_back(canvas);
    kept.at = g_treeChanges;
  }
  return kept.canvases;
}

// The main camera, as found when the tree last changed. Whether the one kept is still alive,
// enabled on an active object and tagged so is asked at each reading, as a camera can be switched
// off or retagged without the tree hearing of it (a clip that keys its switch).
struct KeptMainCamera {
  Ref<Camera> camera;
  std::optional<unsigned> at;
};

// Out of line, so that what the overlays ask of their camera stays small enough to be read inline.
[[gnu::noinline]] Camera* MainCamera() {
  KeptMainCamera& kept = Global<KeptMainCamera>();
  Camera* camera = kept.camera.Get();
  if (kept.at != g_treeChanges ||
      (camera && (!camera->IsActiveAndEnabled() || camera->Object().Tag() != "MainCamera"))) {
    camera = Camera::Main();
    kept.camera = camera;
    kept.at = g_treeChanges;
  }
  return camera;
}

void LayOutCanvases() {
  // A pass that adds or removes widgets changes the tree, and the next frame finds them again.
  for (UiCanvas* canvas : ActiveCanvases()) {
    if (!canvas) continue;
    // What it heard is of no use once it is laid out again: it may have missed changes meanwhile.
    if (!canvas->IsEnabled() || &canvas->Outermost() != canvas) {
      canvas->MarkLayoutStale();
      continue;
    }
    canvas->FitScreen();
    canvas->LayOut();
  }
}

// A change of shape below a canvas, or of a widget's parts, is laid out by the outermost.
void NoteWidgetChange(SceneObject& object, Component* part) {
  ++g_treeChanges;
  if (part && part->As<UiCanvas>()) ++g_canvasChanges;
  if (part && !part->As<UiComponent>() && !part->As<UiRect>()) return;
  if (UiCanvas* outermost = UiCanvas::Root(object)) outermost->NoteReshaped(object);
}

const bool kLaysOut = AddFrameStep(FramePhase::Late, LayOutCanvases);
const bool kListens = (ListenToStructure(NoteWidgetChange), true);

}  // namespace

UiCanvas* UiCanvas::Nearest(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (auto* canvas = above->GetComponent<UiCanvas>()) return canvas;
  }
  return nullptr;
}

UiCanvas* UiCanvas::Root(const SceneObject& object) {
  UiCanvas* canvas = Nearest(object);
  return canvas ? &canvas->Outermost() : nullptr;
}

std::pair<unsigned, unsigned> UiCanvas::TreeChanges() { return {ParentChanges(), g_canvasChanges}; }

// The ancestors are read again only once an object was given another parent or a canvas came or
// went. The one kept is never a destroyed canvas: one that goes alone is counted, and one that goes
// with its object takes the canvases below it along.
UiCanvas& UiCanvas::Outermost() const {
  const std::pair at = TreeChanges();
  if (!m_outermost || m_outermostAt != at) {
    // Of two canvases on one object, the first stands for both.
    UiCanvas* first = Object().GetComponent<UiCanvas>();
    if (first && first != this) {
      m_outermost = &first->Outermost();
    } else {
      const SceneObject* above = Object().Parent();
      UiCanvas* outer = above ? Root(*above) : nullptr;
      m_outermost = outer ? outer : const_cast<UiCanvas*>(this);
    }
    m_outermostAt = at;
  }
  return *m_outermost;
}

std::vector<Ref<UiCanvas>> UiCanvas::Sorted() {
  std::vector<Ref<UiCanvas>> sorted;
  for (CanvasDrawer* drawer : CanvasDrawer::All()) {
    auto* canvas = dynamic_cast<UiCanvas*>(drawer);
    if (canvas && canvas->IsSortedByItself()) sorted.emplace_back(canvas);
  }
  std::ranges::stable_sort(sorted, {}, [](const Ref<UiCanvas>& canvas) {
    const Camera* camera = canvas->ViewCamera();
    return std::pair(camera ? camera->Depth() : kInfinity, canvas->m_sortingOrder);
  });
  return sorted;
}

bool UiCanvas::IsSortedByItself() const { return m_sortingOrder != 0 || &Outermost() == this; }

Ref<Camera> UiCanvas::ViewCamera() const {
  const UiCanvas& root = Outermost();
  if (root.m_mode == CanvasMode::Overlay) return nullptr;
  return root.m_camera ? root.m_camera : Ref<Camera>(MainCamera());
}

void UiCanvas::SetViewCamera(Ref<Camera> camera) { m_camera = camera; }

Vec2 UiCanvas::PixelSize() const {
  const Camera* camera = ViewCamera();
  return camera ? camera->PixelRect().Size() : Screen::Size();
}

float UiCanvas::ScaleFactor() const {
  const UiCanvas& root = Outermost();
  const Vec2 ratio = PixelSize() / root.m_referenceSize;
  return std::pow(ratio.x, 1 - root.m_match) * std::pow(ratio.y, root.m_match);
}

void UiCanvas::FitScreen() {
  if (m_mode == CanvasMode::World) return;
  const UiCanvas& root = Outermost();
  // Another pose, or other inputs of the rectangle, given by anyone, undo the fit.
  const auto fitted = [&] {
    return Fitted{Screen::Size(), root.m_referenceSize, root.m_match, Object().PoseVersion(),
                  OwnRect().InputsRevision()};
  };
  const bool isOverlay = root.m_mode == CanvasMode::Overlay;
  if (isOverlay && m_fitted == fitted()) return;
  m_fitted.reset();
  FitTo(ViewCamera().Get());
  if (isOverlay) m_fitted = fitted();
}

void UiCanvas::FitTo(const Camera* camera) {
  float scale = ScaleFactor();
  const Vec2 size = (camera ? camera->PixelRect().Size() : Screen::Size()) / scale;
  OwnRect().SetSize(size);
  Vec3 position(Screen::Size() / 2.0f, 0);
  Quat rotation = kNoRotation;
  if (camera) {
    position = camera->ViewportToWorldPoint({0.5f, 0.5f, m_planeDistance});
    rotation = camera->Object().Rotation();
    scale =
        2 * Distance(position, camera->ViewportToWorldPoint({0.5f, 1, m_planeDistance})) / size.y;
  }
  SceneObject& object = Object();
  if (object.Parent()) scale /= object.Parent()->WorldScale().y;
  if (object.Position() != position) object.SetPosition(position);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(Vec3(scale));
}

void UiCanvas::LayOut() {
  // Taken first: a widget that the pass itself adds calls for one more.
  const std::vector<Ref<SceneObject>> reshaped = std::exchange(m_reshaped, {});
  if (!m_layoutStale && m_layoutRecord && !m_layoutRecord->RootResized()) {
    if (m_layoutRecord->Update(reshaped)) ++m_layoutPasses;
    return;
  }
  m_layoutStale = false;
  ++m_layoutPasses;
  LayoutPass pass(OwnRect());
  pass.Run();
  m_layoutRecord = pass.Remember();
}

// Changes of shape that are still to be laid out may have freed what the record refers to.
std::optional<Vec2> UiCanvas::KeptPreferredSize(const UiRect& rect) const {
  if (m_layoutStale || !m_layoutRecord || !m_reshaped.empty() || m_layoutRecord->RootResized()) {
    return std::nullopt;
  }
  return m_layoutRecord->KeptPreferred(rect);
}

void UiCanvas::MarkLayoutStale() {
  m_layoutStale = true;
  m_reshaped.clear();
}

// What changes below an object that goes or moves is its parent's; the outermost canvas's own
// object is the root of the pass.
void UiCanvas::NoteReshaped(SceneObject& object) {
  if (m_layoutStale) return;
  if (m_reshaped.size() >= kMostReshaped) return MarkLayoutStale();
  SceneObject* parent = object.Parent();
  m_reshaped.emplace_back(parent && &object != &Object() ? parent : &object);
}

CanvasPlacement UiCanvas::Placement() {
  CanvasPlacement placement{.camera = ViewCamera(),
                            .layer = Object().Layer(),
                            .sortingOrder = m_sortingOrder,
                            .transform = Object().WorldMatrix(),
                            .object = &Object()};
  if (Outermost().m_mode == CanvasMode::World) {
    placement.space = CanvasSpace::World;
  } else if (placement.camera) {
    placement.space = CanvasSpace::Camera;
  }
  return placement;
}

void UiCanvas::Draw(Batch2D& batch) {
  if (IsSortedByItself()) CanvasPainter(*this, batch).Paint();
}

void UiCanvas::OnEnable() {
  if (&Outermost() == this) FitScreen();
  StartDrawing();
}

void UiCanvas::OnDisable() { StopDrawing(); }

VARNEX_COMPONENT(UiMask);

void UiCanvas::Describe(Schema<UiCanvas>& schema) {
  schema.Field("mode", &UiCanvas::m_mode);
  schema.Field("view_camera", &UiCanvas::m_camera);
  schema.Field("plane_distance", &UiCanvas::m_planeDistance);
  schema.Field("order", &UiCanvas::m_sortingOrder);
  schema.Field("takes_pointer", &UiCanvas::m_takesPointer);
  schema.Field("reference_size", &UiCanvas::m_referenceSize);
  schema.Field("match", &UiCanvas::m_match);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiCanvas);

void UiGroup::Describe(Schema<UiGroup>& schema) {
  schema.Field("alpha", &UiGroup::m_alpha);
  schema.Field("interactable", &UiGroup::m_interactable);
  schema.Field("takes_pointer", &UiGroup::m_takesPointer);
  schema.VARNEX_OPERATION(SetAlpha);
  schema.VARNEX_OPERATION(SetInteractable);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiGroup);

}  // namespace varnex
