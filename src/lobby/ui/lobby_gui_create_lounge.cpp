/*
 * Runs the form that gathers a lounge's settings and builds the request to create or edit it.
 * Ready sets the mode and the callback, BeforeDisplay loads the tables and texts and then fills
 * the form, and the create button checks the name, stores a new request and passes it to the
 * callback. The stored request is what edit mode shows the next time. Ready has to run before the
 * view is displayed, because filling the form depends on the mode.
 */
#include "lobby/ui/lobby_gui_create_lounge.h"

#include "data/observable_master_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "lobby/world/root/lobby_param.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/input_password.h"
#include "protocol/message/chat_room.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableMasterData;
namespace Form = Main::LoungeForm;

// Stands in when no AcLobbyParam exists to give the room's capacity.
constexpr int kDefaultCapacity = 30;

}  // namespace

void AcLobbyGuiCreateLounge::Describe(Schema<AcLobbyGuiCreateLounge>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_scroll);
  schema.VARNEX_FIELD(correctedInput).Required();
  schema.VARNEX_FIELD(m_txtNameLen);
  schema.VARNEX_FIELD(m_txtNameLimit);
  schema.VARNEX_FIELD(m_btnPass).Required();
  schema.VARNEX_FIELD(m_txtPassOnOff).Required();
  schema.VARNEX_FIELD(m_dropLabel).Required();
  schema.VARNEX_FIELD(m_dropStage).Required();
  schema.VARNEX_FIELD(m_dropBgm).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_txtBtnCreate);
  schema.VARNEX_FIELD(m_nameLimit);
  schema.VARNEX_FIELD(m_btnMinimize);
  schema.VARNEX_FIELD(m_btnBack);
}

VARNEX_COMPONENT(AcLobbyGuiCreateLounge);

UiInputField& AcLobbyGuiCreateLounge::NameField() const { return *correctedInput->InputField(); }

void AcLobbyGuiCreateLounge::OnStart() {
  MainContentView::OnStart();
  // The count follows the typing; the end of an edit cleans the name and counts it again.
  correctedInput->ShowLengthIn(m_txtNameLen);
  // The limit is read when the edit ends, not when this is subscribed, so the value that _initView
  // loads later applies.
  NameField().EditEnded().Subscribe(this, [this](const std::string&) {
    Form::CleanName(NameField(), m_txtNameLen.Get(), m_nameLimit, true);
  });
  m_btnPass->Clicked().Subscribe(this, [this] { AskPassword(); });
  m_btnCreate->Clicked().Subscribe(this, [this] { _onClickCreate(); });
  if (m_btnMinimize) m_btnMinimize->Clicked().Subscribe(this, [this] { Back(); });
  BtnBack2BtnOther = true;
}

// Each call replaces the callback. Edit mode swaps the back button for the minimize button, so one
// of the two is shown at a time if both are set.
void AcLobbyGuiCreateLounge::Ready(
    bool isEditMode, std::function<void(const message::ReqCreateChatRoom&)> onFinished) {
  m_isEditMode = isEditMode;
  m_onFinishedCallback = std::move(onFinished);
  hideBackButton = isEditMode;
  if (m_btnMinimize) m_btnMinimize->Object().SetActive(isEditMode);
  if (m_btnBack) m_btnBack->Object().SetActive(!hideBackButton);
}

// Does nothing while the form is hidden, so that it can't send another view back. The window is
// closed first, as the password pad may be open over the form.
void AcLobbyGuiCreateLounge::ForceClose() {
  if (!Object().IsActive()) return;
  if (Main::Windows::WindowsManager::IsValid()) {
    Main::Windows::WindowsManager::Instance()->CloseWindow();
  }
  Manager()->OnClickBackButton();
}

Observable<bool> AcLobbyGuiCreateLounge::BeforeDisplay(MainContentView*) {
  // The dropdowns and labels are built from these tables and texts, so _initView waits for both
  // loads. A failed load gives false instead of an error, and the form is then not filled.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataLoungeAttr, AcMasterDataLoungeStage,
                                        AcMasterDataSoundBgm>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Select([this](Unit) {
        _initView();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Edit mode shows what the kept request holds; create mode starts empty.
void AcLobbyGuiCreateLounge::_initView() {
  if (m_scroll) m_scroll->SetVerticalPosition(1);
  // These lists must stay in step with the dropdowns filled from them: _onClickCreate uses a
  // dropdown's position to find the id in its list.
  m_labelInfo = Form::AttrOptions();
  m_stageInfo = Form::StageOptions();
  m_bgmInfo = Form::BgmOptions();
  Form::Fill(*m_dropLabel, m_labelInfo);
  Form::Fill(*m_dropStage, m_stageInfo);
  Form::Fill(*m_dropBgm, m_bgmInfo);
  // If the record is missing, the limit keeps its last value, which is 20 at first.
  if (const auto tunable = AcMasterDataAll::GetById("LOBBY_INPUT_ITEM_LENGTH")) {
    m_nameLimit = static_cast<int>(TunableParam(*tunable, 1));
  }
  correctedInput->LengthLimit = m_nameLimit;
  NameField().SetCharacterLimit(m_nameLimit);
  if (m_txtNameLimit) m_txtNameLimit->SetText(std::to_string(m_nameLimit));
  const Ptr<message::ReqCreateChatRoom>& kept = m_reqCreateChatRoom;
  // Edit mode before any request was built has nothing to show and takes the empty form too.
  if (m_isEditMode && kept) {
    NameField().SetText(kept->roomName);
    m_password = kept->password;
    // The request holds ids, not positions, so IndexOf finds each id's place in the list just
    // loaded, the reverse of ValueAt in _onClickCreate.
    m_dropLabel->SetValueSilently(Form::IndexOf(m_labelInfo, kept->attrId));
    m_dropStage->SetValueSilently(Form::IndexOf(m_stageInfo, kept->bgId));
    m_dropBgm->SetValueSilently(Form::IndexOf(m_bgmInfo, kept->bgmId));
    // Counts UTF-16 units, not bytes: a name of two kana counts as 2, though it takes 6 bytes in
    // UTF-8, and an emoji beyond the basic plane also counts as 2.
    if (m_txtNameLen) m_txtNameLen->SetText(std::to_string(Utf16Length(kept->roomName)));
  } else {
    NameField().SetText("");
    // Keeps a password from an earlier use of the form out of a new lounge.
    m_password.clear();
    if (m_txtNameLen) m_txtNameLen->SetText("0");
  }
  if (m_txtBtnCreate) {
    m_txtBtnCreate->SetText(
        AcMasterDataText::GetText(m_isEditMode ? TEXT_ID_LOBBY("TX_LOBBY_LOUNGE_EDIT_BUTTON")
                                               : TEXT_ID_LOBBY("TX_LOBBY_LOUNGE_CREATE_BUTTON")));
  }
  ShowPassword();
}

// An empty password means none. Nothing watches m_password, so this has to be called after each
// change to it.
void AcLobbyGuiCreateLounge::ShowPassword() {
  m_txtPassOnOff->SetText(
      m_password.empty()
          ? AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ITEM_PASSWORD_OFF"))
          : Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ITEM_PASSWORD_DISPLAY")),
                   m_password));
}

void AcLobbyGuiCreateLounge::AskPassword() {
  Main::Windows::WindowsManager::Instance()->Show<Main::Windows::InputPassword>(
      Main::Windows::InputPassword::Info{.Password = m_password,
                                         .Notice = AcMasterDataText::GetText(TEXT_ID_MAIN(
                                             "TX_MAIN_LOUNGE_CONFIRM_PASSWORD_NOTICE"))},
      [self = Ref(this)](const std::string& password) {
        // The answer comes later, when the form may be gone, hence the checked reference instead
        // of a plain this.
        if (!self) return;
        self->m_password = password;
        self->ShowPassword();
      });
}

// The form stays open: the caller decides what follows.
void AcLobbyGuiCreateLounge::_onClickCreate() {
  // A refused name ends here: the request kept from before stays and the callback isn't called.
  if (!Form::CheckName(NameField(), m_txtNameLen.Get(), m_nameLimit)) return;
  const int capacity =
      AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->ROOM_MEMBER_CAPACITY : kDefaultCapacity;
  // Builds a new object instead of changing the kept one, so a copy of the earlier pointer still
  // shows the earlier choices.
  m_reqCreateChatRoom = MakePtr<message::ReqCreateChatRoom>(
      message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                 .attrId = Form::ValueAt(m_labelInfo, m_dropLabel->Value()),
                                 .password = m_password,
                                 .bgId = Form::ValueAt(m_stageInfo, m_dropStage->Value()),
                                 .joinMax = capacity,
                                 .roomName = NameField().Text(),
                                 .bgmId = Form::ValueAt(m_bgmInfo, m_dropBgm->Value())});
  // The request is stored before the call, so CreateChatRoomInfo already returns it inside the
  // callback.
  if (m_onFinishedCallback) m_onFinishedCallback(*m_reqCreateChatRoom);
}

}  // namespace varnex
