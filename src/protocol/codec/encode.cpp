#include <ranges>

#include "engine/base/strings.h"
#include "protocol/codec/byte_writer.h"
#include "protocol/codec/checks.h"
#include "protocol/command_table.h"
#include "protocol/serializer.h"

// The writer runs backwards, so fields and elements go last to first, and a value precedes its key.
namespace varnex::wire {
namespace {

// Takes what a ByteWriter would be given and only counts its bytes, so that a size is known
// without a message being written.
class SizeCounter {
 public:
  size_t Size() const { return m_size; }

  void PrependRaw(const void* /*data*/, size_t size) { m_size += size; }

  [[gnu::always_inline]] void PrependVarintField(uint32_t key, uint64_t value) {
    m_size += VarintSize(key) + VarintSize(value);
  }

  template <class T>
  [[gnu::always_inline]] void PrependFixedField(uint32_t key, T /*value*/) {
    m_size += VarintSize(key) + sizeof(T);
  }

 private:
  static constexpr uint32_t kBits = 7;

  [[gnu::always_inline]] static size_t VarintSize(uint64_t value) {
    return value == 0 ? 1 : (static_cast<uint32_t>(std::bit_width(value)) + kBits - 1) / kBits;
  }

  size_t m_size = 0;
};

template <class Out>
void PrependRecord(Out& out, const RecordType& type, const void* record, int depth);

template <class Out>
void PrependDelimited(Out& out, const Field& field, const void* data, size_t size) {
  out.PrependRaw(data, size);
  out.PrependVarintField(field.key, size);
}

template <class Out, class T>
[[gnu::always_inline]] inline void PrependValue(Out& out, const Field& field, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    out.PrependFixedField(field.key, value);
  } else {
    out.PrependVarintField(field.key, static_cast<uint64_t>(static_cast<int64_t>(value)));
  }
}

template <class Out>
void PrependValue(Out& out, const Field& field, const std::string& text) {
  if (IsValidUtf8(text)) {
    PrependDelimited(out, field, text.data(), text.size());
    return;
  }
  const std::string repaired = ToUtf8(ToUtf32(text));
  PrependDelimited(out, field, repaired.data(), repaired.size());
}

template <class Out>
[[gnu::always_inline]] inline void PrependSubRecord(Out& out, const Field& field,
                                                    const void* record, int depth) {
  RequireDepth(field, depth + 1);
  const size_t sizeBefore = out.Size();
  PrependRecord(out, *field.access->record, record, depth + 1);
  out.PrependVarintField(field.key, out.Size() - sizeBefore);
}

template <class Out>
[[gnu::noinline]] void PrependList(Out& out, const Field& field, const void* list, int depth) {
  if (field.access == nullptr) {
    VisitPlainKind(field.kind, [&]<class T>() {
      for (const T& value : As<std::vector<T>>(list) | std::views::reverse) {
        PrependValue(out, field, value);
      }
    });
    return;
  }
  for (size_t index = field.access->size(list); index-- > 0;) {
    const void* element = field.access->at(list, index);
    if (field.kind == Kind::Enum) {
      PrependValue(out, field, RequireMember(field, LoadEnum(element)));
    } else if (element != nullptr) {
      PrependSubRecord(out, field, element, depth);
    } else {
      FailField(field, "the list holds an absent record");
    }
  }
}

template <class Out>
void PrependSingle(Out& out, const Field& field, const void* member, int depth) {
  if (field.kind == Kind::Record) {
    if (const void* record = field.access->at(member, 0)) {
      PrependSubRecord(out, field, record, depth);
    }
  } else if (field.kind == Kind::Enum) {
    if (const int32_t value = LoadEnum(member); !IsDefault(field, value)) {
      PrependValue(out, field, RequireMember(field, value));
    }
  } else if (const auto& bytes = As<std::optional<Bytes>>(member)) {
    PrependDelimited(out, field, bytes->data(), bytes->size());
  }
}

template <class Out>
void PrependRecord(Out& out, const RecordType& type, const void* record, int depth) {
  const Bytes& unknown = type.UnknownFields(record);
  out.PrependRaw(unknown.data(), unknown.size());
  if (type.isCommandTable) {
    for (const auto& row : As<CommandRows>(record).Rows() | std::views::reverse) {
      PrependSubRecord(out, type.Row(row.id), row.message.get(), depth);
    }
    return;
  }
  for (const Field& field : type.fields | std::views::reverse) {
    if (field.repeated) {
      PrependList(out, field, field.In(record), depth);
    } else if (IsPlain(field.kind)) {
      VisitPlainKind(field.kind, [&]<class T>() __attribute__((always_inline)) {
        if (const T& value = As<T>(field.In(record)); !IsDefault(field, value)) {
          PrependValue(out, field, value);
        }
      });
    } else {
      PrependSingle(out, field, field.In(record), depth);
    }
  }
}

}  // namespace

Bytes Encode(const RecordType& type, const void* record) {
  ByteWriter out;
  PrependRecord(out, type, record, 0);
  return out.Result();
}

size_t EncodedSize(const RecordType& type, const void* record) {
  SizeCounter out;
  PrependRecord(out, type, record, 0);
  return out.Size();
}

}  // namespace varnex::wire
