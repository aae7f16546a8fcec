#pragma once

#include <map>
#include <typeindex>

#include "engine/reactive/observable.h"
#include "engine/reactive/subject_core.h"

namespace varnex {

// Delivers a message to the receivers of its class before Publish returns.
//
//   MessageBroker::Default().Receive<RoomClosed>().Subscribe(this, [this] { Close(); });
class MessageBroker {
 public:
  MessageBroker();
  ~MessageBroker();

  static MessageBroker& Default();

  template <class T>
  void Publish(const T& message) {
    Channel(typeid(T), rx::CopyOf<T>).Next(&message);
  }

  template <class T>
  Observable<T> Receive() {
    return Observable<T>(Channel(typeid(T), rx::CopyOf<T>).AsStream());
  }

 private:
  rx::SubjectCore& Channel(std::type_index type, rx::Copier copier);

  std::map<std::type_index, std::shared_ptr<rx::SubjectCore>> m_channels;
};

}  // namespace varnex
