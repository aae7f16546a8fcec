/*
 * Runs the developer launcher: it restores saved choices, loads the tables for the pickers, and
 * starts the home or a battle with the chosen server, member, hero and deck. OnCreate sets the
 * toggles and the empty deck, then OnStart wires the buttons and starts loading. The pickers
 * report back through SetHero and SetCard, which change only m_heroIdx, m_costumeIdx and m_deck.
 * The start methods check their input first, then fill AcGameStatus, and change the scene last,
 * because the next scene finds its settings there.
 */
#include "launcher/boot_scene_manager.h"

#include "app/save/save.h"
#include "app/scene_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/app.h"
#include "core/time/lc_wait_ready.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/device/save_store.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "launcher/boot_choices.h"
#include "launcher/boot_pickers.h"
#include "launcher/developer_sign_in.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/vocabulary/single_ids.h"
#include "masterdata/single/single_tables.h"
#include "platform/qlm/core.h"
#include "platform/signin/login_manager.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using EBattleMode = AcGameStatus::EBattleMode;
using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;

constexpr const char* kResourceEmulationKey = "tgl_resources_emulation";
constexpr const char* kSnoKey = "USER_SNO";
constexpr const char* kDialogTemplate = "DialogTemplate";
constexpr const char* kWebViewScene = "webview_test";
constexpr int kTestUserId = 1;
constexpr const char* kTestUserName = "test";
constexpr int kDefaultHeroId = 40;
// One card for each deck slot; FillDefaults reads this by slot number, so it needs at least
// kDeckSlots entries.
constexpr std::array kDefaultCards = {100001, 100002, 120001, 120002};

constexpr const char* kInfoTitle = "Info";
constexpr const char* kSnoMessage = "Enter an SNO of at least seven letters or digits.";
constexpr const char* kQlmFailure = "QLM sign-in failed";
constexpr const char* kAddressMessage = "Enter the server address as host:port.";
constexpr const char* kNoChallengeMessage = "This hero has no single battle.";

// Gives the deck's four named fields as an array, so that loops and m_cardIdx can address them by
// number. The pointers lead into `deck` and are valid only as long as it is.
std::array<Ptr<structure::CardInfo>*, AcBootSceneManager::kDeckSlots> Slots(
    structure::BattleDeckInfo& deck) {
  return {&deck.card1, &deck.card2, &deck.card3, &deck.card4};
}

// A challenge that fields two whole teams of bots, a plain battle if the hero has one.
AcMasterDataSingleChallenge::RecordPtr ChallengeFor(int heroId) {
  // The first plain battle wins at once; otherwise the first row of another rule that passed the
  // filter is used. Null means that the hero has no fixed-support row at all.
  AcMasterDataSingleChallenge::RecordPtr found;
  for (const auto& row : AcMasterDataSingleChallenge::GetList()) {
    if (row->hero_id != heroId || row->support_type != MASTER_SINGLE_ID::SUPPORT_FIXED) continue;
    if (row->rule_id == MASTER_SINGLE_ID::RULE_NORMAL) return row;
    if (!found) found = row;
  }
  return found;
}

// Only decoration: without a "Picture" child, an image on it or a sprite, the button stays as it
// is and the choice still counts.
void ShowOnButton(UiButton& button, const Ptr<Texture>& sprite) {
  SceneObject* picture = button.Object().FindDescendant("Picture");
  UiImage* image = picture ? picture->GetComponent<UiImage>() : nullptr;
  if (!image || !sprite) return;
  image->SetSprite(sprite);
  image->SetEnabled(true);
}

}  // namespace

void AcBootSceneManager::OnCreate() {
  Singleton::OnCreate();
  // The presence of the key is the setting, whatever its value. The toggle is set silently, so its
  // handler does not run and the address field has to be locked here.
  if (Preferences::HasKey(m_tglLocalServerSaveKey)) {
    m_tglLocalServer->SetIsOnSilently(true);
    m_ifServerAddress->SetInteractable(false);
  }
  m_tglResourcesEmulation->SetIsOnSilently(Preferences::GetInt(kResourceEmulationKey) == 1);
  LcAssetBundleLoaderEx::Instance().SetIsApplicationReady(true);
  // The QLM choice does not carry over: the preference is reset before it is read, so the toggle
  // starts off and ChangeSceneMain asks for an SNO until it is switched on.
  Preferences::SetInt(m_tglUseQlmSaveKey, 0);
  m_tglUseQlm->SetIsOnSilently(Preferences::GetInt(m_tglUseQlmSaveKey) == 1);
  // Card id 0 marks a slot without a choice. Every slot gets its object here because SetCard,
  // FillDefaults and DeckCopy dereference the slots without a test.
  for (Ptr<structure::CardInfo>* slot : Slots(m_deck)) {
    *slot = MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = 0, .count = 1});
  }
}

void AcBootSceneManager::OnStart() {
  AcGameStatus& status = *AcGameStatus::Instance();
  // Nothing in the client sets the revision, so the version stands in for it.
  m_revisionText->SetText(status.Revision.empty() ? "Version " + AcVersion::Text()
                                                  : "Revision " + status.Revision);
  const std::string address = status.ServerAddress();
  const std::string shown =
      fmt::format("{}:{}", address.empty() ? "0.0.0.0" : address, status.WebSocketPort);
  // Shown as a placeholder, not as text: _setupServerAddress takes any text in this field as a
  // typed address, while an empty field leaves the current server in place.
  m_ifServerAddress->Placeholder()->SetText(shown);
  m_serverList->Field().SetTextSilently(shown);
  // The options are the entries of ipList in the same order, so the index that the list reports
  // can be used on ipList directly.
  ipList = Boot::BuiltInServers();
  m_serverList->List().SetOptions(ipList);
  WireButtons();
  // Must come before the first ShowDialog, which finds the template by this name.
  UiDialog::AddTemplate(kDialogTemplate, *m_dialog);

  ObservableUserData::SetUser(
      MakePtr<structure::User>(structure::User{.userId = kTestUserId, .name = kTestUserName}));
  if (m_tglLocalServer->IsOn()) AcGameStatus::SetServerAddress("127.0.0.1");
  AcSceneManager::Instance()->PlayOpenTransition(false);
  StartRoutine(LoadMasterData());
  // `beforeSno` keeps the member of the last run, for _deleteCompeCreateInfo to compare with. If
  // the save cannot be read, it and the field stay as they were and the launcher goes on.
  if (SaveStore::Exists(kSnoKey)) {
    try {
      beforeSno = SaveStore::Load<std::string>(kSnoKey);
      m_Sno->SetText(beforeSno);
    } catch (const SaveError& error) {
      LogWarning("the saved member number cannot be read: {}", error.what());
    }
  }
}

void AcBootSceneManager::WireButtons() {
  m_genSnoButton->Clicked().Subscribe(this, [this] { m_Sno->SetText(Boot::NewSno()); });
  m_heroButton->Clicked().Subscribe(this, [this] { OpenPicker(m_heroList->Object()); });
  // All slots share one card picker. m_cardIdx records which button opened it, and SetCard puts
  // the picked card there.
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    m_cardButton.at(slot)->Clicked().Subscribe(this, [this, slot] {
      m_cardIdx = slot;
      OpenPicker(m_cardList->Object());
    });
  }
  m_serverListButton->Clicked().Subscribe(this, [this] { m_serverList->List().Open(); });
  // Only the index is kept; the entry is parsed when a scene is about to start.
  m_serverList->Selected().Subscribe(
      this, [this](int index, const std::string&) { m_serverIdx = index; });
}

void AcBootSceneManager::OpenPicker(SceneObject& picker) {
  m_windowBack->SetActive(true);
  picker.SetActive(true);
}

void AcBootSceneManager::ClosePickers() {
  m_windowBack->SetActive(false);
  m_heroList->Object().SetActive(false);
  m_cardList->Object().SetActive(false);
}

Routine AcBootSceneManager::LoadMasterData() {
  LogInfo("Start");
  bool isLoaded = false;
  // `load` has to live until the wait is over, as it holds the subscription. It is declared after
  // `isLoaded`, which the handler writes by reference, and so is destroyed before it.
  const Subscription load =
      Observe::WhenAllDone(
          ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroVariation, AcMasterDataCard,
                                     AcMasterDataCardSkill, AcMasterDataSingleChallenge,
                                     AcMasterDataSingleBot>(),
          ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
          ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD))
          .CatchIgnore()
          .DefaultIfEmpty()
          .Subscribe([&isLoaded] { isLoaded = true; });
  co_await Until([&] { return isLoaded && m_masterReady->IsReady(); }, "the launcher's tables");
  LogInfo("End");
  m_cardList->SetData();
  m_heroList->SetData();
}

// Server choice

bool AcBootSceneManager::_setupServerAddress() {
  AcGameStatus& status = *AcGameStatus::Instance();
  std::optional<Boot::ServerChoice> choice;
  if (const std::string& typed = m_ifServerAddress->Text(); !typed.empty()) {
    choice = Boot::ParseTypedAddress(typed);
    if (!choice) {
      ShowDialog(kInfoTitle, kAddressMessage);
      return false;
    }
  } else if (m_serverIdx >= 0 && m_serverIdx < static_cast<int>(ipList.size())) {
    choice = Boot::ParseServerEntry(ipList.at(m_serverIdx));
  }
  if (!choice) return true;
  status.HostName = choice->host;
  status.WebSocketPort = choice->port;
  return true;
}

// Start paths

// The test user goes only once the home is sure to open, so that a refusal leaves the launcher
// able to start a battle.
void AcBootSceneManager::ChangeSceneMain() {
  if (!_setupServerAddress()) return;
  // With QLM the sign-in must already have succeeded, and the SNO is neither checked nor saved.
  // Without it the SNO must pass CheckSno and is saved for the next run.
  const bool usesQlm = Preferences::GetInt(m_tglUseQlmSaveKey) == 1;
  if (usesQlm && !isQlmLoginSuccess) {
    ShowDialog(kQlmFailure, std::string(kQlmFailure) + ".");
    return;
  }
  if (!usesQlm) {
    if (!CheckSno()) return;
    SaveStore::Save(kSnoKey, m_Sno->Text());
  }
  ObservableUserData::SetUser(nullptr);
  _deleteCompeCreateInfo();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionWhite(AcSceneNameDefine::Main);
}

void AcBootSceneManager::ChangeSceneGame() { _changeSceneGame(EBattleMode::Multi); }

// The battle's result goes to the game server, so the member signs in first.
void AcBootSceneManager::ChangeSceneSingle() {
  // m_isStarting stops a second click from starting another sign-in while the first still runs.
  // The server is set before the sign-in begins.
  if (m_isStarting || !_setupServerAddress()) return;
  if (m_Sno->Text().empty()) m_Sno->SetText(Boot::NewSno());
  if (!CheckSno()) return;
  // StartSingle reads the hero and the deck after its waits, so they must be filled in by then.
  FillDefaults();
  SaveStore::Save(kSnoKey, m_Sno->Text());
  _deleteCompeCreateInfo();
  StartRoutine(StartSingle(m_Sno->Text()));
}

// `sno` is taken by value, because the routine outlives the call that started it and needs its own
// copy across the waits.
Routine AcBootSceneManager::StartSingle(std::string sno) {
  m_isStarting = true;
  try {
    // A failed sign-in is only logged; clearing the flag lets the user try again.
    co_await Boot::SignInAsDeveloper(sno, isQlmLoginSuccess);
  } catch (const std::runtime_error& error) {
    LogWarning("the single battle does not start: {}", error.what());
    m_isStarting = false;
    co_return;
  }
  // Without this wait, a table still loading would look like a hero without a battle.
  co_await Until(AcMasterDataSingleChallenge::IsLoaded, "the challenges");
  // Cleared before the search, so that after the dialog another hero can be picked and started.
  m_isStarting = false;
  const auto challenge = ChallengeFor(m_heroIdx);
  if (!challenge) {
    ShowDialog(kInfoTitle, kNoChallengeMessage);
    co_return;
  }
  AcGameStatus& status = *AcGameStatus::Instance();
  status.singleGame = MakePtr<AcGameStatus::SingleGame>(AcGameStatus::SingleGame{
      .heroId = m_heroIdx,
      .costumeId = m_costumeIdx,
      .challengNo = challenge->challenge_no,
      .deckInfo = DeckCopy(),
  });
  _changeSceneGame(EBattleMode::Single);
}

// Needs no SNO and no sign-in. The settings are stored before the server is checked, so a refused
// address leaves them in place but changes neither mode nor scene.
void AcBootSceneManager::ChangeSceneTrial() {
  FillDefaults();
  AcGameStatus& status = *AcGameStatus::Instance();
  status.trialGame = MakePtr<AcGameStatus::TrialGame>(AcGameStatus::TrialGame{
      .heroId = m_heroIdx,
      .costumeId = m_costumeIdx,
      .deckInfo = DeckCopy(),
      .sourceSceneName = AcSceneNameDefine::Boot,
  });
  _changeSceneGame(EBattleMode::Trial);
}

void AcBootSceneManager::ChangeSceneTutorial() {
  FillDefaults();
  AcGameStatus& status = *AcGameStatus::Instance();
  status.tutorialGame = MakePtr<AcGameStatus::TutorialGame>(AcGameStatus::TutorialGame{
      .updateTutorialState = false,
      .skipIfPlayed = false,
      .heroId = m_heroIdx,
      .costumeId = m_costumeIdx,
      .deckInfo = DeckCopy(),
      .sourceSceneName = AcSceneNameDefine::Boot,
      .tutorialId = -1,
  });
  _changeSceneGame(EBattleMode::Tutorial);
}

void AcBootSceneManager::ChangeSceneReplay() { _changeSceneGame(EBattleMode::Replay); }

void AcBootSceneManager::ChangeSceneWebView() { Scenes::Load(kWebViewScene); }

// The common end of all battle starts. The mode is set only once the address is accepted; for a
// single battle this is the second check, after the one before the sign-in.
void AcBootSceneManager::_changeSceneGame(EBattleMode mode) {
  if (!_setupServerAddress()) return;
  AcGameStatus::Instance()->battleMode = mode;
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

// Fills only what was not picked. With just the second slot set to 120005, the deck becomes
// 100001, 120005, 120001, 120002. The defaults stay in the members afterwards, but the buttons do
// not show them.
void AcBootSceneManager::FillDefaults() {
  if (m_heroIdx == 0) m_heroIdx = kDefaultHeroId;
  const auto slots = Slots(m_deck);
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    Ptr<structure::CardInfo>& card = *slots.at(slot);
    if (card->cardId == 0) card->cardId = kDefaultCards.at(slot);
  }
}

// Copying the deck copies only its pointers, so each slot gets a card object of its own. Otherwise
// a later pick in the launcher would change the deck already handed to a battle.
Ptr<structure::BattleDeckInfo> AcBootSceneManager::DeckCopy() const {
  structure::BattleDeckInfo deck = m_deck;
  for (Ptr<structure::CardInfo>* slot : Slots(deck)) *slot = MakePtr<structure::CardInfo>(**slot);
  return MakePtr<structure::BattleDeckInfo>(std::move(deck));
}

bool AcBootSceneManager::CheckSno() {
  if (Boot::IsUsableSno(m_Sno->Text())) return true;
  ShowDialog(kInfoTitle, kSnoMessage);
  return false;
}

void AcBootSceneManager::ShowDialog(const std::string& title, const std::string& message) {
  UiDialog::FromTemplate(kDialogTemplate)->Show({.title = title, .message = message});
}

// Another member is about to sign in: the tournament being set up was the last one's.
void AcBootSceneManager::_deleteCompeCreateInfo() {
  // The same member as in the last run keeps the settings. If no SNO could be loaded, a newly
  // entered one counts as another member.
  if (m_Sno->Text() == beforeSno) return;
  for (const ESaveId id : {ESaveId::HomeCompeCreateSettings, ESaveId::HomeCompeCreatePrizeList,
                           ESaveId::HomeBattleRegulationCompe}) {
    if (AcSave::ExistsHome(id)) AcSave::DeleteHomeValue(id);
  }
}

// Toggles

void AcBootSceneManager::ToggleChangeLocalServer(bool isOn) {
  m_ifServerAddress->SetInteractable(!isOn);
  m_serverListButton->SetInteractable(!isOn);
  if (isOn && !Preferences::HasKey(m_tglLocalServerSaveKey)) {
    Preferences::SetInt(m_tglLocalServerSaveKey, 1);
  } else if (!isOn && Preferences::HasKey(m_tglLocalServerSaveKey)) {
    Preferences::DeleteKey(m_tglLocalServerSaveKey);
  }
}

void AcBootSceneManager::ToggleChangeResourcesEmulation(bool isOn) {
  LcAssetBundleLoaderEx::Instance().SetIsEnableResourceEmulatation(isOn);
}

void AcBootSceneManager::ToggleChangeUseQlm(bool isOn) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.UseQlm = isOn;
  Preferences::SetInt(m_tglUseQlmSaveKey, isOn ? 1 : 0);
  // Switching off empties the SNO field, which a QLM sign-in may have filled with its member
  // number.
  if (!isOn) {
    m_Sno->SetText("");
    return;
  }
  // Reset before the request, so that ChangeSceneMain refuses to start until the answer arrives.
  isQlmLoginSuccess = false;
  if (!QLMCore::HasInstance()) QLMCore::CreateInstance();
  // The answer may come after the launcher is gone, hence the test of `self` before any member is
  // touched.
  AcLoginManager::Login([self = Ref(this)](bool success, int, auto) {
    if (!self) return;
    self->isQlmLoginSuccess = success;
    if (success) self->m_Sno->SetText(std::to_string(QLMCore::GetMemberNo()));
  });
}

void AcBootSceneManager::ToggleQlmMapping(bool isOn) {
  Preferences::SetInt(m_tglUseQlmMappingSaveKey, isOn ? 1 : 0);
  // The outcome of the mapping is ignored; the preference records only the toggle.
  if (isOn) AcLoginManager::MappingAccount([](auto, bool, int) {});
}

// Pickers

void AcBootSceneManager::SetHero(int heroId, int cosNo, Ptr<Texture> sprite) {
  ClosePickers();
  ShowOnButton(*m_heroButton, sprite);
  m_heroIdx = heroId;
  m_costumeIdx = cosNo;
}

// Goes to the slot whose button opened the picker last. The card object is changed in place, which
// is why battles get a DeckCopy.
void AcBootSceneManager::SetCard(int cardId, Ptr<Texture> sprite) {
  ClosePickers();
  ShowOnButton(*m_cardButton.at(m_cardIdx), sprite);
  (*Slots(m_deck).at(m_cardIdx))->cardId = cardId;
}

void AcBootSceneManager::Describe(Schema<AcBootSceneManager>& schema) {
  schema.VARNEX_FIELD(m_tglLocalServer).Required();
  schema.VARNEX_FIELD(m_ifServerAddress).Required();
  schema.VARNEX_FIELD(m_serverList).Required();
  schema.VARNEX_FIELD(m_serverListButton).Required();
  schema.VARNEX_FIELD(m_Sno).Required();
  schema.VARNEX_FIELD(m_genSnoButton).Required();
  schema.VARNEX_FIELD(m_tglResourcesEmulation).Required();
  schema.VARNEX_FIELD(m_tglUseQlm).Required();
  schema.VARNEX_FIELD(m_tglUseQlmMapping).Required();
  schema.VARNEX_FIELD(m_tglUiUseIPhoneXLayput).Required();
  schema.VARNEX_FIELD(m_windowBack).Required();
  schema.VARNEX_FIELD(m_heroButton).Required();
  schema.VARNEX_FIELD(m_cardButton).Required();
  schema.VARNEX_FIELD(m_trialButton).Required();
  schema.VARNEX_FIELD(m_heroList).Required();
  schema.VARNEX_FIELD(m_cardList).Required();
  schema.VARNEX_FIELD(m_revisionText).Required();
  schema.VARNEX_FIELD(m_masterReady).Required();
  schema.VARNEX_FIELD(m_dialog).Required();
  // The start methods and toggle handlers have no subscription in WireButtons; they are offered by
  // name here instead, so renaming one changes the name it is offered under.
  schema.VARNEX_OPERATION(ChangeSceneMain);
  schema.VARNEX_OPERATION(ChangeSceneGame);
  schema.VARNEX_OPERATION(ChangeSceneSingle);
  schema.VARNEX_OPERATION(ChangeSceneTrial);
  schema.VARNEX_OPERATION(ChangeSceneTutorial);
  schema.VARNEX_OPERATION(ChangeSceneReplay);
  schema.VARNEX_OPERATION(ChangeSceneWebView);
  schema.VARNEX_OPERATION(SetupServerAddress);
  schema.VARNEX_OPERATION(ToggleChangeLocalServer);
  schema.VARNEX_OPERATION(ToggleChangeResourcesEmulation);
  schema.VARNEX_OPERATION(ToggleChangeUseQlm);
  schema.VARNEX_OPERATION(ToggleQlmMapping);
  schema.VARNEX_OPERATION(ToggleUiUseIPhoneXLayput);
  schema.VARNEX_OPERATION(ClosePickers);
}
VARNEX_COMPONENT(AcBootSceneManager);

}  // namespace varnex
