#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/device/device.h"
#include "engine/io/screen.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/gui.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr int64_t kMegabyte = 1 << 20;

int CountVertices() {
  int count = 0;
  for (const auto* renderer : FindComponents<MeshRenderer>(Inactive::Include)) {
    if (renderer->GetMesh()) count += static_cast<int>(renderer->GetMesh()->Vertices().size());
  }
  for (const auto* model : FindComponents<ModelRenderer>(Inactive::Include)) {
    count += model->VertexCount();
  }
  return count;
}

// An overlay of the memory in use, and of the vertices added since a mark.
class LcMemoryProfiler final : public GuiComponent {
  void OnGui(Gui& gui) override {
    const int64_t used = Device::UsedMemoryBytes() / kMegabyte;
    const int total = std::max(Device::GetFacts().systemMemoryMegabytes, 1);
    gui.Label(fmt::format("{} / {} MiB ({:.1f}%)\n{}", used, total, 100.0 * used / total, vtx));
    if (gui.Button("unload")) LcAssetBundleLoaderEx::Instance().ClearMemoryCache();
    if (gui.Button("add stage")) {
      LcAssetBundleLoaderEx::LoadSceneAsObservable("stage_match_test03", SceneMode::Add)
          .Subscribe(this);
    }
    if (gui.Button("vtx")) {
      if (initVtx == 0) initVtx = CountVertices();
      vtx = CountVertices() - initVtx;
    }
  }

  int initVtx = 0;
  int vtx = 0;
};
VARNEX_COMPONENT(LcMemoryProfiler);

// Shows the screen's sleep setting in the label beside it: -1 is never, -2 the system's.
class DebugDispSystemStatus final : public Component {
  void OnUpdate() override { Show(Screen::NeverSleeps() ? "Sleep Time: -1" : "Sleep Time: -2"); }
  void OnDisable() override { Show(""); }

  void Show(const char* text) const {
    if (auto* label = GetComponent<UiText>()) label->SetText(text);
  }
};
VARNEX_COMPONENT(DebugDispSystemStatus);

}  // namespace

}  // namespace varnex
