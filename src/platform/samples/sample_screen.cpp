#include "platform/samples/sample_screen.h"

#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "platform/qlm/configuration.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/util.h"

namespace varnex {
namespace {

constexpr int kButtonsPerScreen = 16;
constexpr int kLinesPerScreen = 56;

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
  const int fontSize = Screen::Height() / kLinesPerScreen;
  gui.skin = {fontSize, fontSize, fontSize, fontSize};
  const Vec2 half = Screen::Size() * Vec2(0.47f, 0.95f);
  gui.Row([&] {
    gui.Scroll(half, [this] {
      if (!dynamic_cast<QLMExample*>(this) && Button("Back to main")) OnBack();
      DrawControls();
    });
    gui.TextArea(textString, half);
  });
}

void SampleScreen::OnUpdate() {
  if (Input::WasKeyPressed(Key::Escape)) OnBack();
}

void SampleScreen::OnBack() { SwitchTo(GetComponent<QLMExample>()); }

void SampleScreen::SwitchTo(SampleScreen* other) { StartRoutine(Switch(this, other)); }

bool SampleScreen::Button(const std::string& label) {
  return m_gui->Button(label, {0, Screen::Height() / kButtonsPerScreen});
}

const std::string& SampleScreen::Field(const std::string& label, const std::string& initial,
                                       int key) {
  std::string& text = m_fields.try_emplace({label, key}, initial).first->second;
  m_gui->Label(label);
  return text = m_gui->TextField(text);
}

QLMCallback<> SampleScreen::ShowsResult() {
  return Shows<>([] { return ""; });
}

VARNEX_COMPONENT(QLMExample);

void QLMExample::OnStart() {
  QLMCore::AddScreenStateCallback([object = Ref(Object())](QLMCore::QLMScreenState state) {
    if (object) object->SetActive(state != QLMCore::QLMScreenState::QLM_WEBVIEW_OPEN);
  });
  const bool isInit = QLMCore::CreateInstance();
  textString = QLMExampleUtil::GetDisplayConfiguration();
  if (!isInit) return;
  textString += fmt::format(
      "\n>>>> SDK Info\n[Plug-in version] : {}\n[Native version] : {}\n"
      "[Game No] : {}\n[Game ID] : {}\n[Game version] : {}\n",
      QLMUtil::QLMEngineSdkVersion(), QLMUtil::QLMNativeSdkVersion(), QLMCore::GetGameNo(),
      QLMCore::GetGameID(), QLMCore::GetGameVersion());
}

void QLMExample::OnBack() { Lifecycle::Get().quitRequested = true; }

void QLMExample::DrawControls() {
  m_gui->Box(isPackageSelected ? QLMUtil::QLMEngineSdkVersion() : "Select an example");
  if (!isPackageSelected) {
    for (const char* package : {"Kakao", "Brisel", "China"}) {
      isPackageSelected |= Button(fmt::format("QLM example for {}", package));
    }
    return;
  }
  for (const auto& [label, className] : kScreens) {
    if (!Button(label)) continue;
    for (SampleScreen* screen : Object().GetComponents<SampleScreen>()) {
      if (typeid(*screen) == *FindComponentType(className)->identity) SwitchTo(screen);
    }
  }
}

}  // namespace varnex
