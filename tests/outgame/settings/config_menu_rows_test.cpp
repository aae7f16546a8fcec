/*
 * Builds single rows of the settings menu from their templates on a bare canvas and drives them
 * without the rest of the menu. A test stores a starting value in AcConfigParam, places a row,
 * presses it, and compares the stored value, the label and the buttons' locks. Presses go straight
 * to the row's handler or the button's click signal, so they arrive even where the button is
 * locked. The last test places no row and checks the lobby condition against AcGameStatus alone.
 */
#include <gmock/gmock.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "app/game_status.h"
#include "app/sound_setting.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "outgame/settings/config_menu_content_enable.h"
#include "outgame/settings/config_menu_setting_contents.h"
#include "outgame/settings/config_menu_sound_content.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class ConfigMenuRowsTest : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so this runs ahead of every body, before a setting
  // is touched or a row is placed.
  ConfigMenuRowsTest() { EntryPoint::StartOffline(); }

  // The component text is pasted into a YAML list, so it may be a bare name or a name with its
  // fields, as in "X: {m_txtValue: Value}". The component must be a kind of Row: it is looked up
  // by that type and dereferenced without a check.
  template <class Row>
  static Row& Place(const std::string& row, const std::string& component) {
    SceneObject& placed =
        Spawn("canvas: 0\nchildren: [{use: ConfigMenu/rows/" + row +
              ", name: Row, icon: sound, text: Row, components: [" + component + "]}]");
    StepFrames(2);
    return *placed.GetComponentInChildren<Row>();
  }

  // The text may sit on "Value" itself or below it, so the same lookup serves both the stepper and
  // the switch template.
  static std::string Label(const Component& row) {
    return row.Object().FindChild("Value")->GetComponentInChildren<UiText>()->Text();
  }

  static const UiButton& Button(const Component& row, const std::string& name) {
    return *row.Object().FindChild(name)->GetComponent<UiButton>();
  }

  // The sound volume's rows of effects and music; the two voices' items take the buttons of the
  // row named, so that they move with it.
  static SceneObject& SoundVolume(const std::string& row) {
    // For the row "SE" this gives "{m_ButtonDown: SE/Down, m_ButtonUp: SE/Up, m_TextVolume:
    // SE/Value}". A test names the row that it does not measure, which keeps the voices off the
    // buttons under test.
    const std::string voice = "{m_ButtonDown: " + row + "/Down, m_ButtonUp: " + row +
                              "/Up, m_TextVolume: " + row + "/Value}";
    SceneObject& sound = Spawn(R"(
canvas: 0
components:
  - AcConfigMenuContentSoundVolume:
      m_ItemSE: {m_ButtonDown: SE/Down, m_ButtonUp: SE/Up, m_TextVolume: SE/Value}
      m_ItemBGM: {m_ButtonDown: BGM/Down, m_ButtonUp: BGM/Up, m_TextVolume: BGM/Value}
      m_ItemVoice: )" + voice + R"(
      m_ItemSystemVoice: )" + voice +
                               R"(
children:
  - {use: ConfigMenu/rows/stepper, name: SE, icon: sound, text: SE}
  - {use: ConfigMenu/rows/stepper, name: BGM, icon: music, text: BGM}
)");
    StepFrames(2);
    return sound;
  }
};

TEST_F(ConfigMenuRowsTest, StepRowsStopAtTheirEndsOrWrap) {
  auto& stick = Place<AcConfigMenuContentStep>("stepper",
                                               "AcConfigMenuContentVarnexPos: {m_txtValue: Value}");
  // Nothing is stored beforehand, so the expected 9 relies on an offset of 10 at the start.
  stick.OnDown();
  EXPECT_EQ(AcConfigParam::VarnexOffset(), 9);
  // Stored while the row already stands: the press has to step from the current setting, and 10
  // wraps round to 1.
  AcConfigParam::SetVarnexOffset(10);
  stick.OnUp();
  EXPECT_EQ(AcConfigParam::VarnexOffset(), 1);
  EXPECT_EQ(Label(stick), "1");

  // Stored before the row is placed, because the locks are checked before any press.
  AcConfigParam::SetQualityLevel(5);
  auto& quality = Place<AcConfigMenuContentStep>(
      "stepper",
      "AcConfigMenuContentQualityLevel: {m_txtValue: Value, m_btnDown: Down, m_btnUp: Up}");
  EXPECT_FALSE(Button(quality, "Up").IsInteractable());
  EXPECT_TRUE(Button(quality, "Down").IsInteractable());
  // The handler is called past the locked button, so the limit of 5 has to hold in the handler
  // too.
  quality.OnUp();
  EXPECT_EQ(AcConfigParam::QualityLevel(), 5);
}

// Quality goes from 1 to 5 and the camera's turn speed from 1 to 10: at each end the button that
// would pass it is locked, a forced press keeps the end, and one step back frees both.
TEST_F(ConfigMenuRowsTest, StepRowsLockTheButtonThatWouldPassTheirEnd) {
  // The setting is reached through plain function pointers, which lets one loop run rows with
  // different ranges.
  struct Case {
    const char* component;
    int (*get)();
    void (*set)(int);
    int min, max;
  };
  const Case cases[] = {{"AcConfigMenuContentQualityLevel", AcConfigParam::QualityLevel,
                         AcConfigParam::SetQualityLevel, 1, 5},
                        {"AcConfigMenuContentTurnAroundSpeed", AcConfigParam::TurnAroundSpeed,
                         AcConfigParam::SetTurnAroundSpeed, 1, 10}};
  for (const Case& c : cases) {
    c.set(c.min);
    auto& row = Place<AcConfigMenuContentStep>(
        "stepper",
        std::string(c.component) + ": {m_txtValue: Value, m_btnDown: Down, m_btnUp: Up}");
    EXPECT_FALSE(Button(row, "Down").IsInteractable()) << c.component;
    EXPECT_TRUE(Button(row, "Up").IsInteractable()) << c.component;
    row.OnDown();
    EXPECT_EQ(c.get(), c.min) << c.component;
    row.OnUp();
    EXPECT_EQ(c.get(), c.min + 1) << c.component;
    EXPECT_EQ(Label(row), std::to_string(c.min + 1));
    EXPECT_TRUE(Button(row, "Down").IsInteractable()) << c.component;

    // Moves the setting without telling the row. For quality this stores 4, and the next press
    // must reach 5 and lock "Up".
    c.set(c.max - 1);
    row.OnUp();
    EXPECT_EQ(c.get(), c.max) << c.component;
    EXPECT_FALSE(Button(row, "Up").IsInteractable()) << c.component;
    row.OnUp();
    EXPECT_EQ(c.get(), c.max) << c.component;
    row.OnDown();
    EXPECT_EQ(c.get(), c.max - 1) << c.component;
    EXPECT_TRUE(Button(row, "Up").IsInteractable()) << c.component;
  }
}

// The watch camera's switching goes off, on, blue, red and off again, each named.
TEST_F(ConfigMenuRowsTest, TheCameraSwitchingGoesRoundItsFourSettings) {
  AcConfigParam::SetCameraAutoSwitching(0);
  auto& camera =
      Place<AcConfigMenuContentSwitch>("switch", "AcConfigMenuContentCameraAutoSwitching");
  EXPECT_EQ(Label(camera), "OFF");
  // Each pair is the state after one more press; the last one shows 3 going back to 0.
  const std::pair<int, const char*> steps[] = {{1, "ON"}, {2, "BLUE"}, {3, "RED"}, {0, "OFF"}};
  for (const auto& [value, label] : steps) {
    camera.OnSwitch();
    EXPECT_EQ(AcConfigParam::CameraAutoSwitching(), value);
    EXPECT_EQ(Label(camera), label);
  }
}

TEST_F(ConfigMenuRowsTest, SwitchRowsShowOddStoredValuesSafelyAndStepOn) {
  // 7 lies outside the four settings 0 to 3: it reads as OFF, and a press leads to 0, not to 8.
  // The banner's 2 reads as ON, so its press turns it off.
  AcConfigParam::SetCameraAutoSwitching(7);
  AcConfigParam::SetBannerNotificationOffset(2);
  auto& camera =
      Place<AcConfigMenuContentSwitch>("switch", "AcConfigMenuContentCameraAutoSwitching");
  auto& banner =
      Place<AcConfigMenuContentSwitch>("switch", "AcConfigMenuContentNotificationOffset");
  auto& top = Place<AcConfigMenuContentSwitch>("switch", "AcConfigMenuContentTopUIOffset");
  EXPECT_EQ(Label(camera), "OFF");
  EXPECT_EQ(Label(banner), "ON");
  camera.OnSwitch();
  banner.OnSwitch();
  EXPECT_EQ(AcConfigParam::CameraAutoSwitching(), 0);
  EXPECT_EQ(AcConfigParam::BannerNotificationOffset(), 0);
  EXPECT_EQ(Label(banner), "OFF");
  // Four presses go once round the levels, starting from a stored 0 that the test does not set
  // itself.
  for (const int expected : {1, 2, 3, 0}) {
    top.OnSwitch();
    EXPECT_EQ(AcConfigParam::TopMenuOffsetLevel(), expected);
  }
}

TEST_F(ConfigMenuRowsTest, AVibrationSwitchWithoutARumbleExplainsAndStaysOff) {
  auto& vibrate =
      Place<AcConfigMenuContentSwitch>("switch", "AcConfigMenuContentVibrateOnBattleStart");
  vibrate.OnSwitch();
  // The dialog is looked for only after two more frames, while the setting must still be off.
  StepFrames(2);
  EXPECT_FALSE(AcConfigParam::IsVibrateOnBattleStart());
  EXPECT_NE(SceneObject::Find("CommonDialog"), nullptr);
}

TEST_F(ConfigMenuRowsTest, MusicAtZeroIsSilentAtOnce) {
  AcAudioManager::PlayBgm("bgm_main01");
  // Playing starts over some frames. Without a player the loop at the end would check nothing and
  // still pass, hence the assertion.
  ASSERT_TRUE(StepUntil([] { return !AcAudioManager::Instance()->AudioBgmPlayers().empty(); }, 5));
  SceneObject& sound = SoundVolume("SE");
  const UiButton& down = *sound.FindChild("BGM/Down")->GetComponent<UiButton>();
  // Twelve presses run on after the level has reached 0, which must then hold. No frame is stepped
  // before the volumes are read, so the silence has to come from the presses themselves.
  for (int i = 0; i < 12; ++i) const_cast<UiButton&>(down).Clicked().Emit();
  EXPECT_EQ(AcConfigParam::Sound().BGM.Level, 0);
  EXPECT_FALSE(down.IsInteractable());
  for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioBgmPlayers()) {
    // A player in the middle of a fade is left out; only the steady ones must be at 0.
    if (!player->IsFadePlaying()) EXPECT_EQ(player->Source->Volume(), 0);
  }
}

// A volume's buttons lock at its ends: up at the loudest level, down at silence, each free again
// one step back.
TEST_F(ConfigMenuRowsTest, AVolumesButtonsLockAtItsEnds) {
  SceneObject& sound = SoundVolume("BGM");
  UiButton& up = *sound.FindChild("SE/Up")->GetComponent<UiButton>();
  UiButton& down = *sound.FindChild("SE/Down")->GetComponent<UiButton>();
  // A reference into the live settings, so each comparison below reads the level as the presses
  // left it.
  const int& level = AcConfigParam::Sound().SE.Level;
  struct Step {
    UiButton* button;
    int presses, level;
    bool canUp, canDown;
  };
  // The order matters, as each step starts from the level where the one before ended. The two
  // extra presses push against the end.
  const Step steps[] = {
      {&up, SoundSetting::VOLUME_MAX + 2, SoundSetting::VOLUME_MAX, false, true},
      {&down, 1, SoundSetting::VOLUME_MAX - 1, true, true},
      {&down, SoundSetting::VOLUME_MAX + 2, SoundSetting::VOLUME_MIN, true, false},
      {&up, 1, SoundSetting::VOLUME_MIN + 1, true, true}};
  for (const Step& step : steps) {
    for (int press = 0; press < step.presses; ++press) step.button->Clicked().Emit();
    EXPECT_EQ(level, step.level);
    EXPECT_EQ(up.IsInteractable(), step.canUp) << step.level;
    EXPECT_EQ(down.IsInteractable(), step.canDown) << step.level;
  }
}

TEST_F(ConfigMenuRowsTest, TheLobbyPartOfAMarkerNeedsARoomAndTellsHostFromGuest) {
  using Lobby = AcConfigMenuContentEnable::IsEnableLobbyProperty;
  const Lobby hostOnly{.host = true, .guest = false};
  const Lobby guestOnly{.host = false, .guest = true};
  AcGameStatus& status = *AcGameStatus::Instance();
  EXPECT_FALSE(hostOnly.IsVisible());
  EXPECT_FALSE(guestOnly.IsVisible());
  // This asks for the flag alone, so it holds even with no room, where IsVisible does not.
  EXPECT_TRUE(hostOnly.IsEnableHostOnly());
  EXPECT_FALSE(Lobby{}.IsEnableHostOnly());

  // Host or guest is decided by comparing the user's id with the room's host: 7 against 7 makes
  // the player the host.
  status.user = MakePtr<structure::User>(structure::User{.userId = 7});
  status.lobbyRoom = MakePtr<AcGameStatus::LobbyRoom>(AcGameStatus::LobbyRoom{.hostUserId = 7});
  EXPECT_TRUE(hostOnly.IsVisible());
  EXPECT_FALSE(guestOnly.IsVisible());
  // The same room gets another host, 8, and both answers flip, so they are worked out anew at each
  // call.
  status.lobbyRoom->hostUserId = 8;
  EXPECT_FALSE(hostOnly.IsVisible());
  EXPECT_TRUE(guestOnly.IsVisible());
}

}  // namespace
}  // namespace varnex
