#pragma once

#include <string>

#include "app/settings/config_menu_content.h"

namespace varnex {

class UiButton;
class UiText;

// A row that shows one player setting in its label and changes it when pressed. The change lives
// in memory until the menu closes and saves it.
class AcConfigMenuContentSetting : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentSetting>& schema);

  void Open() override;

 protected:
  explicit AcConfigMenuContentSetting(bool refreshesOnOpen) : m_refreshesOnOpen(refreshesOnOpen) {}

  void _onStart() override;
  virtual void _updateValue() = 0;

  Ref<UiText> m_txtValue;

 private:
  bool m_refreshesOnOpen;
};

// Steps a number up and down within a range, either stopping at its ends or wrapping around.
class AcConfigMenuContentStep : public AcConfigMenuContentSetting {
 public:
  struct Range {
    int (*get)();
    void (*set)(int);
    int min;
    int max;
    bool wraps;
  };

  static void Describe(Schema<AcConfigMenuContentStep>& schema);

  void OnUp() { Step(1); }
  void OnDown() { Step(-1); }

 protected:
  AcConfigMenuContentStep(const Range& range, bool refreshesOnOpen)
      : AcConfigMenuContentSetting(refreshesOnOpen), m_range(range) {}

  void _updateValue() override;

 private:
  void Step(int step);

  const Range& m_range;
  // Optional: a row that wraps has no ends to grey out.
  Ref<UiButton> m_btnDown;
  Ref<UiButton> m_btnUp;
};

// Goes to the next of a few values at each press.
class AcConfigMenuContentSwitch : public AcConfigMenuContentSetting {
 public:
  struct Choice {
    int (*get)();
    void (*set)(int);
    int (*next)(int);
    std::string (*label)(int);
    // Optional. False leaves the value as it is; the row owns what it shows meanwhile.
    bool (*mayChange)(Component& row) = nullptr;
    // Optional, after each press and after each refresh of the label.
    void (*afterPress)() = nullptr;
    void (*afterRefresh)() = nullptr;
  };

  static void Describe(Schema<AcConfigMenuContentSwitch>& schema);

  void OnSwitch();

 protected:
  AcConfigMenuContentSwitch(const Choice& choice, bool refreshesOnOpen)
      : AcConfigMenuContentSetting(refreshesOnOpen), m_choice(choice) {}

  void _updateValue() override;

 private:
  const Choice& m_choice;
};

// Quality level, 1 to 5; a change reaches every quality receiver at once.
class AcConfigMenuContentQualityLevel final : public AcConfigMenuContentStep {
 public:
  AcConfigMenuContentQualityLevel();
};

// How fast a drag turns the camera, 1 to 10.
class AcConfigMenuContentTurnAroundSpeed final : public AcConfigMenuContentStep {
 public:
  AcConfigMenuContentTurnAroundSpeed();
};

// Where the stick sits, 1 to 10, wrapping.
class AcConfigMenuContentVarnexPos final : public AcConfigMenuContentStep {
 public:
  AcConfigMenuContentVarnexPos();
};

// How far the battle header moves down, in four levels.
class AcConfigMenuContentTopUIOffset final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentTopUIOffset();
};

// How far the battle footer and the stick move up, in four levels.
class AcConfigMenuContentBottomUIOffset final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentBottomUIOffset();
};

// Turns a sideways drag of the camera around.
class AcConfigMenuContentCameraReverseLR final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentCameraReverseLR();
};

// Puts the camera back behind the hero as it runs.
class AcConfigMenuContentCameraAutoReset final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentCameraAutoReset();
};

// Which team the watch screen follows by itself, if any.
class AcConfigMenuContentCameraAutoSwitching final : public AcConfigMenuContentSwitch {
 public:
  enum EType { OFF, ON, BLUE, RED, TYPE_NUM };

  AcConfigMenuContentCameraAutoSwitching();
};

// Turns the minimap with the camera.
class AcConfigMenuContentMinimapRotate final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentMinimapRotate();
};

// Leaves room at the top for banner notifications.
class AcConfigMenuContentNotificationOffset final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentNotificationOffset();
};

// Puts the battle chat on the left or the right, also in a running battle.
class AcConfigMenuContentChatLayoutLR final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentChatLayoutLR();
};

// Lets the stage show through the watch screen's large map.
class AcConfigMenuContentZoomMapTranslucentBG final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentZoomMapTranslucentBG();
};

// Rumbles when a battle starts, where the device can.
class AcConfigMenuContentVibrateOnBattleStart final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentVibrateOnBattleStart();
};

// Shows friends to others.
class AcConfigMenuContentVisibleFriend final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentVisibleFriend();
};

// Plays only music that may be broadcast.
class AcConfigMenuContentDistributorMode final : public AcConfigMenuContentSwitch {
 public:
  AcConfigMenuContentDistributorMode();
};

}  // namespace varnex
