#pragma once

#include <array>

#include "engine/reactive/observable.h"
#include "net/server/result_exception.h"
#include "protocol/fwd.h"
#include "protocol/packet/rpc.h"
#include "protocol/serializer.h"

namespace varnex::Network::WebSocket {

// The client of the game server. It connects when it has something to send, and has one request
// in flight at a time. docs/servers.md says what becomes of each result code.
//
//   ObservableSocket::Request(message::ReqUser{.userId = 7})
//       .Subscribe(this, [this](const Ptr<message::ResUser>& answer) { ... }, [this] { ... });
class ObservableSocket {
 public:
  template <class Message>
  using Answer = Observable<Ptr<packet::Rpc::ResponseOf<Message>>>;

  // Queues the request now, subscribed or not. It ends with the response, with a ResultException
  // for a game-rule code, with a plain error when the player gives up, or never if it is dropped.
  template <wire::RequestOf<packet::Rpc> Message>
  static Answer<Message> Request(const Ptr<Message>& request) {
    return Request(packet::Rpc::kIdOf<Message>, request).Select([](const Ptr<packet::Rpc>& rpc) {
      return rpc->Get<packet::Rpc::ResponseOf<Message>>();
    });
  }
  template <wire::RequestOf<packet::Rpc> Message>
  static Answer<Message> Request(Message request) {
    return Request(MakePtr<Message>(std::move(request)));
  }

  // The two answers to the error dialog.
  static void Retry();
  static void CancelRetry();
  // Drops every request; the callers hear nothing more.
  static void ClearRequest();
  static void RemoveCurrentRequest();

  // These give the current value first. Connecting is true while a request is to be finished.
  static Observable<bool> Connecting();
  static bool IsConnecting();
  static Observable<bool> OnConnect();
  static Observable<int> RcvHeartbeat();
  // Every frame that the server sends unasked. Screens use an ObservableSocketTrigger.
  static Observable<Ptr<packet::GamePacket>> Push();

  // Beside the queue. False, and nothing is sent, while there is no connection.
  static bool SendHeartbeat(int seqNo);

  static void Init();
  static void Close();
  static void Destroy();
  static std::string GetUrl();
  // The server that answered last.
  static std::string HostName();

  // Closing acts as the dialog's Close button, and does nothing if it has none.
  static bool IsOpenedModalDialog();
  static void CloseModalDialog();

  // Frames and bytes sent, then frames and bytes received.
  static std::array<int64_t, 4> PacketInfo();
  // The time stamps of the last frames, newest first.
  static std::string CopyClipBoard();
  static const std::vector<std::string>& LogMessage();
  static void ClearLogMessage();

  template <wire::Record T>
  static Bytes Serialize(const T& record) {
    return VnxSerializer::Write(record);
  }
  template <wire::Record T>
  static Ptr<T> Deserialize(std::span<const uint8_t> bytes) {
    return VnxSerializer::Read<T>(bytes);
  }

 private:
  static Observable<Ptr<packet::Rpc>> Request(int commandId, std::shared_ptr<void> request);
};

}  // namespace varnex::Network::WebSocket
