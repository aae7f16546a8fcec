// The developer menu's own entries, which open the network panel.

#include "app/debug/debug_menu.h"
#include "app/entry_point.h"
#include "engine/scene/schema.h"
#include "net/server/ui/client_debug.h"

namespace varnex {
namespace {

// The menu's own entries: the network panel and the memory overlay.
class DebugMenuMain final : public DebugMenuEntries {
 public:
  static void Describe(Schema<DebugMenuMain>& schema) {
    schema.VARNEX_FIELD(m_networkPanel);
    schema.VARNEX_FIELD(m_memoryProfiler);
  }

 private:
  void OnCreate() override {
    if (!EntryPoint::IsDeveloperLaunch()) return Object().SetActive(false);
    Add("Network panel", [panel = m_networkPanel] {
      if (panel) panel->SetVisible();
    });
    Add("Memory", m_memoryProfiler);
  }

  Ref<Network::WebSocket::ClientDebug> m_networkPanel;
  Ref<SceneObject> m_memoryProfiler;
};
VARNEX_COMPONENT(DebugMenuMain);

}  // namespace
}  // namespace varnex
