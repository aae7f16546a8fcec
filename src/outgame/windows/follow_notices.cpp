/*
 * Fills and answers three small windows: the notice of the follow limit, the choice of a report
 * reason and the editor of a comment. Each is reset in BeforeOpen, since the same window is opened
 * again with other data. The last two hand their result to the caller through CloseWith.
 */
#include "outgame/windows/follow_notices.h"

#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/state_widgets.h"

namespace varnex::Main::Windows {

using Util::HomeUtil;
using Util::SoundSeMain;

void LimitFollower::BeforeOpen(const LimitFollowerCounts& counts) {
  // Previous holds the follow count and Current the follower count. A result of 0 means there is
  // no further step, which selects the text for that case.
  const int needed = AcMasterDataAll::GetNextRequiredFollowerNum(counts.Previous, counts.Current);
  const TextKey text =
      needed != 0 ? TEXT_ID_MAIN("TX_FOLLOW_LIMIT_BODY02") : TEXT_ID_MAIN("TX_FOLLOW_LIMIT_BODY03");
  txtSlotText01->SetText(Format(AcMasterDataText::GetText(text), needed));
}

void LimitFollower::Describe(Schema<LimitFollower>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtSlotText01).Required();
}
VARNEX_COMPONENT(LimitFollower);

void ReportUser::Reason::Describe(Schema<Reason>& schema) {
  schema.VARNEX_FIELD(tglReason).Required();
  schema.VARNEX_FIELD(valReason);
}

void ReportUser::OnWindowStart() {
  for (int i = 0; i < std::ssize(reasonItems); ++i) {
    // The handler captures the position and not the item, so the order of reasonItems must not
    // change after this.
    reasonItems[i].tglReason->OnValueChanged.Subscribe(
        this, [this, i](bool isOn) { SetSubmitInteractable(i, isOn); });
  }
  OnClick(btnSubmit.Get(), [this] {
    const auto chosen = std::ranges::find_if(
        reasonItems, [](const Reason& reason) { return reason.tglReason->IsOn(); });
    // With nothing chosen the answer is 0, so 0 must not be used as the value of a real reason.
    CloseWith(chosen == reasonItems.end() ? 0 : chosen->valReason);
  });
}

void ReportUser::BeforeOpen(const Common::VoidItem&) {
  for (const Reason& reason : reasonItems) reason.tglReason->SetIsOn(false);
  // Comes after the toggles are cleared, so the window opens with nothing to submit whatever the
  // last opening left.
  btnSubmit->SetInteractable(false);
}

void ReportUser::SetSubmitInteractable(int index, bool isOn) {
  reasonItems.at(index).tglReason->SetIsOn(isOn);
  btnSubmit->SetInteractable(isOn);
  HomeUtil::PlaySeStatic(isOn ? SoundSeMain::SE_UI_SYSEM_ON00 : SoundSeMain::SE_UI_SYSEM_OFF00);
  // Makes the reasons exclusive: choosing position 2 while 0 is lit turns 0 off. Turning the lit
  // one off leaves none, and submit is disabled.
  for (int i = 0; i < std::ssize(reasonItems); ++i) {
    if (i != index && reasonItems[i].tglReason->IsOn()) reasonItems[i].tglReason->SetIsOn(false);
  }
}

void ReportUser::Describe(Schema<ReportUser>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(reasonItems);
  schema.VARNEX_FIELD(btnSubmit).Required();
}
VARNEX_COMPONENT(ReportUser);

void InputComment::OnWindowStart() {
  OnClick(m_btnSubmit.Get(), [this] {
    // A refused text leaves the window open, so the player can correct it without typing it again.
    if (_checkInputTxt()) CloseWith(m_inputComment->Text());
  });
}

void InputComment::BeforeOpen(const std::pair<std::string, int>& comment) {
  m_prevComment = comment.first;
  m_commentLimit = comment.second;
  if (m_scroolRect) m_scroolRect->SetVerticalPosition(1);
  m_inputComment->LengthLimit = m_commentLimit;
  // The field's own limit is clamped at 0 while LengthLimit takes the number as given: 50 sets
  // both to 50, but -1 gives -1 and 0.
  m_inputComment->InputField()->SetCharacterLimit(std::max(m_commentLimit, 0));
  MainUtility::InputAfterProc(m_prevComment, *m_inputComment->InputField(), nullptr, m_commentLimit,
                              false);
}

bool InputComment::_checkInputTxt() {
  // An empty text skips the check, which lets the player clear a comment.
  if (m_inputComment->Text().empty()) return true;
  if (MainUtility::CheckInputField(*m_inputComment->InputField())) return true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_TOP_COMMENT_ERROR_MSG")));
  return false;
}

void InputComment::Describe(Schema<InputComment>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_inputComment).Required();
  schema.VARNEX_FIELD(m_btnSubmit).Required();
  schema.VARNEX_FIELD(m_scroolRect);
}
VARNEX_COMPONENT(InputComment);

}  // namespace varnex::Main::Windows
