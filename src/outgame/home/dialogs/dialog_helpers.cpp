/*
 * Binds the buttons of three kinds of message dialog at creation, while Ready supplies the labels
 * and actions for each showing. The information and confirm kinds answer through the closing
 * tween, and the waiting kind hides at once.
 */
#include "outgame/home/dialogs/dialog_helpers.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/dialog_tween.h"

namespace varnex::Main::Common {
namespace {

using SystemText = SystemTextMaster::SystemTextId;

std::string LabelOr(const std::string& label, SystemText fallback) {
  return label.empty() ? SystemTextMaster::GetText(fallback) : label;
}

// Sign-in shows dialogs before any texts have been downloaded.
std::string LabelOr(const std::string& label, TextKey fallback, SystemText earlyFallback) {
  // A given label needs no table, and a group that is not loaded cannot supply a text. Both cases
  // go to the other overload, which returns the label or the system text.
  if (!label.empty() || !AcMasterDataText::IsTextReady(fallback.group)) {
    return LabelOr(label, earlyFallback);
  }
  return AcMasterDataText::GetText(fallback);
}

}  // namespace

void DialogHelper::Answer(Action action) {
  auto& dialog = Object().RequireComponent<DialogTween>();
  // A second press during the closing tween is dropped here, so pressing OK and then cancel runs
  // only the first action.
  if (dialog.IsHiding()) return;
  dialog.HideStart();
  if (action) action();
}

void InformationDialogHelper::OnCreate() {
  okButton->Clicked().Subscribe(this, [this] { Answer(okButtonDelegate); });
  // Keeps the picture from the layout, because Ready may replace it with the cross and has to
  // restore it at a later showing.
  m_tick = okIcon->Sprite();
}

void InformationDialogHelper::Ready(Action okAction, const std::string& okName) {
  const TextKey close = TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE");
  // True only if the label will really be the downloaded "Close". With okName empty but the group
  // not loaded, the label becomes Okay and the tick stays.
  const bool saysClose = okName.empty() && AcMasterDataText::IsTextReady(close.group);
  okText->SetText(LabelOr(okName, close, SystemText::Okay));
  okIcon->SetSprite(saysClose ? closeIcon->Sprite() : m_tick);
  okButtonDelegate = std::move(okAction);
}

void InformationDialogHelper::Describe(Schema<InformationDialogHelper>& schema) {
  schema.VARNEX_FIELD(okButton).Required();
  schema.VARNEX_FIELD(okText).Required();
  schema.VARNEX_FIELD(okIcon).Required();
  schema.VARNEX_FIELD(closeIcon).Required();
}
VARNEX_COMPONENT(InformationDialogHelper);

void ConfirmDialogHelper::OnCreate() {
  okButton->Clicked().Subscribe(this, [this] { Answer(okButtonDelegate); });
  if (CanCancel())
    cancelButton->Clicked().Subscribe(this, [this] { Answer(cancelButtonDelegate); });
}

void ConfirmDialogHelper::Ready(Action okAction, const std::string& okName,
                                const std::string& cancelName, Action cancelAction) {
  okText->SetText(LabelOr(okName, SystemText::TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON00));
  // Tested apart from the button, as the two optional fields can be unset independently.
  if (cancelText) {
    cancelText->SetText(LabelOr(cancelName, SystemText::TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01));
  }
  okButtonDelegate = std::move(okAction);
  cancelButtonDelegate = std::move(cancelAction);
}

void ConfirmDialogHelper::Describe(Schema<ConfirmDialogHelper>& schema) {
  schema.VARNEX_FIELD(okButton).Required();
  schema.VARNEX_FIELD(okText).Required();
  schema.VARNEX_FIELD(cancelButton);
  schema.VARNEX_FIELD(cancelText);
}
VARNEX_COMPONENT(ConfirmDialogHelper);

void WaitingDialogHelper::OnCreate() {
  abortButton->Clicked().Subscribe(this, [this] { Abort(); });
}

void WaitingDialogHelper::Ready(Action abortAction, const std::string& abortName) {
  abortText->SetText(LabelOr(abortName, TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL"), SystemText::Cancel));
  abortButtonDelegate = std::move(abortAction);
}

void WaitingDialogHelper::Abort() {
  // Calls Hide directly instead of going through Answer, so no closing tween plays.
  Object().RequireComponent<DialogTween>().Hide();
  // The action is taken out before it runs, so it runs at most once for each Ready, and a new
  // action that it sets through Ready is not wiped afterwards.
  if (const Action action = std::exchange(abortButtonDelegate, {})) action();
}

void WaitingDialogHelper::Describe(Schema<WaitingDialogHelper>& schema) {
  schema.VARNEX_FIELD(abortButton).Required();
  schema.VARNEX_FIELD(abortText).Required();
}
VARNEX_COMPONENT(WaitingDialogHelper);

}  // namespace varnex::Main::Common
