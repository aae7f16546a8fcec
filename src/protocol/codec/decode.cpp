#include <utility>

#include "engine/base/strings.h"
#include "protocol/codec/byte_reader.h"
#include "protocol/codec/checks.h"
#include "protocol/command_table.h"

namespace varnex::wire {
namespace {

// No key is 0, so this ends a record only with its data.
constexpr uint32_t kNoEndKey = 0;

void ReadRecord(ByteReader& in, const RecordType& type, void* record, uint32_t endKey, int depth);

void RequireWireType(const Field& field, WireType found) {
  if (found != WireTypeOf(field.key)) {
    FailField(field, "wrong wire type");
  }
}

template <class T>
int64_t ReadFixedInteger(ByteReader& in, const Field& field, WireType wireType) {
  if (wireType == WireType::Fixed32) {
    return in.Fixed<std::conditional_t<std::is_same_v<T, uint32_t>, uint32_t, int32_t>>();
  }
  if (wireType != WireType::Fixed64) {
    FailField(field, "wrong wire type");
  }
  const auto value = in.Fixed<int64_t>();
  if (static_cast<T>(value) != value) {
    FailField(field, "the value is too large");
  }
  return value;
}

template <class T>
[[gnu::always_inline]] inline void ReadValue(ByteReader& in, const Field& field, WireType wireType,
                                             T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    RequireWireType(field, wireType);
    value = in.Fixed<T>();
  } else {
    const int64_t number = wireType == WireType::Varint ? static_cast<int64_t>(in.Varint())
                                                        : ReadFixedInteger<T>(in, field, wireType);
    if (std::is_same_v<T, bool> && number != 0 && number != 1) {
      FailField(field, "a bool is neither 0 nor 1");
    }
    value = static_cast<T>(number);
  }
}

void ReadValue(ByteReader& in, const Field& field, WireType wireType, std::string& text) {
  RequireWireType(field, wireType);
  const auto bytes = in.Delimited();
  text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!IsValidUtf8(text)) {
    text = ToUtf8(ToUtf32(text));
  }
}

int32_t ReadEnum(ByteReader& in, const Field& field, WireType wireType) {
  int32_t value = 0;
  ReadValue(in, field, wireType, value);
  return RequireMember(field, value);
}

// Bytes that arrive twice are joined.
void ReadBytes(ByteReader& in, const Field& field, WireType wireType, std::optional<Bytes>& held) {
  RequireWireType(field, wireType);
  const auto arrived = in.Delimited();
  Bytes& bytes = held ? *held : held.emplace();
  bytes.insert(bytes.end(), arrived.begin(), arrived.end());
}

void ReadSubRecord(ByteReader& in, const Field& field, WireType wireType, void* record, int depth) {
  RequireDepth(field, depth + 1);
  const RecordType& type = *field.access->record;
  if (wireType == WireType::StartGroup) {
    ReadRecord(in, type, record, MakeKey(field.Number(), WireType::EndGroup), depth + 1);
    return;
  }
  RequireWireType(field, wireType);
  ByteReader body(in.Delimited());
  ReadRecord(body, type, record, kNoEndKey, depth + 1);
}

void ReadElement(ByteReader& in, const Field& field, WireType wireType, void* list) {
  if (field.kind == Kind::Enum) {
    const int32_t value = ReadEnum(in, field, wireType);
    StoreEnum(field.access->emplace(list), value);
    return;
  }
  VisitPlainKind(field.kind, [&]<class T>() {
    T value{};
    ReadValue(in, field, wireType, value);
    auto& values = As<std::vector<T>>(list);
    values.reserve(kFirstListCapacity);
    values.push_back(std::move(value));
  });
}

void ReadIntoList(ByteReader& in, const Field& field, WireType wireType, void* list) {
  if (wireType != WireType::Delimited || field.kind == Kind::Text) {
    ReadElement(in, field, wireType, list);
    return;
  }
  for (ByteReader packed(in.Delimited()); !packed.AtEnd();) {
    ReadElement(packed, field, WireTypeOf(field.key), list);
  }
}

[[gnu::always_inline]] inline void ReadField(ByteReader& in, const Field& field, WireType wireType,
                                             void* member, int depth) {
  if (field.kind == Kind::Record) {
    ReadSubRecord(in, field, wireType, field.access->emplace(member), depth);
  } else if (field.repeated) {
    ReadIntoList(in, field, wireType, member);
  } else if (field.kind == Kind::Enum) {
    StoreEnum(member, ReadEnum(in, field, wireType));
  } else if (field.kind == Kind::Bytes) {
    ReadBytes(in, field, wireType, As<std::optional<Bytes>>(member));
  } else {
    VisitPlainKind(field.kind, [&]<class T>() { ReadValue(in, field, wireType, As<T>(member)); });
  }
}

void ReadRow(ByteReader& in, const Field& row, WireType wireType, CommandRows& rows, int depth) {
  const auto id = static_cast<int32_t>(row.Number());
  std::shared_ptr<void> message = rows.Find(id);
  if (!message) {
    message = row.access->record->create();
    rows.Store(id, message);
  }
  ReadSubRecord(in, row, wireType, message.get(), depth);
}

// Fields nearly always arrive in ascending order, so the search starts at the last one found.
const Field* FindFrom(const RecordType& type, const Field* previous, uint32_t number) {
  if (previous != nullptr) {
    for (const Field* end = std::to_address(type.fields.end()); previous != end; ++previous) {
      if (previous->Number() == number) {
        return previous;
      }
    }
  }
  return type.Find(number);
}

void ReadRecord(ByteReader& in, const RecordType& type, void* record, uint32_t endKey, int depth) {
  const Field* previous = type.fields.data();
  while (!in.AtEnd()) {
    const uint8_t* start = in.Position();
    const uint32_t key = in.Key();
    if (key == endKey) {
      return;
    }
    const Field* field = FindFrom(type, type.isCommandTable ? nullptr : previous, NumberOf(key));
    if (field == nullptr) {
      in.Skip(key, depth);
      Bytes& unknown = type.UnknownFields(record);
      unknown.insert(unknown.end(), start, in.Position());
    } else if (type.isCommandTable) {
      ReadRow(in, *field, WireTypeOf(key), As<CommandRows>(record), depth);
    } else {
      ReadField(in, *field, WireTypeOf(key), field->In(record), depth);
      previous = field;
    }
  }
  if (endKey != kNoEndKey) {
    ByteReader::Fail("the data ends inside a group");
  }
}

}  // namespace

void Decode(const RecordType& type, void* record, std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  ReadRecord(in, type, record, kNoEndKey, 0);
}

}  // namespace varnex::wire
