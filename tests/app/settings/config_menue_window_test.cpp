/*
 * Drives the settings window through its static Open and Close and through the calls it gets as an
 * instance, against a panel spawned from an inline scene. The fixture loads the master data,
 * spawns the quality parameter and then the window, and steps frames before it fetches either the
 * window or its row. The row counts the Open and Close calls that the window passes on, while
 * saves, engine settings and observers show the other effects. The last test spawns no window at
 * all.
 */
#include "app/settings/config_menue_window.h"

#include <gtest/gtest.h>

#include "app/scene_name_define.h"
#include "app/settings/config_menu_content.h"
#include "engine/device/save_store.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using State = AcConfigMenueWindow::EWidgetState;

// A row that counts what the window tells it.
class CountingRow final : public AcConfigMenuContentBase {
 public:
  void Open() override { ++opened; }
  void Close() override { ++closed; }

  int opened = 0;
  int closed = 0;
};
VARNEX_COMPONENT(CountingRow);

class ConfigMenueWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    Spawn("components: [AcConfigParam]");
    Spawn(R"(
components:
  - AcConfigMenueWindow: {m_twtgtList: {m_twtgtList: [{m_goTarget: Panel}]}, m_twgrpOpenClose: {TweenList: Panel}}
children:
  - name: Panel
    components: [{AlphaTween: {from: 0, to: 1, duration: 0.2, enabled: false}}]
    children: [{name: Row, active: false, components: [CountingRow]}]
)");
    StepFrames();
    m_window = AcConfigMenueWindow::Instance();
    // The row is spawned inactive, so the search has to include inactive objects to find it.
    m_row = m_window->GetComponentInChildren<CountingRow>(Inactive::Include);
  }

  State StateNow() const { return m_window->WidgetState(); }

  Ref<AcConfigMenueWindow> m_window;
  Ref<CountingRow> m_row;
};

TEST_F(ConfigMenueWindowTest, OpensOnceAndSavesOnlyWhenAnOpenWindowCloses) {
  int opens = 0;
  AcConfigMenueWindow::OnOpenAsObservable().Subscribe(m_window.Get(), [&](Unit) { ++opens; });
  // Closing a window that is not open must save nothing, so the key stays absent.
  AcConfigMenueWindow::Close();
  EXPECT_FALSE(SaveStore::Exists("QuarityLevel"));

  AcConfigMenueWindow::Open();
  // No frame runs between the two calls, so the second arrives while the 0.2 second tween is still
  // opening. The row and the observer each count one.
  AcConfigMenueWindow::Open();
  EXPECT_EQ(StateNow(), State::Opening);
  EXPECT_TRUE(AcConfigMenueWindow::IsOpen());
  EXPECT_EQ(m_row->opened, 1);
  EXPECT_EQ(opens, 1);

  AcConfigParam::SetQualityLevel(2);
  // The level is saved within the call itself: it is read back before a frame has passed, while
  // the state is still Closing.
  AcConfigMenueWindow::Close();
  EXPECT_EQ(SaveStore::Load<int>("QuarityLevel"), 2);
  EXPECT_EQ(StateNow(), State::Closing);
  EXPECT_EQ(m_row->closed, 1);
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  StepSeconds(0.5f);
  EXPECT_EQ(StateNow(), State::Close);
  EXPECT_FALSE(m_window->Object().FindChild("Panel")->IsActiveSelf());

  AcConfigMenueWindow::Open();
  StepSeconds(0.5f);
  EXPECT_EQ(StateNow(), State::Open);
}

TEST_F(ConfigMenueWindowTest, EveryExitRunsTheCallbacksButObserversHearOnlyTheFirst) {
  int callbacks = 0;
  int heard = 0;
  AcConfigMenueWindow::RegistOnExitCallback([&] { ++callbacks; });
  AcConfigMenueWindow::RegistOnExitCallback(nullptr);
  AcConfigMenueWindow::OnExitAsObservable().Subscribe(m_window.Get(), [&](Unit) { ++heard; });

  // The null callback registered above must not break an exit. OnExit also leaves the content
  // alone, so the row counts no Close.
  m_window->OnExit();
  m_window->OnExit();
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(m_row->closed, 0);
}

TEST_F(ConfigMenueWindowTest, PlayerLevelsMapOntoTheEnginesThree) {
  // Player level, expected engine level, expected skin weights. Levels 0 and 6 come out like 2 and
  // 3.
  const std::tuple<int, int, int> levels[] = {{0, 1, 2}, {1, 0, 1}, {2, 1, 2}, {3, 1, 2},
                                              {4, 2, 4}, {5, 2, 4}, {6, 1, 2}};
  for (const auto& [player, engine, weights] : levels) {
    m_window->OnQualityLevelChanged(player);
    EXPECT_EQ(Graphics::QualityLevel(), engine) << player;
    EXPECT_EQ(Graphics::SkinWeights(), weights) << player;
  }
  // The loop ended on engine level 1, so reading 0 here proves that the window follows the
  // parameter without being called.
  AcConfigParam::SetQualityLevel(1);
  EXPECT_EQ(Graphics::QualityLevel(), 0);
}

TEST_F(ConfigMenueWindowTest, TheLowestLevelSkinsWithTwoWeightsAtHome) {
  World::Get().SetActiveScene(World::Get().AddScene(AcSceneNameDefine::Main));
  m_window->OnQualityLevelChanged(1);
  EXPECT_EQ(Graphics::SkinWeights(), 2);
  m_window->OnQualityLevelChanged(4);
  EXPECT_EQ(Graphics::SkinWeights(), 4);
}

TEST(ConfigMenueWindowAbsentTest, StaticOperationsDoNothing) {
  AcConfigMenueWindow::Open();
  AcConfigMenueWindow::Close();
  AcConfigMenueWindow::RegistOnExitCallback([] {});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
}

}  // namespace
}  // namespace varnex
