/*
 * Runs the lounge creation form in two stages. OnStart wires the length counters and the cleaning
 * at the end of an edit, while BeforeDisplay loads the tables and texts and then calls Reset.
 * Reset builds the option lists from those tables, fills the dropdowns, empties both inputs and
 * hooks up the button. The option lists and the cleaning come from LoungeForm; the capacities and
 * the name notices are the form's own.
 */
#include "lobby/ui/lounge/lounge_create_view.h"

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
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"

namespace varnex::Main::Sns::Lounge {
namespace {

using CacheData::ObservableMasterData;

// The form's own notices, as the system words them.
constexpr const char* kNameMissing = "ラウンジ名を入力する必要があります";
constexpr const char* kNameInvalid = "ラウンジ名に不適切な文字が含まれています";
// Offered in this order: the position becomes an option's Index and the number its Data. Fill
// chooses the first option, so the form starts at 3.
constexpr std::array kCapacities = {3, 6, 12, 20, 40, 60, 80, 100};

void Tell(const char* message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
      SystemTextMaster::Word(message));
}

}  // namespace

void LoungeCreateView::Describe(Schema<LoungeCreateView>& schema) {
  schema.Extends<MainContentView>();
  // Fields not marked Required may be unset, so Reset tests them before use; the required ones are
  // dereferenced without a test.
  schema.VARNEX_FIELD(m_scroll);
  schema.VARNEX_FIELD(m_inputName).Required();
  schema.VARNEX_FIELD(m_txtNameLen);
  schema.VARNEX_FIELD(m_txtNameLimit);
  schema.VARNEX_FIELD(m_inputPassword).Required();
  schema.VARNEX_FIELD(m_txtPasswordLen);
  schema.VARNEX_FIELD(m_txtPasswordLimit);
  schema.VARNEX_FIELD(m_dropConnectMax).Required();
  schema.VARNEX_FIELD(m_dropLabel).Required();
  schema.VARNEX_FIELD(m_dropStage).Required();
  schema.VARNEX_FIELD(m_dropBgm).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_nameLimit);
  schema.VARNEX_FIELD(m_passwordLimit);
}

VARNEX_COMPONENT(LoungeCreateView);

void LoungeCreateView::OnStart() {
  MainContentView::OnStart();
  // The counts follow the typing; the end of an edit cleans the text and counts it again.
  m_inputName->ShowLengthIn(m_txtNameLen);
  m_inputPassword->ShowLengthIn(m_txtPasswordLen);
  m_inputName->InputField()->EditEnded().Subscribe(this, [this](const std::string&) {
    LoungeForm::CleanName(*m_inputName->InputField(), m_txtNameLen.Get(), m_nameLimit, true);
  });
  m_inputPassword->InputField()->EditEnded().Subscribe(this, [this](const std::string&) {
    // The false leaves outer spaces in place when the text goes into the shared cleaning, whereas
    // the name above is trimmed first.
    LoungeForm::CleanName(*m_inputPassword->InputField(), m_txtPasswordLen.Get(), m_passwordLimit,
                          false);
  });
}

Observable<bool> LoungeCreateView::BeforeDisplay(MainContentView*) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataLoungeAttr, AcMasterDataLoungeStage,
                                        AcMasterDataSoundBgm>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Select([this](Unit) {
        // Reset has to wait for both loads because the option builders read the tables. An error
        // in the stream skips it and answers false.
        Reset();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void LoungeCreateView::Reset() {
  if (m_scroll) m_scroll->SetVerticalPosition(1);
  // Index is taken from the list's size while filling, so 3 gets 0, 6 gets 1 and 100 gets 7.
  // Without the clear, a second Reset would go on at 8 and list the capacities twice.
  m_commectMaxInfo.clear();
  for (const int capacity : kCapacities) {
    m_commectMaxInfo.push_back({.Index = static_cast<int>(m_commectMaxInfo.size()),
                                .Label = Format(SystemTextMaster::Word("{0}人"), capacity),
                                .Data = capacity});
  }
  m_labelInfo = LoungeForm::AttrOptions();
  m_stageInfo = LoungeForm::StageOptions();
  m_bgmInfo = LoungeForm::BgmOptions();
  LoungeForm::Fill(*m_dropConnectMax, m_commectMaxInfo);
  LoungeForm::Fill(*m_dropLabel, m_labelInfo);
  LoungeForm::Fill(*m_dropStage, m_stageInfo);
  LoungeForm::Fill(*m_dropBgm, m_bgmInfo);
  if (m_txtNameLimit) m_txtNameLimit->SetText(std::to_string(m_nameLimit));
  if (m_txtPasswordLimit) m_txtPasswordLimit->SetText(std::to_string(m_passwordLimit));
  m_inputName->LengthLimit = m_nameLimit;
  m_inputPassword->LengthLimit = m_passwordLimit;
  m_inputName->InputField()->SetText("");
  m_inputPassword->InputField()->SetText("");
  if (m_txtNameLen) m_txtNameLen->SetText("0");
  if (m_txtPasswordLen) m_txtPasswordLen->SetText("0");
  // Held in one member, so a later Reset overwrites this subscription with its own.
  m_create = m_btnCreate->Clicked().Subscribe([this] { OnClickCreate(); });
}

// Only the name is checked; nothing is sent from here.
void LoungeCreateView::OnClickCreate() {
  UiInputField& name = *m_inputName->InputField();
  // A name of spaces alone counts as missing. The second check runs only on a name that is not
  // blank, so one click shows at most one notice.
  if (Trim(name.Text()).empty()) {
    Tell(kNameMissing);
  } else if (!MainUtility::CheckInputField(name, m_txtNameLen.Get())) {
    Tell(kNameInvalid);
  }
}

}  // namespace varnex::Main::Sns::Lounge
