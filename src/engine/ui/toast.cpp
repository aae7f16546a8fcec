#include "engine/base/global.h"
#include "engine/device/device.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

struct ToastView {
  Ref<SceneObject> object;
};

// Keeps a widget on the screen for as long as the device has a toast up.
void ShowCurrentToast() {
  Ref<SceneObject>& view = Global<ToastView>().object;
  const std::optional<std::string> text = Device::CurrentToast();
  if (!text) return Destroy(view);
  if (!view) {
    const auto prefab = AssetLibrary::Find<Prefab>("widgets/toast");
    if (!prefab) return;
    view = Instantiate(prefab->Root());
    Scenes::MakePersistent(*view);
  }
  const Ref<UiText> label = view->GetComponentInChildren<UiText>();
  label->SetReadsTags(false);
  label->SetText(*text);
}

const bool kShowing = AddFrameStep(FramePhase::Animation, ShowCurrentToast);

}  // namespace
}  // namespace varnex
