#pragma once

#include <vector>

#include "app/settings/config_menu_content.h"

namespace varnex {

class UiText;

// The developer's rows. Each removes itself when it starts, so that only a build that keeps them
// (by leaving out the removal) shows them.

// The revisions, the account and the addresses that this run uses.
class AcConfigMenuContentDebugSessionInfo final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugSessionInfo>& schema);

  void OnOpen();
  void OnButtonClick();
  void OnUpdate() override;

 private:
  std::vector<Ref<UiText>> m_texts;
  Ref<UiText> m_txtHost;
};

// The device's capabilities, in a dialog that can copy them.
class AcConfigMenuContentDebugDeviceInfo final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugDeviceInfo>& schema);

  void Show();

 private:
  void ShowWithScore(float score);
};

// Copies what the game server's connection and the error handler have logged.
class AcConfigMenuContentDebugCopySocketLog final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugCopySocketLog>& schema);

  void OnButtonClick();
};

// Shows or hides the names of the bots in a battle.
class AcConfigMenuContentDebugVisibleNameAi final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugVisibleNameAi>& schema);

  void OnButtonSwitch();

 private:
  bool m_isInvisibleNameAi = true;
};

// Rows whose actions the servers no longer offer: their buttons do nothing.
class AcConfigMenuContentDebugUnlockAllHero final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugUnlockAllHero>& schema);
  void OnButtonClick() {}
};

class AcConfigMenuContentDebugChangeBattleRank final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugChangeBattleRank>& schema);
  void OnButtonClick() {}

 private:
  Ref<SceneObject> m_rankListView;
  Ref<SceneObject> m_highLowListView;
};

class AcConfigMenuContentDebugClearTutorial final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugClearTutorial>& schema);
  void OnButtonClick() {}
};

class AcConfigMenuContentDebugCard final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugCard>& schema);
  void OnButtonClickUnlockAllCard() {}
  void OnButtonClickAddCardEnergy() {}
  void OnButtonClickCardRankMax() {}
  void OnButtonClickCardLevelMax() {}
};

class AcConfigMenuContentDebugShowAssetBundleStatus final : public AcConfigMenuDebugContent {
 public:
  static void Describe(Schema<AcConfigMenuContentDebugShowAssetBundleStatus>& schema);
  void ShowStatus() {}
};

}  // namespace varnex
