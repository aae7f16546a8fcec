/*
 * Holds test components that work independently of each other, each driven by its fields and the
 * engine's callbacks. One swaps stages, one times observables, one holds an object at ground
 * height, one corrects a camera clip's axes and one aims a camera.
 */
#include <chrono>
#include <numeric>

#include "app/scene_name_define.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/app.h"
#include "engine/anim/clip_player.h"
#include "engine/base/log.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/reactive/observe.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/gui.h"

namespace varnex {

// Components for test scenes.
namespace {

// Shows a stage, and a list from which to swap it for another.
class SandboxLoadStage final : public GuiComponent {
 public:
  static void Describe(Schema<SandboxLoadStage>& schema) {
    schema.VARNEX_FIELD(DefaultStage);
    schema.VARNEX_FIELD(TempLight);
    schema.VARNEX_FIELD(IsAutoDisable);
  }

 private:
  void OnStart() override {
    if (!DefaultStage.empty()) Show(DefaultStage);
    if (TempLight) TempLight->SetEnabled(false);
    // Comes after Show(), so the default stage is requested even when the component then switches
    // itself off.
    if (IsAutoDisable) SetEnabled(false);
  }

  void OnGui(Gui& gui) override {
    if (!m_isListOpen) {
      m_isListOpen = gui.Button("Stage List");
      return;
    }
    for (const std::string name : AcSceneNameDefine::SceneNameList) {
      if (name.starts_with("stage") && gui.Button(name)) Show(name);
    }
  }

  void Show(const std::string& stage) {
    // Stages are loaded in addition to the test scene, which keeps this component alive, so the
    // previous one has to be unloaded by hand or the two would overlap.
    if (Scene* before = Scenes::Find(m_beforeLevel)) Scenes::Unload(*before);
    LcAssetBundleLoaderEx::LoadSceneAsObservable(stage, SceneMode::Add).Subscribe(this);
    m_beforeLevel = stage;
    m_isListOpen = false;
  }

  std::string DefaultStage = "stage_match_test00";
  Ref<Light> TempLight;
  bool IsAutoDisable = false;
  bool m_isListOpen = false;
  std::string m_beforeLevel;
};
VARNEX_COMPONENT(SandboxLoadStage);

// On the key Q, times many small observables against one that does the same sum.
class TestReactiveZip final : public Component {
 public:
  static void Describe(Schema<TestReactiveZip>& schema) { schema.VARNEX_FIELD(count); }

 private:
  using Numbers = std::vector<int>;

  void OnUpdate() override {
    if (!Input::WasKeyPressed(Key::Q)) return;
    // Both runs yield `count` numbers of 1 + 2, so with a count of 1000 each logs the sum 3000 and
    // the times can be compared.
    const auto one = Observe::Return(1).Select([](int value) { return value + 2; });
    Measure("TestObservableSingle", Observe::Zip(std::vector<Observable<int>>(count, one)));
    Measure("TestObservableArray", Observe::Return(Numbers(count, 1)).Select([](Numbers values) {
      for (int& value : values) value += 2;
      return values;
    }));
  }

  void Measure(const char* name, const Observable<Numbers>& results) {
    // The clock starts after the observable has been built, so the time covers subscribing and
    // delivery, not construction.
    const auto start = std::chrono::steady_clock::now();
    // Captured by copy, because the result may arrive after Measure() has returned.
    results.Subscribe(this, [=](const Numbers& values) {
      const std::chrono::duration<double, std::milli> taken =
          std::chrono::steady_clock::now() - start;
      LogInfo("{} result = {} {:.0f}ms", name, std::reduce(values.begin(), values.end()),
              taken.count());
    });
  }

  size_t count = 0;
};
VARNEX_COMPONENT(TestReactiveZip);

// Keeps its object on the highest ground below it.
class TestEagleTargetPositionAdjustment final : public Component {
 public:
  static void Describe(Schema<TestEagleTargetPositionAdjustment>& schema) {
    schema.VARNEX_FIELD(m_HeightOffset);
    schema.VARNEX_FIELD(ngnames);
  }

 private:
  void OnUpdate() override {
    constexpr float kStartHeight = 5;
    constexpr float kReach = 40;
    const Vec3 position = Object().Position();
    // From height 10 the ray runs from 15 down to -25, so ground up to 5 above the object is found
    // too. Without a usable hit the object stays where it is.
    for (const RayHit& hit : Physics::RaycastAll(position + kUp * kStartHeight, kDown, kReach,
                                                 LayerMask::Of({"Default"}))) {
      // The first hit whose object is not named in the list decides, so the order in which
      // RaycastAll() returns hits matters.
      if (std::ranges::count(ngnames, hit.collider->Object().Name()) > 0) continue;
      Object().SetPosition(WithY(position, hit.point.y + m_HeightOffset));
      return;
    }
  }

  // On level ground an offset between -5 and 35 keeps the ground within the next ray; beyond that
  // the object stops following it.
  float m_HeightOffset = 0;
  std::vector<std::string> ngnames = {"Sky", "LandPoint"};
};
VARNEX_COMPONENT(TestEagleTargetPositionAdjustment);

// Plays a camera's clip with either of the two axis conventions that clips come in.
class TimelineDebugCameraMayaSwitch final : public Component {
 public:
  static void Describe(Schema<TimelineDebugCameraMayaSwitch>& schema) {
    schema.VARNEX_FIELD(m_tfRoot).Required();
    schema.VARNEX_FIELD(m_tfAxis).Required();
    schema.VARNEX_FIELD(m_animation).Required();
    schema.VARNEX_FIELD(m_isMaya);
  }

 private:
  void OnEnable() override { m_animation->Play(); }
  void OnDisable() override { m_animation->Stop(); }

  void OnUpdate() override {
    constexpr Vec3 kAboutFace(0, 180, 0);
    // m_applied starts empty, so the first update applies the angles whichever way m_isMaya is
    // set; later ones act only on a change.
    if (std::exchange(m_applied, m_isMaya) == m_isMaya) return;
    // One of the two objects has the half turn and the other none, so both are set on each switch.
    m_tfRoot->SetLocalEulerAngles(m_isMaya ? kZero : kAboutFace);
    m_tfAxis->SetLocalEulerAngles(m_isMaya ? kAboutFace : kZero);
  }

  Ref<SceneObject> m_tfRoot;
  Ref<SceneObject> m_tfAxis;
  Ref<ClipPlayer> m_animation;
  bool m_isMaya = false;
  std::optional<bool> m_applied;
};
VARNEX_COMPONENT(TimelineDebugCameraMayaSwitch);

// Keeps a camera, by default one below it or else the main one, looking at a target.
class LcCameraLookAtInEditor final : public Component {
 public:
  static void Describe(Schema<LcCameraLookAtInEditor>& schema) {
    schema.VARNEX_FIELD(m_camera);
    schema.VARNEX_FIELD(m_target);
  }

 private:
  void OnCreate() override {
    if (!m_camera) m_camera = GetComponentInChildren<Camera>(Inactive::Include);
    // The last choice, made once at creation: a later change of main camera is not followed.
    if (!m_camera) m_camera = App::MainCamera();
  }

  void OnUpdate() override {
    if (m_camera && m_target) m_camera->Object().LookAt(m_target->Position());
  }

  Ref<Camera> m_camera;
  Ref<SceneObject> m_target;
};
VARNEX_COMPONENT(LcCameraLookAtInEditor);

}  // namespace

}  // namespace varnex
