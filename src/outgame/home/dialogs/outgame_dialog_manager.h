#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/reactive/observable.h"

namespace varnex {

class UiCanvas;
class UiDialog;

// Short modal messages. Each is shown at once, above whatever is open, and only the last can be
// reached by the closing functions. An empty label stands for the default one.
class OutgameDialogManager final : public Singleton<OutgameDialogManager> {
 public:
  using Action = std::function<void()>;
  using Text = const std::string&;

  static void Describe(Schema<OutgameDialogManager>& schema);

  void ShowInfomationDialog(Text title, Text message, Action okAction = {}, Text okName = {});
  // Explains a server's result code. Any other error shows nothing and calls back a frame later.
  void ShowInfomationDialog(const StreamError& e, Action onTapCallback = {});
  // Shows it now. Emits when OK is pressed, and never ends.
  Observable<> ShowInfomationDialogAsObservable(Text title, Text message, Action okAction = {},
                                                Text okName = {});

  void ShowConfirmDialog(Text title, Text message, Action okAction, Text okName = {},
                         Text cancelName = {});
  void ShowConfirmCancelDialog(Text title, Text message, Action okAction, Text okName = {},
                               Text cancelName = {}, Action cancelAction = {});
  // Shows one at each subscription. Gives true for OK, and false however else it closes. The flag
  // makes it watch the back key itself, for times when the screens ignore that key.
  Observable<bool> ShowConfirmCancelDialogAsObservable(Text title, Text message, Text okName = {},
                                                       Text cancelName = {},
                                                       bool handleBackButtonOnBlocking = false);
  // One button, and no other way out.
  void ShowConfirmDialog2(Text title, Text message, Action okAction, Text okName = {});

  void ShowWaitingDialog(Text title, Text message, Action abortAction, Text abortName = {});
  // Without and with the abort action. Both leave any other kind of dialog alone.
  void HideWaitingDialog();
  void CloseWaitingModalDialog();

  // Runs no action but a waiting dialog's.
  void CloseModalDialog();
  bool IsOpenedModalDialog() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  template <class Helper>
  Helper& Show(UiDialog& original, Text title, Text message);
  template <class Helper>
  Helper* ShownDialogWith() const;
  Observable<bool> AwaitAnswer(Text title, Text message, Text okName, Text cancelName);

  Ref<UiCanvas> dialogViewCanvas;
  Ref<UiDialog> InfomationDialog;
  Ref<UiDialog> ConfirmDialog;
  Ref<UiDialog> WaitingDialog;
  Ref<UiDialog> ConfirmDialog2;
  Ref<UiDialog> currentDialog;
};

// The error handler of a request whose failure the player only reads about: explains it where the
// home's dialogs are up, and shows nothing elsewhere.
void ShowErrorDialog(const StreamError& error);
// The same for a request that answers whether it went through: it did not.
Observable<bool> ShowErrorDialogAndRefuse(const StreamError& error);

}  // namespace varnex
