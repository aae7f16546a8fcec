/*
 * Turns the password pad and the server's check into one observable answer. A room that needs no
 * password, or that the player has already joined, is answered at once without showing the pad.
 */
#include "outgame/windows/compe_password.h"

#include "engine/reactive/observe.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/input_password.h"
#include "protocol/message/competition.h"

namespace varnex::Main::Windows {

Observable<bool> EnterCompePassword(int roomId, bool isNeedPassword, bool isJoined) {
  if (!isNeedPassword || isJoined) return Observe::Return(true);
  return Observe::Create<bool>([roomId](const Observer<bool>& observer) {
    const auto onSubmit = [roomId, observer](const std::string& password) {
      // An empty password counts as giving up: the answer is false and the server is not asked.
      if (password.empty()) {
        observer.OnNext(false);
        observer.OnCompleted();
        return;
      }
      // The request belongs to the process and not to the pad, so its answer does not depend on
      // the pad staying open. A refusal is passed on as an error, which lets the caller tell it
      // from a false for giving up.
      Network::WebSocket::ObservableSocket::Request(
          message::ReqCheckCompetitionPassword{.roomId = roomId, .password = password})
          .Subscribe(
              ProcessOwner(),
              [observer](const auto&) {
                observer.OnNext(true);
                observer.OnCompleted();
              },
              [observer](const StreamError& error) { observer.OnError(error); });
    };
    const auto onClosed = [observer] {
      observer.OnNext(false);
      observer.OnCompleted();
    };
    WindowsManager::Instance()->Show<InputPassword>(
        InputPassword::Info{
            .Password = "",
            .Notice = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_INPUT_PASSWORD_NOTICE"))},
        onSubmit, onClosed);
  });
}

}  // namespace varnex::Main::Windows
