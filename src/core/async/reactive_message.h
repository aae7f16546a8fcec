#pragma once

#include <tuple>

#include "engine/reactive/message_broker.h"

namespace varnex {

// Base of a message for the broker, which names its parameters through accessors:
//
//   struct ChatRestricted : ReactiveMessage<ChatRestricted, bool> {
//     bool IsRestrict() const { return Param<0>(); }
//   };
//   MessageBroker::Default().Publish(ChatRestricted::Get(true));
//
// A message is a plain value, so publishing allocates nothing and a nested publish disturbs none.
template <class T, class... Params>
class ReactiveMessage {
 public:
  static T Get(Params... params) {
    T message;
    message.ReactiveMessage::m_params = {std::move(params)...};
    return message;
  }

 protected:
  template <size_t Index>
  const auto& Param() const {
    return std::get<Index>(m_params);
  }

 private:
  std::tuple<Params...> m_params;
};

}  // namespace varnex
