#pragma once

#include <functional>

#include "app/settings/config_menu_content.h"

namespace varnex {

class AcConfigMenuContentEnable;
class UiButton;
class UiImage;
class UiText;

// Deletes the downloaded content after the player agrees; it comes again when next needed.
class AcConfigMenuContentClearAssetCache final : public Component {
 public:
  static void Describe(Schema<AcConfigMenuContentClearAssetCache>& schema);

  void ClearCache();

 private:
  void Clear();
  void ShowFinished(bool isCleared);
};

// Plays the battle tutorial again, leaving the player's progress as it is.
class AcConfigMenuContentBattleTutorial final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentBattleTutorial>& schema);

  void OnButton();
};

// Opens the editor of the player's chat phrases.
class AcConfigMenuChatEdit final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuChatEdit>& schema);

  void ShowPhraseSlotView();
};

// Opens the data-rescue form, where the tunables offer it.
class AcConfigMenuHomeDataRescue final : public Component {
 public:
  static void Describe(Schema<AcConfigMenuHomeDataRescue>& schema);

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<UiButton> button;
};

}  // namespace varnex

namespace varnex {

// Opens the store's achievement list for a player signed in with Google, after reporting every
// mission achievement that the server counts as done.
class AcConfigMenuContentAchievement final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentAchievement>& schema);

  bool IsVisible() override;
  void Open() override { Show(); }
  void Show();
  void OnButton();
  void CheckCompleteMission(std::function<void()> onComplete);

 protected:
  void _onStart() override;

 private:
  void LoadAchievemenIcon();
  void Finish(bool isSignedIn);
  Routine ShowAchievement();

  Ref<UiImage> m_IconAndroid;
  Ref<UiImage> m_IconIOS;
  // Optional; the row's own operations do not use it.
  Ref<AcConfigMenuContentEnable> m_ConfigMenuContentEnable;
};

}  // namespace varnex
