#include "protocol/datagram_body.h"

#include <cmath>
#include <stdexcept>

#include "protocol/codec/record_type.h"

namespace varnex::wire {
namespace {

bool AreRecordsFinite(const Field& field, const void* member) {
  const size_t count = field.repeated ? field.access->size(member) : 1;
  for (size_t index = 0; index < count; ++index) {
    const void* record = field.access->at(member, index);
    if (record != nullptr && !IsFinite(*field.access->record, record)) return false;
  }
  return true;
}

template <class Real>
bool AreRealsFinite(const Field& field, const void* member) {
  const auto isFinite = [](Real value) { return std::isfinite(value); };
  return field.repeated ? std::ranges::all_of(As<std::vector<Real>>(member), isFinite)
                        : isFinite(As<Real>(member));
}

}  // namespace

BodySlot FindSlot(const RecordType& bodyType, void* body, const RecordType& messageType) {
  for (const Field& field : bodyType.fields) {
    if (field.kind == Kind::Record && field.access->record == &messageType) {
      return {static_cast<int32_t>(field.Number()), field.In(body)};
    }
  }
  throw std::logic_error(std::string(bodyType.name) + " cannot carry " + messageType.name);
}

int32_t SoleMessageId(const RecordType& bodyType, const void* body) {
  int32_t id = 0;
  for (const Field& field : bodyType.fields) {
    if (field.kind != Kind::Record || field.access->at(field.In(body), 0) == nullptr) continue;
    if (id != 0) return 0;
    id = static_cast<int32_t>(field.Number());
  }
  return id;
}

bool IsFinite(const RecordType& type, const void* record) {
  return std::ranges::all_of(type.fields, [record](const Field& field) {
    switch (field.kind) {
      case Kind::Record: return AreRecordsFinite(field, field.In(record));
      case Kind::Float: return AreRealsFinite<float>(field, field.In(record));
      case Kind::Double: return AreRealsFinite<double>(field, field.In(record));
      default: return true;
    }
  });
}

void DropUnknownFields(const RecordType& type, void* record) {
  Bytes().swap(type.UnknownFields(record));
  for (const Field& field : type.fields) {
    if (field.kind != Kind::Record) continue;
    void* member = field.In(record);
    const size_t count = field.repeated ? field.access->size(member) : 1;
    for (size_t index = 0; index < count; ++index) {
      // The codec's access reads records as constant; these belong to the caller.
      if (const void* inner = field.access->at(member, index)) {
        DropUnknownFields(*field.access->record, const_cast<void*>(inner));
      }
    }
  }
}

}  // namespace varnex::wire
