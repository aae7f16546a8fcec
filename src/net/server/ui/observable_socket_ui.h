#pragma once

#include "core/singleton.h"
#include "net/server/server_hooks.h"

namespace varnex {
class UiDialog;
template <class T>
class Observable;
}  // namespace varnex

namespace varnex::Network::WebSocket {

// The loading overlay and the error dialog of both socket clients.
class ObservableSocketUI final : public Singleton<ObservableSocketUI> {
 public:
  static void Describe(Schema<ObservableSocketUI>& schema);

  // Shows or hides the overlay, for screens that cover their own loading. Safe without an instance.
  static void Loading(bool isShown);

  void ShowErrorDialog(const ConnectionFailure& failure);
  bool IsOpenedModalDialog() const;
  // Acts as the dialog's Close button, and does nothing if it has none.
  void CloseModalDialog();

  void OnCreate() override;
  void OnStart() override;

 private:
  enum LoadingFlag { OBSERVABLESOCKET = 1, OBSERVABLELOBBYSOCKET = 2 };

  void ShowOverlayWhile(const Observable<bool>& connecting, LoadingFlag flag);

  Ref<SceneObject> loading;
  Ref<UiDialog> dialog;
  Ref<UiDialog> currentDialog;
  int loadingFlag = 0;
};

}  // namespace varnex::Network::WebSocket
