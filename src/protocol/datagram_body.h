#pragma once

#include "protocol/record.h"

// Helpers for the bodies of both datagram channels (datagram::Data, lobbydatagram::LbyData): a
// `protocolId` and one field per message type, of which one is set.
namespace varnex {

namespace wire {

struct BodySlot {
  int32_t protocolId;
  void* member;
};

// Throws when the body has no field of that type.
BodySlot FindSlot(const RecordType& bodyType, void* body, const RecordType& messageType);
int32_t SoleMessageId(const RecordType& bodyType, const void* body);
bool IsFinite(const RecordType& type, const void* record);
void DropUnknownFields(const RecordType& type, void* record);

}  // namespace wire

template <wire::Record Body, wire::Record Message>
Ptr<Body> MakeBody(Message message) {
  Ptr<Body> body = MakePtr<Body>();
  const wire::BodySlot slot = wire::FindSlot(Body::kWireType, body.get(), Message::kWireType);
  *static_cast<Ptr<Message>*>(slot.member) = MakePtr<Message>(std::move(message));
  body->protocolId = slot.protocolId;
  return body;
}

// The protocol id of the message that is really there; 0 when there is none, or several.
template <wire::Record Body>
int32_t SoleMessageId(const Body& body) {
  return wire::SoleMessageId(Body::kWireType, &body);
}

// False when a float anywhere inside is infinite or not a number.
template <wire::Record T>
bool IsFinite(const T& record) {
  return wire::IsFinite(T::kWireType, &record);
}

// Forgets the fields of no known number that the reader kept, anywhere inside, so that a copy
// that is kept holds only what this build reads. Sub-records shared with others lose them too.
template <wire::Record T>
void DropUnknownFields(T& record) {
  wire::DropUnknownFields(T::kWireType, &record);
}

}  // namespace varnex
