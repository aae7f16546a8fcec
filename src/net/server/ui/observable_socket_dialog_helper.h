#pragma once

#include "engine/scene/component.h"
#include "net/server/server_hooks.h"

namespace varnex {
class Tween;
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Network::WebSocket {

// The texts and buttons of the network error dialog, which sits on the same object.
class ObservableSocketDialogHelper final : public Component {
 public:
  static void Describe(Schema<ObservableSocketDialogHelper>& schema);

  void Open(const ConnectionFailure& failure);
  void CloseIfAllowed();

  void OnCreate() override;

 private:
  // These two give the title.
  std::string Ready(const ConnectionFailure& failure);
  std::string ReadyWithSystemTexts(const ConnectionFailure& failure);
  void Offer(ButtonMode buttons);
  void Lock(const char* sound);
  Routine RetrySoon();
  Routine Cancel();
  Routine FadeOut();

  Ref<UiButton> retryButton;
  Ref<UiButton> cancelButton;
  Ref<UiText> retryText;
  Ref<UiText> cancelText;
  Ref<UiText> errorCodeText;
  Ref<UiText> errorMsgText;
  Ref<Tween> fade;
  SOCKET_TYPE socketType = SOCKET_TYPE::GAME;
};

}  // namespace varnex::Network::WebSocket
