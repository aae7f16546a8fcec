#include "app/debug/debug_menu.h"
#include "app/entry_point.h"
#include "engine/base/byte_views.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/device/device.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Saves a picture of the screen into the profile's folder `outputPath`, from the developer's
// menu. Outside a developer's run it removes itself.
class LcScreenShot final : public Component {
 public:
  static void Describe(Schema<LcScreenShot>& schema) {
    schema.VARNEX_FIELD(outputPath);
    schema.VARNEX_FIELD(ResultHandler);
  }

 private:
  void OnCreate() override {
    if (!EntryPoint::IsDeveloperLaunch()) return Destroy(this);
    m_entry = DebugMenu::Regist("Screenshot", [this] { m_framesToShot = kFramesToShot; });
  }

  void OnUpdate() override {
    if (m_framesToShot == 0 || --m_framesToShot > 0) return;
    const Path file =
        Paths::Profile() / outputPath / (DateTime::Now().ToString("yyyyMMdd-HHmmss") + ".png");
    try {
      WriteFile(file, AsChars(EncodePng(Graphics::Screenshot())));
    } catch (const std::exception& error) {
      LogWarning("No screenshot: {}", error.what());
      return Device::ShowToast("No screenshot could be taken");
    }
    Device::ShowToast("Saved " + file.filename().string());
    ResultHandler.Emit(file.string());
  }

  // The menu is gone from the screen two frames after it closed.
  static constexpr int kFramesToShot = 2;

  std::string outputPath = "Screenshots";
  Event<const std::string&> ResultHandler;
  Subscription m_entry;
  int m_framesToShot = 0;
};
VARNEX_COMPONENT(LcScreenShot);

}  // namespace
}  // namespace varnex
