#pragma once

#include <array>
#include <string>

#include "app/game_status.h"
#include "core/singleton.h"
#include "protocol/structure/deck.h"

namespace varnex {

class LcWaitReady;
class Texture;
class UiButton;
class UiComboBox;
class UiDialog;
class UiInputField;
class UiText;
class UiToggle;

namespace Boot {
class CardList;
class HeroList;
}  // namespace Boot

// The developer launcher of the scene "Boot": picks the server, the member, a hero and a deck,
// and starts the home or a battle of any mode.
class AcBootSceneManager final : public Singleton<AcBootSceneManager> {
 public:
  static constexpr int kDeckSlots = 4;

  static void Describe(Schema<AcBootSceneManager>& schema);

  void OnCreate() override;
  void OnStart() override;

  void ChangeSceneMain();
  void ChangeSceneGame();
  void ChangeSceneSingle();
  void ChangeSceneTrial();
  void ChangeSceneTutorial();
  void ChangeSceneReplay();
  void ChangeSceneWebView();

  // Applies the chosen server to the status. False, with a dialog and nothing changed, when the
  // typed address is not a host and a port.
  bool SetupServerAddress() { return _setupServerAddress(); }

  void ToggleChangeLocalServer(bool isOn);
  void ToggleChangeResourcesEmulation(bool isOn);
  void ToggleChangeUseQlm(bool isOn);
  void ToggleQlmMapping(bool isOn);
  // Kept for the layout's switch, which has no effect on this platform.
  void ToggleUiUseIPhoneXLayput(bool) {}

  // Hides whichever picker is open.
  void ClosePickers();
  void SetHero(int heroId, int cosNo, Ptr<Texture> sprite);
  void SetCard(int cardId, Ptr<Texture> sprite);

  const structure::BattleDeckInfo& Deck() const { return m_deck; }
  int HeroId() const { return m_heroIdx; }
  int CostumeNo() const { return m_costumeIdx; }

 private:
  Routine LoadMasterData();
  Routine StartSingle(std::string sno);
  void _setupDebugBattle() {}
  void _changeSceneGame(AcGameStatus::EBattleMode mode);
  bool _setupServerAddress();
  void _deleteCompeCreateInfo();

  void WireButtons();
  void OpenPicker(SceneObject& picker);
  // Hero 40 and the first test deck stand in for what is not chosen.
  void FillDefaults();
  Ptr<structure::BattleDeckInfo> DeckCopy() const;
  // Whether the member number may be used; shows the dialog when not.
  bool CheckSno();
  void ShowDialog(const std::string& title, const std::string& message);

  Ref<UiToggle> m_tglLocalServer;
  Ref<UiInputField> m_ifServerAddress;
  Ref<UiComboBox> m_serverList;
  Ref<UiButton> m_serverListButton;
  Ref<UiInputField> m_Sno;
  Ref<UiButton> m_genSnoButton;
  Ref<UiToggle> m_tglResourcesEmulation;
  Ref<UiToggle> m_tglUseQlm;
  Ref<UiToggle> m_tglUseQlmMapping;
  Ref<UiToggle> m_tglUiUseIPhoneXLayput;
  Ref<SceneObject> m_windowBack;
  Ref<UiButton> m_heroButton;
  std::array<Ref<UiButton>, kDeckSlots> m_cardButton;
  Ref<UiButton> m_trialButton;
  Ref<Boot::HeroList> m_heroList;
  Ref<Boot::CardList> m_cardList;
  Ref<UiText> m_revisionText;
  Ref<LcWaitReady> m_masterReady;
  Ref<UiDialog> m_dialog;

  static constexpr const char* m_tglLocalServerSaveKey = "tgl_local_server";
  static constexpr const char* m_tglUseQlmSaveKey = "tgl_use_qlm";
  static constexpr const char* m_tglUseQlmMappingSaveKey = "tgl_use_qlm_mapping";
  std::vector<std::string> ipList;
  // The entry picked from the list; -1 before one is.
  int m_serverIdx = -1;

  structure::BattleDeckInfo m_deck;
  int m_cardIdx = 0;
  int m_heroIdx = 0;
  int m_costumeIdx = 0;
  bool isQlmLoginSuccess = false;
  std::string beforeSno;
  // A single battle signs in first; a second tap meanwhile is ignored.
  bool m_isStarting = false;
};

}  // namespace varnex
