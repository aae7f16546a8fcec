#include "engine/ui/kept_screen_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rect.h"

namespace varnex {

KeptScreenRect::KeptScreenRect(UiRect& rect) : m_rect(&rect) {}

const UiCanvas* KeptScreenRect::Canvas() {
  const std::pair at = UiCanvas::TreeChanges();
  if (!m_hasCanvas || m_canvasAt != at || (m_canvas.WasSet() && !m_canvas)) {
    m_canvas = UiCanvas::Nearest(m_rect->Object());
    m_canvasAt = at;
    m_hasCanvas = true;
  }
  return m_canvas.Get();
}

Rect KeptScreenRect::Get() {
  UiRect& rect = *m_rect;
  const UiCanvas* canvas = Canvas();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  if (camera) {
    m_isKept = false;
    return ScreenBoxOf(rect.LocalRect(), rect.Object().WorldMatrix(), camera.Get());
  }
  const unsigned inputsRevision = rect.InputsRevision();
  const unsigned passesRun = LayoutPass::PassesRun();
  if (!m_isKept || inputsRevision != m_inputsRevision || passesRun != m_passesRun) {
    m_local = rect.LocalRect();
    m_inputsRevision = inputsRevision;
    m_passesRun = passesRun;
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
