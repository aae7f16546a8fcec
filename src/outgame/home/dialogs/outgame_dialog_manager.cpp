/*
 * Shows modal messages from four templates and remembers the last one shown in currentDialog. The
 * showing functions go through Show, then pass labels and actions to the helper component on the
 * dialog. The closing functions look for that same helper to learn which kind is up. The error
 * form is also lent to the user data code through a global hook.
 */
#include "outgame/home/dialogs/outgame_dialog_manager.h"

#include "core/async/routine_helpers.h"
#include "data/observable_master_data.h"
#include "data/user_data_hooks.h"
#include "engine/io/input.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/reactive/subject.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dialog.h"
#include "masterdata/text/text_table.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/dialog_helpers.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::UserDataHooks;
using Main::Common::ConfirmDialogHelper;
using Main::Common::InformationDialogHelper;
using Main::Common::WaitingDialogHelper;

// The name of a result code is the key of its text.
std::optional<std::string> ResultNameOf(const StreamError& error) {
  if (const auto* game = error.As<Network::WebSocket::ResultException>()) return game->what();
  if (const auto* lobby = error.As<Network::WebSocket::LobbyResultException>())
    return lobby->what();
  return std::nullopt;
}

}  // namespace

void OutgameDialogManager::OnCreate() {
  // An instance that fails the check neither registers templates nor takes over the hook.
  if (!CheckInstance()) return;
  for (UiDialog* original : {InfomationDialog, ConfirmDialog, WaitingDialog, ConfirmDialog2}) {
    // The object's name is the key that Show looks up again, so the four originals need distinct
    // names that do not change afterwards.
    UiDialog::AddTemplate(original->Object().Name(), *original);
  }
  Global<UserDataHooks>().showError = [this](const StreamError& error, Action closed) {
    ShowInfomationDialog(error, std::move(closed));
  };
}

void OutgameDialogManager::OnDestroy() {
  // An instance that does not hold the slot must leave the hook alone, since it belongs to the one
  // that does.
  if (Slot().instance == this) Global<UserDataHooks>().showError = {};
  Singleton::OnDestroy();
}

template <class Helper>
Helper& OutgameDialogManager::Show(UiDialog& original, Text title, Text message) {
  // A dialog that was already up is not hidden, only no longer tracked. The template has to carry
  // the Helper that is asked for.
  currentDialog = UiDialog::FromTemplate(original.Object().Name());
  currentDialog->Show({.title = title, .message = message, .canvas = dialogViewCanvas});
  return currentDialog->Object().RequireComponent<Helper>();
}

template <class Helper>
Helper* OutgameDialogManager::ShownDialogWith() const {
  return IsOpenedModalDialog() ? currentDialog->GetComponent<Helper>() : nullptr;
}

void OutgameDialogManager::ShowInfomationDialog(Text title, Text message, Action okAction,
                                                Text okName) {
  Show<InformationDialogHelper>(*InfomationDialog, title, message)
      .Ready(std::move(okAction), okName);
}

void OutgameDialogManager::ShowInfomationDialog(const StreamError& e, Action onTapCallback) {
  const std::optional<std::string> name = ResultNameOf(e);
  if (!name) {
    // The frame's delay lets the caller finish before its callback runs, much as it would with a
    // dialog that waits for a press.
    if (onTapCallback) BehaviourExtension::CallAfterOneFrame(this, std::move(onTapCallback));
    return;
  }
  // The load can end after this function has returned, so the name and the callback are captured
  // by value.
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK).Subscribe(this, [=, this] {
    ShowInfomationDialog(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
                         AcMasterDataText::GetText(TEXT_ID_NETWORK(*name)), onTapCallback);
  });
}

Observable<> OutgameDialogManager::ShowInfomationDialogAsObservable(Text title, Text message,
                                                                    Action okAction, Text okName) {
  // A plain subject keeps no value: a press before anyone subscribes is lost to the observable,
  // though okAction still runs.
  const Subject<> pressed;
  const auto onOk = [pressed, okAction = std::move(okAction)] {
    if (okAction) okAction();
    pressed.OnNext();
  };
  ShowInfomationDialog(title, message, onOk, okName);
  return pressed.AsObservable();
}

void OutgameDialogManager::ShowConfirmDialog(Text title, Text message, Action okAction, Text okName,
                                             Text cancelName) {
  ShowConfirmCancelDialog(title, message, std::move(okAction), okName, cancelName);
}

void OutgameDialogManager::ShowConfirmCancelDialog(Text title, Text message, Action okAction,
                                                   Text okName, Text cancelName,
                                                   Action cancelAction) {
  Show<ConfirmDialogHelper>(*ConfirmDialog, title, message)
      .Ready(std::move(okAction), okName, cancelName, std::move(cancelAction));
}

Observable<bool> OutgameDialogManager::ShowConfirmCancelDialogAsObservable(
    Text title, Text message, Text okName, Text cancelName, bool handleBackButtonOnBlocking) {
  // Text is a reference, but capturing it by copy stores the string itself, so a later
  // subscription still has its texts.
  return Observe::Defer([=, self = Ref(this)] {
    // Has to come before the back key branch, because it sets the currentDialog captured there.
    const Observable<bool> answer = self->AwaitAnswer(title, message, okName, cancelName);
    if (!handleBackButtonOnBlocking) return answer;
    const Observable<bool> back =
        Observe::EveryUpdate().Where([] { return Input::WasKeyPressed(Key::Escape); }).Select([] {
          return false;
        });
    // Hiding on the back key also triggers the dismissal inside AwaitAnswer; Take(1) keeps that
    // from giving a second false. The dialog is captured because currentDialog may point to
    // another one by then.
    return answer.Merge(back.Do([dialog = self->currentDialog] { dialog->Hide(); })).Take(1);
  });
}

Observable<bool> OutgameDialogManager::AwaitAnswer(Text title, Text message, Text okName,
                                                   Text cancelName) {
  const ResultSubject<bool> answer;
  ShowConfirmCancelDialog(
      title, message, [answer] { answer.Finish(true); }, okName, cancelName,
      [answer] { answer.Finish(false); });
  // Covers the ways out that run no cancel action, such as CloseModalDialog.
  const auto dismissed = Observe::Deactivated(currentDialog->Object()).Select([] { return false; });
  // Answer starts the hiding before it runs the button's action. The delay of one frame lets a
  // true from OK arrive ahead of the false from the dismissal. If the manager is destroyed first,
  // the result ends without a value.
  return answer.Merge(dismissed.DelayFrame(1)).TakeUntil(Observe::Destroyed(this)).Take(1);
}

void OutgameDialogManager::ShowConfirmDialog2(Text title, Text message, Action okAction,
                                              Text okName) {
  Show<ConfirmDialogHelper>(*ConfirmDialog2, title, message)
      .Ready(std::move(okAction), okName, {}, {});
}

void OutgameDialogManager::ShowWaitingDialog(Text title, Text message, Action abortAction,
                                             Text abortName) {
  Show<WaitingDialogHelper>(*WaitingDialog, title, message)
      .Ready(std::move(abortAction), abortName);
}

void OutgameDialogManager::HideWaitingDialog() {
  // currentDialog is cleared before Hide, so code that reacts to the hiding no longer finds this
  // dialog as the open one.
  if (ShownDialogWith<WaitingDialogHelper>()) std::exchange(currentDialog, nullptr)->Hide();
}

void OutgameDialogManager::CloseWaitingModalDialog() {
  if (auto* waiting = ShownDialogWith<WaitingDialogHelper>()) {
    // Cleared before Abort, because the abort action may show a new dialog, and clearing
    // afterwards would lose track of that one.
    currentDialog = nullptr;
    waiting->Abort();
  }
}

void OutgameDialogManager::CloseModalDialog() {
  if (ShownDialogWith<WaitingDialogHelper>()) return CloseWaitingModalDialog();
  const auto* question = ShownDialogWith<ConfirmDialogHelper>();
  // A question without a cancel button can be left only through OK, so the request to close is
  // ignored.
  if (question && !question->CanCancel()) return;
  if (IsOpenedModalDialog()) std::exchange(currentDialog, nullptr)->Hide();
}

bool OutgameDialogManager::IsOpenedModalDialog() const {
  // A dialog closed by its own button stays in currentDialog, so the reference alone does not
  // prove that one is up.
  return currentDialog && currentDialog->Object().IsActive();
}

void OutgameDialogManager::Describe(Schema<OutgameDialogManager>& schema) {
  schema.VARNEX_FIELD(dialogViewCanvas).Required();
  schema.VARNEX_FIELD(InfomationDialog).Required();
  schema.VARNEX_FIELD(ConfirmDialog).Required();
  schema.VARNEX_FIELD(WaitingDialog).Required();
  schema.VARNEX_FIELD(ConfirmDialog2).Required();
}
VARNEX_COMPONENT(OutgameDialogManager);

void ShowErrorDialog(const StreamError& error) {
  if (OutgameDialogManager::IsValid())
    OutgameDialogManager::Instance()->ShowInfomationDialog(error);
}

Observable<bool> ShowErrorDialogAndRefuse(const StreamError& error) {
  ShowErrorDialog(error);
  return Observe::Return(false);
}

}  // namespace varnex
