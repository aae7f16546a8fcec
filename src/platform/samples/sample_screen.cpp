#include "platform/samples/sample_screen.h"

#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "platform/qlm/configuration.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/util.h"
#include "platform/samples/qlm_gui.h"

namespace varnex {
namespace {

constexpr int kPackageButtonHeight = 80;

constexpr std::pair<std::string_view, const char*> kMarketNames[] = {
    {"KG", "Google Play Store"}, {"KS", "T Store"}, {"KA", "Apple Store"}, {"KM", "PC Store"}};
constexpr std::pair<const char*, const char*> kScreens[] = {
    {"Core", "CoreExample"}, {"Profile", "ProfileExample"}, {"Ranking", "RankingExample"},
    {"Util", "UtilExample"}, {"Ui", "QLMUiExample"},        {"Social", "SocialExample"}};

// Not inside a screen's pass, whose widgets go when it is disabled.
Routine Switch(Ref<SampleScreen> from, Ref<SampleScreen> to) {
  co_await EndOfFrame();
  from->SetEnabled(false);
  to->SetEnabled(true);
}

}  // namespace

std::string QLMExampleUtil::GetDisplayQLMResult(const QLMResult& result) {
  return fmt::format(">>>> Result\n[Code] : {:x}\n[DetailCode] : {:x}\n[Message] : {}\n\n",
                     static_cast<uint32_t>(result.code), static_cast<uint32_t>(result.detailCode),
                     result.message);
}

std::string QLMExampleUtil::GetDisplayConfiguration() {
  std::string text = fmt::format(">>>> Configuration\n[Log level] : {}\n[Launching zone] : {}\n",
                                 EnumName(QLMConfiguration::LogLevel()),
                                 EnumName(QLMConfiguration::LaunchingZone()));
  for (const auto& [code, name] : kMarketNames) {
    if (code == QLMConfiguration::MarketCode.Get()) text += fmt::format("[Market] : {}\n", name);
  }
  return text;
}

void SampleScreen::OnGui(Gui& gui) {
  m_gui = &gui;
  QLMGUI& sizes = QLMGUI::Get();
  sizes.PresetGUI(gui);
  if (DrawHeader()) {
    const Vec2 height(0, Screen::Height());
    gui.Row([&] {
      gui.Scroll(Vec2(QLMGUI::MenuWidth(), 0) + height, [this] {
        if (!dynamic_cast<QLMExample*>(this) && Button("Back to main")) OnBack();
        DrawControls();
      });
      // Half the screen would reach past its edge beside the menu.
      gui.TextArea(textString, Vec2(Screen::Width() - QLMGUI::MenuWidth(), 0) + height);
    });
  }
  sizes.RestoreGUI(gui);
}

void SampleScreen::OnUpdate() {
  if (Input::WasKeyPressed(Key::Escape)) OnBack();
}

void SampleScreen::OnBack() { SwitchTo(GetComponent<QLMExample>()); }

void SampleScreen::SwitchTo(SampleScreen* other) { StartRoutine(Switch(this, other)); }

bool SampleScreen::Button(const std::string& label) { return QLMGUI::Get().Button(*m_gui, label); }

const std::string& SampleScreen::Field(const std::string& label, const std::string& initial,
                                       int key) {
  std::string& text = m_fields.try_emplace({label, key}, initial).first->second;
  QLMGUI::LabelAndTextField(*m_gui, label, text);
  return text;
}

bool SampleScreen::YesField(const std::string& label) { return ToUpper(Field(label, "Y")) == "Y"; }

QLMCallback<> SampleScreen::ShowsResult() {
  return Shows<>([] { return ""; });
}

VARNEX_COMPONENT(QLMExample);

void QLMExample::OnStart() {
  QLMCore::AddScreenStateCallback([object = Ref(Object())](QLMCore::QLMScreenState state) {
    using enum QLMCore::QLMScreenState;
    if (object && (state == QLM_WEBVIEW_OPEN || state == QLM_WEBVIEW_CLOSE))
      object->SetActive(state == QLM_WEBVIEW_CLOSE);
  });
  QLMGUI::Get().ApplyResolution();
  if (isInit) return;
  isInit = QLMCore::CreateInstance();
  textString = QLMExampleUtil::GetDisplayConfiguration();
  if (!isInit) return;
  textString += fmt::format(
      "\n>>>> SDK Info\n[Plug-in version] : {}\n[Native version] : {}\n"
      "[Game No] : {}\n[Game ID] : {}\n[Game version] : {}\n",
      QLMUtil::QLMEngineSdkVersion(), QLMUtil::QLMNativeSdkVersion(), QLMCore::GetGameNo(),
      QLMCore::GetGameID(), QLMCore::GetGameVersion());
}

void QLMExample::OnBack() { Lifecycle::Get().quitRequested = true; }

bool QLMExample::DrawHeader() {
  m_gui->Box(QLMUtil::QLMEngineSdkVersion());
  if (isPackageSelected) return true;
  m_gui->Box("Select an example");
  const Vec2 size(Screen::Width(), std::max(kPackageButtonHeight, Screen::Height() / 10));
  for (const auto type : {ExampleType::Kakao, ExampleType::Brisel, ExampleType::China}) {
    if (!m_gui->Button(fmt::format("QLM example for {}", EnumName(type)), size)) continue;
    exampleType = type;
    isPackageSelected = true;
  }
  return false;
}

void QLMExample::DrawControls() {
  for (const auto& [label, className] : kScreens) {
    if (!Button(label)) continue;
    for (SampleScreen* screen : Object().GetComponents<SampleScreen>()) {
      if (typeid(*screen) == *FindComponentType(className)->identity) SwitchTo(screen);
    }
  }
}

}  // namespace varnex
