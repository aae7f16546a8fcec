/*
 * Reads protobuf bytes into a record, merging them with what it already holds. ReadRecord walks
 * the data key by key beside the field table: common numbers are read on the spot, other declared
 * fields go to ReadField, and the rest to ReadOther, which searches the table or keeps the bytes
 * as unknown. Sub-records lead back to ReadRecord one level deeper. A failure throws and leaves
 * the record partly filled.
 */
#include <utility>

#include "engine/base/strings.h"
#include "protocol/codec/byte_reader.h"
#include "protocol/codec/checks.h"
#include "protocol/command_table.h"

namespace varnex::wire {
namespace {

// No key is 0, so this ends a record only with its data.
constexpr uint32_t kNoEndKey = 0;

// An `endKey` other than kNoEndKey marks a group, which has no length and must close with that
// key.
void ReadRecord(ByteReader& in, const RecordType& type, void* record, uint32_t endKey, int depth);

void RequireWireType(const Field& field, WireType found) {
  if (found != WireTypeOf(field.key)) {
    FailField(field, "wrong wire type");
  }
}

// Accepts an integer field that was sent with a fixed width instead of as a varint.
template <class T>
int64_t ReadFixedInteger(ByteReader& in, const Field& field, WireType wireType) {
  if (wireType == WireType::Fixed32) {
    // Signedness matters when widening to 64 bits: four bytes of 0xFF are 4294967295 for uint32_t,
    // but -1 for the other types.
    return in.Fixed<std::conditional_t<std::is_same_v<T, uint32_t>, uint32_t, int32_t>>();
  }
  if (wireType != WireType::Fixed64) {
    FailField(field, "wrong wire type");
  }
  const auto value = in.Fixed<int64_t>();
  // A value that does not survive the cast is refused: 4294967296 as int32_t would become 0.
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
    // Checked before the cast, which would turn any other number into true.
    if (std::is_same_v<T, bool> && number != 0 && number != 1) {
      FailField(field, "a bool is neither 0 nor 1");
    }
    // A varint is cut to the width of T. Protobuf sends a negative int32 extended to 64 bits, and
    // the low 32 bits give it back: -1 arrives as ten bytes and ends as -1.
    value = static_cast<T>(number);
  }
}

void ReadValue(ByteReader& in, const Field& field, WireType wireType, std::string& text) {
  RequireWireType(field, wireType);
  const auto bytes = in.Delimited();
  // Text that arrives twice is replaced, unlike bytes.
  text.clear();
  text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!IsValidUtf8(text)) {
    // Invalid UTF-8 is rewritten by way of UTF-32 rather than refused.
    text = ToUtf8(ToUtf32(text));
  }
}

// Goes through a plain int32_t, so that membership is checked before anything is stored as the
// enum.
int32_t ReadEnum(ByteReader& in, const Field& field, WireType wireType) {
  int32_t value = 0;
  ReadValue(in, field, wireType, value);
  return RequireMember(field, value);
}

// Bytes that arrive twice are joined.
void ReadBytes(ByteReader& in, const Field& field, WireType wireType, std::optional<Bytes>& held) {
  RequireWireType(field, wireType);
  const auto arrived = in.Delimited();
  // Even an empty value creates the field, which marks it as present.
  Bytes& bytes = held ? *held : held.emplace();
  bytes.insert(bytes.end(), arrived.begin(), arrived.end());
}

[[gnu::always_inline]] inline void ReadSubRecord(ByteReader& in, const Field& field,
                                                 WireType wireType, void* record, int depth) {
  // Checked before descending, so that hostile nesting cannot exhaust the stack.
  RequireDepth(field, depth + 1);
  const RecordType& type = *field.access->record;
  if (wireType == WireType::StartGroup) {
    // A group's length is unknown, so its content is read from the same reader until its end key.
    ReadRecord(in, type, record, MakeKey(field.Number(), WireType::EndGroup), depth + 1);
    return;
  }
  RequireWireType(field, wireType);
  // A reader of its own confines the sub-record to its declared length, while `in` already stands
  // behind it.
  ByteReader body(in.Delimited());
  ReadRecord(body, type, record, kNoEndKey, depth + 1);
}

void ReadElement(ByteReader& in, const Field& field, WireType wireType, void* list) {
  if (field.kind == Kind::Enum) {
    // Read before the list grows, so that a refused value leaves no element behind.
    const int32_t value = ReadEnum(in, field, wireType);
    StoreEnum(field.access->emplace(list), value);
    return;
  }
  VisitPlainKind(field.kind, [&]<class T>() {
    T value{};
    ReadValue(in, field, wireType, value);
    auto& values = As<std::vector<T>>(list);
    // Has an effect just while the capacity is smaller; later growth is left to the vector.
    values.reserve(kFirstListCapacity);
    values.push_back(std::move(value));
  });
}

[[gnu::noinline]] void ReadIntoList(ByteReader& in, const Field& field, WireType wireType,
                                    void* list) {
  // A delimited value is one element of a text list, but for other lists a packed run of elements.
  if (wireType != WireType::Delimited || field.kind == Kind::Text) {
    ReadElement(in, field, wireType, list);
    return;
  }
  for (ByteReader packed(in.Delimited()); !packed.AtEnd();) {
    // Packed elements have no keys, so each is read in the field's declared wire type. The bytes
    // 03 01 02 03 are a length of three and then the int32 values 1, 2 and 3.
    ReadElement(packed, field, WireTypeOf(field.key), list);
  }
}

[[gnu::always_inline]] inline void ReadField(ByteReader& in, const Field& field, WireType wireType,
                                             void* member, int depth) {
  if (IsPlain(field.kind) && !field.repeated) {
    VisitPlainKind(field.kind, [&]<class T>() __attribute__((always_inline)) {
      ReadValue(in, field, wireType, As<T>(member));
    });
  } else if (field.kind == Kind::Record) {
    // For a single record `emplace` returns the one already there, so a second arrival is merged
    // into it; for a list it appends a new one.
    ReadSubRecord(in, field, wireType, field.access->emplace(member), depth);
  } else if (field.repeated) {
    ReadIntoList(in, field, wireType, member);
  } else if (field.kind == Kind::Enum) {
    StoreEnum(member, ReadEnum(in, field, wireType));
  } else {
    ReadBytes(in, field, wireType, As<std::optional<Bytes>>(member));
  }
}

void ReadRow(ByteReader& in, const Field& row, WireType wireType, CommandRows& rows, int depth) {
  const auto id = static_cast<int32_t>(row.Number());
  // A row that arrives again is merged into the message already stored.
  std::shared_ptr<void> message = rows.Find(id);
  if (!message) {
    message = row.access->record->create();
    rows.Store(id, message);
  }
  ReadSubRecord(in, row, wireType, message.get(), depth);
}

// Reads the two kinds that most fields are, in their declared form; false for any other.
[[gnu::always_inline]] inline bool ReadCommonNumber(ByteReader& in, const Field& field,
                                                    void* member) {
  // The wire type needs no check here, because the caller has matched the whole key, which
  // includes it.
  if (field.repeated) return false;
  if (field.kind == Kind::Int32) {
    As<int32_t>(member) = static_cast<int32_t>(in.Varint());
  } else if (field.kind == Kind::Float) {
    As<float>(member) = in.Fixed<float>();
  } else {
    return false;
  }
  return true;
}

// Whatever is not a record's next field in its declared form. Its key began at `start`.
[[gnu::noinline]] void ReadOther(ByteReader& in, const RecordType& type, void* record,
                                 const uint8_t* start, uint32_t key, int depth) {
  // Searches the whole table, which finds fields that arrive late or in another wire type than
  // declared.
  const Field* field = type.Find(NumberOf(key));
  if (field == nullptr) {
    in.Skip(key, depth);
    Bytes& unknown = type.UnknownFields(record);
    // Kept with the key in front, exactly as received; CopyDeep carries these bytes along.
    unknown.insert(unknown.end(), start, in.Position());
  } else if (type.isCommandTable) {
    ReadRow(in, *field, WireTypeOf(key), As<CommandRows>(record), depth);
  } else {
    ReadField(in, *field, WireTypeOf(key), field->In(record), depth);
  }
}

void ReadRecord(ByteReader& in, const RecordType& type, void* record, uint32_t endKey, int depth) {
  // Fields nearly always arrive in ascending order, so one walk along the table finds them all.
  const Field* end = std::to_address(type.fields.end());
  // A command table starts at the end, so that each of its rows goes through ReadOther to ReadRow.
  const Field* field = type.isCommandTable ? end : type.fields.data();
  // A copy that no callee sees can stay in registers.
  ByteReader local = in;
  while (!local.AtEnd()) {
    const uint8_t* start = local.Position();
    const uint32_t key = local.Key();
    // Passes over fields that the data leaves out. The walk never turns back: one that arrives
    // after a later field is left to ReadOther.
    while (field != end && field->key < key) {
      ++field;
    }
    const bool declared = field != end && field->key == key;
    if (declared && ReadCommonNumber(local, *field, field->In(record))) {
      ++field;
      continue;
    }
    in = local;
    if (declared) {
      // `field` stays where it is, since the next key may be the same one, as in an unpacked list.
      ReadField(in, *field, WireTypeOf(key), field->In(record), depth);
    } else if (key == endKey) {
      // `in` was brought up to date above, so the enclosing record goes on right after the group's
      // end key.
      return;
    } else {
      ReadOther(in, type, record, start, key, depth);
    }
    // The callee has moved `in`, and the walk must resume from there.
    local = in;
  }
  // A group may end by its key alone, so running out of data means that it was cut off.
  if (endKey != kNoEndKey) {
    ByteReader::Fail("the data ends inside a group");
  }
}

}  // namespace

// Fields missing from `bytes` keep their values, and empty input changes nothing.
void Decode(const RecordType& type, void* record, std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  ReadRecord(in, type, record, kNoEndKey, 0);
}

}  // namespace varnex::wire
