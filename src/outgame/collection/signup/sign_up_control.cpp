/*
 * Leads a new player from the start page through the name and icon form and the tutorial video to
 * the creation of the account and the login. The steps are scene objects, signUp00, signUp10,
 * signUp11 and signUp20, switched on and off as the player moves along. Agreeing to the terms
 * opens the form and offers to link a platform account; a valid name starts the video; the last
 * button authenticates, creates the user and enters the game. A takeover of an existing account
 * branches off at the start. Server answers are dropped once isVisible is false, so a late one
 * cannot log in twice.
 */
#include "outgame/collection/signup/sign_up_control.h"

#include "app/fox_utility.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "core/lc_utility_platform.h"
#include "data/observable_master_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "outgame/collection/signup/profile_icon_list.h"
#include "outgame/collection/signup/tutorial_video_ctrl.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/home/startup/sign_in_chain.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/config_menu_transfer_notice.h"
#include "platform/services/location_utility.h"
#include "platform/signin/idp_mapping_controller.h"
#include "platform/signin/idp_mapping_gui_confirm_dialog.h"
#include "platform/signin/login_manager.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/result.h"

namespace varnex::Main::SignUp {
namespace {

using CacheData::ObservableMasterData;
using Windows::WindowsManager;

// Blocks the views and shows the loading sign together. Every call with true needs one with false
// on each way out, or the screen stays blocked.
void SetBusy(bool isBusy) {
  Common::MainContentViewManager::Instance()->SetBlocking(isBusy);
  Network::WebSocket::ObservableSocketUI::Loading(isBusy);
}

void Inform(TextKey title, TextKey message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(AcMasterDataText::GetText(title),
                                                         AcMasterDataText::GetText(message));
}

// Yields true only when the player chooses to go on with a new game, which would give up the
// account to be rescued.
Observable<bool> WarnToCancelAccountSalvage(TextKey warning) {
  return OutgameDialogManager::Instance()->ShowConfirmCancelDialogAsObservable(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_WARN")),
      AcMasterDataText::GetText(warning),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SIGNUP_ROOT_UI_DATARESCUE_NEWGAME_APPROVAL")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_RETURN")));
}

}  // namespace

void SignUpControl::BeforeInit() {
  tweener = Object().RequireComponent<Tween>();
  // Runs at the end of both directions and reads the flag at that moment. After the reverse run it
  // switches the object off; after the forward run it leaves it on, also when the direction
  // changed midway.
  tweener->Finished().Subscribe(this, [this] { Object().SetActive(isVisible); });
  Object().SetActive(false);
}

void SignUpControl::SetVisible(bool visible) {
  isVisible = visible;
  // The object stays active while it fades out; the handler from BeforeInit switches it off at the
  // end.
  if (!visible) return tweener->PlayReverse();
  Windows::LoadedImage::Load(*logo, "Main/varnex_logoB_Col");
  for (size_t index = 0; index < ssImages.size(); ++index) {
    // Two digits with a leading zero: index 3 loads Tutorial/ui_tu_ss03.
    Windows::LoadedImage::Load(*ssImages[index], fmt::format("Tutorial/ui_tu_ss{:02}", index));
  }
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON).Subscribe(this);
  // The names stay in memory, so showing the page again does not load them a second time.
  if (randomNames.empty()) LoadRandomNames();
  Object().SetActive(true);
  tweener->PlayForward();
  // Reads the flag and clears it in one step, so the start page is skipped once and not at every
  // later showing.
  if (std::exchange(AcGameStatus::Instance()->ToCreateAccountViewDirectly, false)) {
    GoToCreateAccountView();
  }
  tutorialVideoCtrl->Load();
}

void SignUpControl::OnStart() {
  const auto onClick = [this](UiButton* button, void (SignUpControl::*handler)()) {
    button->Clicked().Subscribe(this, [this, handler] { (this->*handler)(); });
  };
  onClick(btnSignUp10Submit, &SignUpControl::SubmitName);
  onClick(btnSignUp10CreateName, &SignUpControl::CreateRandomName);
  onClick(btnLogin00Submit, &SignUpControl::CreateAccount);
  onClick(btnTakeover, &SignUpControl::StartTakeover);
  onClick(btnAgreement, &SignUpControl::Agree);
  btnTerms->Clicked().Subscribe(this, [] {
    Windows::WebPageWindow().Open(Windows::SimpleHtmlWindow::TERM_OF_SERVICE_INDEX);
  });
  btnDataRescue->Clicked().Subscribe(
      this, [] { WindowsManager::Instance()->Show<Windows::DataRescueAgreementDialog>(); });

  btnTakeover->SetInteractable(Common::SettingsTab().HasTransferForm());
  // The field starts out empty; from here on each edit sets the button anew. Only emptiness is
  // judged while typing, the rest waits for CheckName.
  btnSignUp10Submit->SetInteractable(false);
  nameField->KeepWholeText();
  if (txtNameLength) nameField->ShowLengthIn(txtNameLength);
  nameField->OnValueChanged(
      [this](const std::string& name) { btnSignUp10Submit->SetInteractable(!name.empty()); });
  // The limit, its counter and the rescue button depend on the tunables, so they are set when the
  // master data has arrived and not here.
  ObservableMasterData::Load<AcMasterDataAll>().Subscribe(this, [this] { ApplyTunables(); });
  FoxUtility::foxRecord(FoxUtility::FoxFlg::INSTALL);
}

// Expects loaded tunables. It counts the text already in the field, since the player may have
// typed before the load ended.
void SignUpControl::ApplyTunables() {
  nameField->LengthLimit = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
  // The counter shows the name's length beside the limit, so that the limit is known before a name
  // over it is refused.
  if (txtNameLimit) txtNameLimit->SetText(std::to_string(nameField->LengthLimit));
  if (txtNameLength) txtNameLength->SetText(std::to_string(Utf16Length(nameField->Text())));
  if (nameCounter) nameCounter->SetActive(nameField->LengthLimit >= 1);
  const bool offersRescue = TunableOf({"DATARESCUE_FORM_AVAILABLE", 2}) >= 1;
  btnDataRescue->Object().SetActive(offersRescue);
}

// Returns true when the key was used up by closing the transfer form. Otherwise a message says
// that the key does nothing here, except while the linking dialog is open.
bool SignUpControl::OnBackButton() {
  // The transfer form has a close button, so the key closes it.
  if (Common::SettingsTab().CloseTransferForm()) return true;
  if (!isMappingDialog) {
    LcUtility::ShowToastMessage(
        AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_INVALID_BACK_KEY")));
  }
  return false;
}

void SignUpControl::SelectProfileIcon(int iconId) { profileIconList->UpdateSelection(iconId); }

// The form has to be active before HoldFormWhileLinking starts, because that routine ends as soon
// as it finds the form inactive.
void SignUpControl::GoToCreateAccountView() {
  signUp00->SetActive(false);
  signUp10->SetActive(true);
  profileIconList->SetData();
  OpenMapping();
  StartRoutine(HoldFormWhileLinking());
}

void SignUpControl::LoadRandomNames() {
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::RANDOM_NAME).Subscribe(this, [this] {
    randomNames = AcMasterDataText::GetAllText(TEXT_GROUP_INDEX::RANDOM_NAME);
  });
}

// Each press draws with a generator of its own, seeded from the clock and the device's member
// number: the game's one seeded source offered every new device of a run the same first name, and
// the clock alone offers it to two devices that sign up in the same moment.
void SignUpControl::CreateRandomName() {
  // The names load in the background, so a press before they arrive does nothing.
  if (randomNames.empty()) return;
  const uint64_t device = Crc32(AcGameStatus::Instance()->userSno);
  const auto clock = static_cast<uint64_t>(Network::WebSocket::ServerDateTime::Now().Ticks());
  // The checksum has 32 bits and fills the upper half, while the clock's ticks are mixed over it.
  // A checksum of 1 and a clock of 5 give 0x100000005. The checksum is held in 64 bits because the
  // shift would otherwise lose it.
  RandomStream draw((device << 32U) ^ clock);
  nameField->InputField()->SetText(draw.Pick(randomNames));
}

// The name check needs the word table, so the table is loaded first and the screen is blocked
// meanwhile. A failed load is turned into a plain end, so the block is lifted in that case too;
// the form then stays open for another press.
void SignUpControl::SubmitName() {
  SetBusy(true);
  const auto loaded = ObservableMasterData::Load<AcMasterDataNgword>().CatchIgnore();
  loaded.DoOnCompleted([] { SetBusy(false); }).Subscribe(this, [this] {
    if (!CheckName()) return;
    signUp10->SetActive(false);
    StartRoutine(PlayTutorialVideoRoutine());
  });
}

// Tells the player the first reason why the name is refused and returns false. The length goes
// first, with the limit named in the message.
bool SignUpControl::CheckName() {
  if (!nameField->IsLessThanLimit()) {
    const std::string message =
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED")) + "\n" +
        Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_PROFILE_EDIT_NAME_LIMIT")),
               nameField->LengthLimit);
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")), message);
    return false;
  }
  UiInputField& input = *nameField->InputField();
  if (MainUtility::CheckInputField(input)) return true;
  Inform(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"), input.Text().empty()
                                                  ? TEXT_ID_MAIN("TX_SIGNUP_ERROR_NAME_EMPTY")
                                                  : TEXT_ID_MAIN("TX_SIGNUP_MSG_01"));
  return false;
}

// The saved flag outlasts only a run that ended during the video, which is then not tried again.
Routine SignUpControl::PlayTutorialVideoRoutine() {
  constexpr ESaveId kIsPlaying = ESaveId::HomeTutorialVideoHasPlayed;
  // Example: the app is closed in the middle of the video, so the flag is still true at the next
  // attempt. It is cleared, the video is skipped, and signUp20 opens at once.
  if (AcSave::LoadHomeValue<bool>(kIsPlaying)) {
    AcSave::SaveHomeValue(kIsPlaying, false);
    co_return signUp20->SetActive(true);
  }
  AcTutorialVideoCtrl& video = *tutorialVideoCtrl;
  signUp11->SetActive(true);
  loading->SetActive(true);
  // Waits for either outcome; waiting for readiness alone would leave the loading sign up forever
  // after a failed load.
  co_await Until([&] { return video.IsReady() || video.State() == VideoState::Error; });
  loading->SetActive(false);
  if (!video.IsReady()) co_return video.ShowErrorDialog();
  // Ready with an empty path means that there is nothing to play, so the player goes straight on
  // to the last step.
  if (video.VideoPath().empty()) {
    signUp11->SetActive(false);
    co_return signUp20->SetActive(true);
  }
  // Saved before the video starts, so that a run which ends during it leaves the flag set. The end
  // is subscribed before Play as well, so it cannot be missed.
  AcSave::SaveHomeValue(kIsPlaying, true);
  video.OnEndAsObservable().Subscribe(this, [] { AcSave::SaveHomeValue(kIsPlaying, false); });
  video.Play();
}

// The game server keeps a member's authentication for a sign-up only for a while, and not across
// its own restart, which the player may have met on the way here; so the member authenticates
// again first, as at the start. A number that holds an account by then, made by a request whose
// answer was lost, logs in to it.
void SignUpControl::CreateAccount() {
  // A retry may come after the sign-up has been left, and must not start another account.
  if (!isVisible) return;
  SignInChain::RequestAuthentication(AcGameStatus::Instance()->userSno)
      .Subscribe(
          this,
          [this](const Ptr<message::ResAuth>& answer) {
            // An answer without content is handled like a failure that nobody has told yet, so the
            // player gets the offer to retry.
            if (!answer) return OfferToCreateAgain(packet::Result::ERROR_SERIALIZE);
            // An account waiting for rescue also counts as registered, but it must not be entered
            // here; for it a new user is created.
            if (answer->isRegisterd && !answer->isSalvageAccount) return EnterAs(answer->userId);
            SendCreateUser();
          },
          [this](const StreamError& error) { OnCreateFailed(error); });
}

// The connection has shown its dialog for a failure of its own, and Start can be pressed again
// once it closes; a refusal by the game's rules and an answer that carries no command it hands on
// untold, so the sign-up offers them, and the player's Retry asks again from the authentication.
void SignUpControl::OnCreateFailed(const StreamError& error) {
  // No code means that the player has already been told, and a second dialog is avoided.
  if (const std::optional<packet::Result> code = SignInChain::UntoldCode(error)) {
    OfferToCreateAgain(*code);
  }
}

void SignUpControl::OfferToCreateAgain(packet::Result code) {
  // The retry goes back to CreateAccount and not to SendCreateUser, so each attempt authenticates
  // again.
  StartRoutine(SignInChain::OfferAgain([this] { CreateAccount(); }, code));
}

// Has to follow a successful authentication of the same member number. Name and icon are read from
// the form at this point, so the form must still hold what was checked; with an empty icon list
// the icon is 0.
void SignUpControl::SendCreateUser() {
  const message::ReqCreateUser request{.sno = AcGameStatus::Instance()->userSno,
                                       .onetiemPass = Settings::Text("sign_up_pass"),
                                       .name = nameField->Text(),
                                       .iconNo = profileIconList->SelectedIconId()};
  Network::WebSocket::ObservableSocket::Request(request).Subscribe(
      this,
      [this](const Ptr<message::ResCreateUser>& answer) {
        if (!answer) return OfferToCreateAgain(packet::Result::ERROR_SERIALIZE);
        EnterAs(answer->userId);
      },
      [this](const StreamError& error) { OnCreateFailed(error); });
}

// Reached from both paths, the account found and the account created. SetVisible(false) clears the
// flag tested first, so a second answer ends here and the creation is recorded and the login made
// once.
void SignUpControl::EnterAs(int userId) {
  if (!isVisible) return;
  FoxUtility::recordCreateRolesAnalysis(AcGameStatus::Instance()->userSno, nameField->Text());
  SetVisible(false);
  MainControl::Instance()->Login(userId);
}

// Only a player with an account to be rescued has something to lose, so the others go to the form
// without a question.
void SignUpControl::Agree() {
  if (!AcGameStatus::Instance()->IsSalvageAccount) return GoToCreateAccountView();
  StartRoutine(GiveUpSalvageAccount());
}

// Asks two questions in turn, and both must be approved. Declining either one ends the routine
// with nothing changed.
Routine SignUpControl::GiveUpSalvageAccount() {
  for (const TextKey warning :
       {TEXT_ID_MAIN("TX_MAIN_SIGNUP_ROOT_UI_DATARESCUE_NEWGAME_WARNING_01"),
        TEXT_ID_MAIN("TX_MAIN_SIGNUP_ROOT_UI_DATARESCUE_NEWGAME_WARNING_02")}) {
    if (!co_await WarnToCancelAccountSalvage(warning)) co_return;
  }
  const std::string confirm = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"));
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      confirm,
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SIGNUP_ROOT_UI_DATARESCUE_NEWGAME_REBOOT")),
      [self = Ref(this)] { self->ChangeSnoWithReboot(); }, confirm);
}

// The next sign-in gets a new member number.
void SignUpControl::ChangeSnoWithReboot() {
  // SetVisible takes this flag at the next showing and opens the form directly, since the player
  // has agreed already.
  AcGameStatus::Instance()->ToCreateAccountViewDirectly = true;
  if (!AcGameStatus::Instance()->UseQlm) return;
  // The user data is reset and the scene changed only once the logout reports back, so the logout
  // still runs with the old data.
  MainControl::Instance()->QLMLogout([] {
    AcGameStatus::Instance()->ResetUserData();
    AcSceneManager::Instance()->ChangeSceneWithCloseTransitionWhite(AcSceneNameDefine::Main);
  });
}

// A failed load of the exempt models has been told by the connection, and ends the takeover.
void SignUpControl::StartTakeover() {
  LocationUtility::IsDisableLocationCheck().Subscribe(
      this,
      [this](bool isExempt) {
        // Both ways get the same context; an exempt player goes straight to the input, the others
        // see the notice first. After a successful transfer the callback offers the linking.
        const TransferContext context{
            .IsFromSignUp = true,
            .SuccessCallback = [self = Ref(this)] { self->OpenMappingAtTakeover(); },
            .IsDisableLocationCheck = isExempt};
        if (isExempt) {
          Common::SettingsTab().OpenTransferInput(context);
        } else {
          WindowsManager::Instance()->Show<Windows::AcConfigMenuTransferNotice>(context);
        }
      },
      [](const StreamError&) {});
}

void SignUpControl::OpenMapping() {
  // Only a guest login is expected to see the linking dialog. While the flag is set, the back key
  // shows no message.
  isMappingDialog = AcQlmManager::IsGuestLogin();
  // Names itself as the retry, so that EndMapping repeats this kind of linking and not the one for
  // a takeover.
  AcLoginManager::MappingAccount([self = Ref(this)](EQlmMappingResult result, bool, int) {
    if (self) self->EndMapping(result, &SignUpControl::OpenMapping);
  });
}

// The link takes the platform some seconds, in which the form would look ready but take nothing
// typed; the Done that ends it then opens over the form.
Routine SignUpControl::HoldFormWhileLinking() {
  constexpr float kHeldAlpha = 0.3f;
  UiGroup& form = signUp10->RequireComponent<UiGroup>();
  // Checks the state in every frame, so the form is released in the first frame after the link
  // ends, whatever its result. Hiding the form, as SubmitName does, ends the loop.
  while (signUp10->IsActiveSelf()) {
    const bool isLinking = AcIdpMappingController::IsWorking();
    form.SetAlpha(isLinking ? kHeldAlpha : 1);
    form.SetInteractable(!isLinking);
    linkingNote->SetActive(isLinking);
    co_await NextFrame();
  }
  // The form may have been hidden while a link was still running, which would leave the note on
  // screen.
  linkingNote->SetActive(false);
}

void SignUpControl::OpenMappingAtTakeover() {
  signUp00->SetActive(false);
  isMappingDialog = AcQlmManager::IsGuestLogin();
  AcLoginManager::MappingAccountAtTakeover([self = Ref(this)](EQlmMappingResult result, bool, int) {
    if (self) self->EndMapping(result, &SignUpControl::OpenMappingAtTakeover);
  });
}

// Clears the flag first, so the back key gives its message again. Success and a cancelled link
// both end here; only an error opens a dialog, and closing that starts the same linking over, as
// often as it fails.
void SignUpControl::EndMapping(EQlmMappingResult result, void (SignUpControl::*retry)()) {
  isMappingDialog = false;
  if (result != EQlmMappingResult::ERROR) return;
  AcIdpMappingGuiConfirmDialog::OpenIdpMappingFail().Subscribe(this,
                                                               [this, retry] { (this->*retry)(); });
}

// The two name texts and the counter may be absent from the scene and are tested before use. The
// other fields are used without a test.
void SignUpControl::Describe(Schema<SignUpControl>& schema) {
  schema.VARNEX_FIELD(signUp00).Required();
  schema.VARNEX_FIELD(signUp10).Required();
  schema.VARNEX_FIELD(signUp11).Required();
  schema.VARNEX_FIELD(signUp20).Required();
  schema.VARNEX_FIELD(nameField).Required();
  schema.VARNEX_FIELD(txtNameLength);
  schema.VARNEX_FIELD(txtNameLimit);
  schema.VARNEX_FIELD(nameCounter);
  schema.VARNEX_FIELD(profileIconList).Required();
  schema.VARNEX_FIELD(btnSignUp10Submit).Required();
  schema.VARNEX_FIELD(btnSignUp10CreateName).Required();
  schema.VARNEX_FIELD(btnLogin00Submit).Required();
  schema.VARNEX_FIELD(btnTakeover).Required();
  schema.VARNEX_FIELD(btnDataRescue).Required();
  schema.VARNEX_FIELD(btnAgreement).Required();
  schema.VARNEX_FIELD(btnTerms).Required();
  schema.VARNEX_FIELD(tutorialVideoCtrl).Required();
  schema.VARNEX_FIELD(loading).Required();
  schema.VARNEX_FIELD(linkingNote).Required();
  schema.VARNEX_FIELD(logo).Required();
  schema.VARNEX_FIELD(ssImages).Required();
  schema.VARNEX_OPERATION(SelectProfileIcon);
}
VARNEX_COMPONENT(SignUpControl);

}  // namespace varnex::Main::SignUp
