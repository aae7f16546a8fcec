// The switches of the status displays in the developer's menu.

#include "app/debug/debug_menu.h"
#include "app/entry_point.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The status displays, each switched on and off from the menu.
class AcDebugMenu final : public DebugMenuEntries {
 public:
  static void Describe(Schema<AcDebugMenu>& schema) {
    schema.VARNEX_FIELD(m_DebugDispCanvas);
    schema.VARNEX_FIELD(m_FpsCounter);
    schema.VARNEX_FIELD(m_NetworkStatus);
    schema.VARNEX_FIELD(m_SystemStatus);
    schema.VARNEX_FIELD(m_HeroStatus);
    schema.VARNEX_FIELD(m_UiRoot);
    schema.VARNEX_FIELD(m_cameraAutoSwitchStatus);
    schema.VARNEX_FIELD(m_UsedMemory);
  }

 private:
  void OnCreate() override {
    if (!EntryPoint::IsDeveloperLaunch()) return Object().SetActive(false);
    AddDisplay("Frame rate", m_FpsCounter);
    AddDisplay("Network status", m_NetworkStatus);
    AddDisplay("System status", m_SystemStatus);
    AddDisplay("Hero status", m_HeroStatus);
    AddDisplay("Camera switch", m_cameraAutoSwitchStatus);
    AddDisplay("Used memory", m_UsedMemory);
    Add("Hide UI", m_UiRoot);
  }

  // The canvas shows only while a display is on, so that no empty frame is left.
  void AddDisplay(const std::string& name, const Ref<SceneObject>& display) {
    if (!display) return;
    Add(name, [this, display] {
      if (display) display->SetActive(!display->IsActiveSelf());
      if (!m_DebugDispCanvas) return;
      const auto isShown = [](const SceneObject* child) { return child->IsActiveSelf(); };
      m_DebugDispCanvas->SetActive(std::ranges::any_of(m_DebugDispCanvas->Children(), isShown));
    });
  }

  Ref<SceneObject> m_DebugDispCanvas;
  Ref<SceneObject> m_FpsCounter;
  Ref<SceneObject> m_NetworkStatus;
  Ref<SceneObject> m_SystemStatus;
  Ref<SceneObject> m_HeroStatus;
  Ref<SceneObject> m_UiRoot;
  Ref<SceneObject> m_cameraAutoSwitchStatus;
  Ref<SceneObject> m_UsedMemory;
};
VARNEX_COMPONENT(AcDebugMenu);

// The lounge's debug menu. The lounge has no debug operations in this client, so it switches
// itself off.
class DebugMenuLounge final : public Component {
  void OnCreate() override { SetEnabled(false); }
};
VARNEX_COMPONENT(DebugMenuLounge);

}  // namespace
}  // namespace varnex
