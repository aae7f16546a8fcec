#include "engine/ui/kept_screen_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rect.h"

namespace varnex {

KeptScreenRect::KeptScreenRect(UiRect& rect) : m_rect(&rect) {}

// As with a canvas's outermost, the one kept is never destroyed while the widget lasts: one that
// goes alone is counted, and one that goes with its object takes the widget along.
bool KeptScreenRect::IsOnOverlay() {
  const std::pair at = UiCanvas::TreeChanges();
  if (!m_hasCanvas || m_canvasAt != at) {
    m_canvas = UiCanvas::Nearest(m_rect->Object());
    m_isOnOverlay = !m_canvas || m_canvas->Outermost().Mode() == CanvasMode::Overlay;
    m_canvasAt = at;
    m_hasCanvas = true;
  }
  return m_isOnOverlay;
}

Rect KeptScreenRect::Get() {
  UiRect& rect = *m_rect;
  if (!IsOnOverlay()) {
    m_isKept = false;
    return ScreenBoxOf(rect.LocalRect(), rect.Object().WorldMatrix(), m_canvas->ViewCamera().Get());
  }
  const unsigned inputsRevision = rect.InputsRevision();
  const std::pair passes(m_canvas ? m_canvas->Outermost().LayoutPasses() : 0,
                         LayoutPass::PassesAside());
  if (!m_isKept || inputsRevision != m_inputsRevision || passes != m_passes) {
    m_local = rect.LocalRect();
    m_inputsRevision = inputsRevision;
    m_passes = passes;
    m_isKept = false;
  }
  const unsigned poseVersion = rect.Object().PoseVersion();
  if (!m_isKept || poseVersion != m_poseVersion) {
    m_screen = ScreenBoxOf(m_local, rect.Object().WorldMatrix(), nullptr);
    m_poseVersion = poseVersion;
    m_isKept = true;
  }
  return m_screen;
}

}  // namespace varnex
