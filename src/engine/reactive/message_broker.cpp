/*
 * Keeps one subject for each message type, which publishers and receivers share.
 */
#include "engine/reactive/message_broker.h"

#include "engine/base/global.h"

namespace varnex {

MessageBroker::MessageBroker() = default;
MessageBroker::~MessageBroker() = default;

MessageBroker& MessageBroker::Default() { return Global<MessageBroker>(); }

rx::SubjectCore& MessageBroker::Channel(std::type_index type, rx::Copier copier) {
  // A new type gets an empty pointer here, so either Publish or Receive may come first.
  std::shared_ptr<rx::SubjectCore>& channel = m_channels[type];
  if (!channel) channel = rx::SubjectCore::Make(copier, rx::SubjectCore::Replay::Nothing);
  return *channel;
}

}  // namespace varnex
