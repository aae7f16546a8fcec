/*
 * Four separate debug readouts, for memory and vertices, the sleep setting, the frame rate, and
 * memory alone, each registered as a component of its own. The first draws itself and its buttons
 * through the immediate GUI, while the others write into a text component and skip the write when
 * they have none. They share no state, so one can be changed without regard to the rest.
 */
#include "app/debug/debug_menu.h"
#include "app/game_status.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/io/screen.h"
#include "engine/reactive/observe.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/gui.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr int64_t kMegabyte = 1 << 20;

// Walks the whole scene, inactive objects included. A mesh shared by three renderers counts three
// times, because the sum runs over renderers, not over distinct meshes.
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
    const Vec2 screen = Screen::Size();
    const int64_t used = Device::UsedMemoryBytes() / kMegabyte;
    // At least 1, so that the percentage below never divides by zero. With 512 of 2048 in use it
    // reads 25.0%.
    const int total = std::max(Device::GetFacts().systemMemoryMegabytes, 1);
    gui.skin.boxFontSize = static_cast<int>(DebugGUI::SIZE().y * 0.3f);
    gui.Area({screen.x / 40, screen.y / 2, DebugGUI::SIZE().x, screen.y / 2}, [&] {
      gui.Box(fmt::format("{} / {} MiB ({:.1f}%)\nvtx {}", used, total, 100.0 * used / total, vtx),
              {DebugGUI::SIZE().x, 0});
      if (DebugGUI::Button(gui, "unload")) LcAssetBundleLoaderEx::Instance().ClearMemoryCache();
      if (DebugGUI::Button(gui, "vtx")) {
        // The first press sets the mark, so it shows 0 if the scene holds still between the two
        // counts. With a mark of 120000 and 150000 vertices now, a later press shows 30000. Zero
        // means no mark yet, and the result is negative once vertices have gone.
        if (initVtx == 0) initVtx = CountVertices();
        vtx = CountVertices() - initVtx;
      }
    });
  }

  int initVtx = 0;
  int vtx = 0;
};
VARNEX_COMPONENT(LcMemoryProfiler);

// Shows the screen's sleep setting in its label: -1 is never, -2 the system's.
class DebugDispSystemStatus final : public Component {
 public:
  VARNEX_MEMBER_ENUM(Type, Common);

  static void Describe(Schema<DebugDispSystemStatus>& schema) {
    schema.VARNEX_FIELD(m_Text);
    schema.VARNEX_FIELD(m_Type);
  }

 private:
  void OnStart() override {
    if (!m_Text) m_Text = GetComponent<UiText>();
  }
  void OnUpdate() override {
    if (m_Type == Type::Common) Show(Screen::NeverSleeps() ? "Sleep Time: -1" : "Sleep Time: -2");
  }
  // Clears the label, which would otherwise keep the last setting on view. The next update after
  // enabling fills it again.
  void OnDisable() override { Show(""); }

  void Show(const char* text) const {
    if (m_Text) m_Text->SetText(text);
  }

  Ref<UiText> m_Text;
  Type m_Type = Type::Common;
};
VARNEX_COMPONENT(DebugDispSystemStatus);

// Frames a second over the last half second of real time, and the longest frame in it.
class FpsCounter final : public Component {
 public:
  static void Describe(Schema<FpsCounter>& schema) { schema.VARNEX_FIELD(m_Text); }

 private:
  void OnStart() override {
    if (!m_Text) m_Text = GetComponent<UiText>();
  }
  // Starts a new span, or the time spent disabled would count as one very long frame.
  void OnEnable() override { Restart(Time::Real()); }

  void OnUpdate() override {
    constexpr double kSpan = 0.5;
    const double now = Time::Real();
    ++m_frames;
    m_longest = std::max(m_longest, now - m_last);
    m_last = now;
    // A span closes on the first frame at or past the half second, so the rate divides by the time
    // that really passed: 16 frames in 0.52 s give 30.8.
    if (now - m_start < kSpan) return;
    if (m_Text) {
      m_Text->SetText(fmt::format("FPS {:.1f}  longest {:.0f} ms", m_frames / (now - m_start),
                                  m_longest * 1000));
    }
    Restart(now);
  }

  void Restart(double now) {
    m_start = m_last = now;
    m_frames = 0;
    m_longest = 0;
  }

  Ref<UiText> m_Text;
  double m_start = 0;
  double m_last = 0;
  int m_frames = 0;
  double m_longest = 0;
};
VARNEX_COMPONENT(FpsCounter);

// The memory in use, read again every few seconds while it is shown.
class DebugDispUsedMemory final : public Component {
 public:
  static void Describe(Schema<DebugDispUsedMemory>& schema) {
    schema.VARNEX_FIELD(m_txtUsedMemory);
    schema.VARNEX_FIELD(m_captureIntervalSecond);
  }

  void Show() {
    Object().SetActive(true);
    // If activating the object has already run OnEnable, that inner Show has subscribed, and this
    // check keeps the outer call from adding a second timer.
    if (m_disposableDisplay.IsActive()) return;
    Display();
    m_disposableDisplay =
        Observe::Interval(m_captureIntervalSecond, Scheduler::Unscaled()).Subscribe([this](int) {
          Display();
        });
  }

  void Hide() {
    m_disposableDisplay.Dispose();
    Object().SetActive(false);
  }

 private:
  void OnEnable() override { Show(); }
  // The callback holds a bare this, so the timer must not outlive the enabled state. OnEnable
  // subscribes anew.
  void OnDisable() override { m_disposableDisplay.Dispose(); }

  void Display() {
    constexpr int64_t kKilobyte = 1024;
    const int64_t kilobytes = Device::UsedMemoryBytes() / kKilobyte;
    // Both divisions drop the remainder: 1572864 bytes become 1536 kilobytes and show as 1MB.
    if (m_txtUsedMemory) m_txtUsedMemory->SetText(fmt::format("{}MB", kilobytes / kKilobyte));
  }

  Ref<UiText> m_txtUsedMemory;
  float m_captureIntervalSecond = 1;
  Subscription m_disposableDisplay;
};
VARNEX_COMPONENT(DebugDispUsedMemory);

}  // namespace

}  // namespace varnex
