#include "net/server/ui/signal_status.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"

namespace varnex::Network::WebSocket {

void SignalStatus::OnStart() {
  Observe::Interval(static_cast<float>(intervalSecForInactive), Scheduler::Unscaled())
      .Subscribe(this, [] { ObservableSocket::SendHeartbeat(0); });
  Object().SetActive(false);
}

void SignalStatus::Hide() {
  if (IsValid()) Instance()->Object().SetActive(false);
}

void SignalStatus::SetSignalLevel(SignalLevel level) {
  const SignalItem& item = items.at(static_cast<size_t>(level));
  txtSignalLevel->SetText(item.text);
  imgSgnalLevel->SetColor(item.color);
}

void SignalStatus::SignalItem::Describe(Schema<SignalItem>& schema) {
  schema.VARNEX_FIELD(text);
  schema.VARNEX_FIELD(color);
}

void SignalStatus::Describe(Schema<SignalStatus>& schema) {
  schema.VARNEX_FIELD(intervalSecForInactive);
  schema.VARNEX_FIELD(txtSignalLevel);
  schema.VARNEX_FIELD(imgSgnalLevel);
  schema.VARNEX_FIELD(items);
  schema.VARNEX_OPERATION(SetSignalLevel);
}
VARNEX_COMPONENT(SignalStatus);

}  // namespace varnex::Network::WebSocket
