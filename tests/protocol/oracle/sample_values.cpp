/*
 * Fills a stock message through reflection and builds, in the same pass, the text that the codec's
 * dump should give for it. FillWithSamples walks the fields, FillField turns a list into several
 * samples, and PutSample picks a value by the field's C++ type, going back to FillWithSamples for
 * a sub-record. Values derive from field numbers alone, so a run can be repeated exactly. The
 * functions that set a value also return its text, which keeps message and expected dump in step.
 */
#include "protocol/oracle/sample_values.h"

#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

namespace varnex {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Mostly small, as real values are, with every varint length among them.
int64_t SampleInteger(int seed) {
  // The seed picks the base and also shifts it: seed 1 gives 30 + 1 = 31, seed 4 gives 100004 and
  // seed 6 gives -4994. Seeds must not be negative.
  constexpr std::array<int64_t, 7> kBases{2, 30, 200, 7, 100'000, 1'500'000'000, -5000};
  return kBases.at(static_cast<size_t>(seed) % kBases.size()) + seed % 50;
}

// `set` and `add` must have the same member pointer type, as one conditional expression chooses
// between them.
template <class T, class Set, class Add>
std::string Put(Message& message, const FieldDescriptor& field, T value, Set set, Add add) {
  (message.GetReflection()->*(field.is_repeated() ? add : set))(&message, &field, value);
  return fmt::to_string(value);
}

// Returns nothing for an enumeration whose only member is the default.
std::string PutEnum(Message& message, const FieldDescriptor& field) {
  const auto& type = *field.enum_type();
  // Searches from the last member back, so a default listed first is met only when nothing else is
  // left.
  for (int i = type.value_count() - 1; i >= 0; --i) {
    if (type.value(i) != field.default_value_enum()) {
      Put(message, field, type.value(i)->number(), &Reflection::SetEnumValue,
          &Reflection::AddEnumValue);
      return type.value(i)->name();
    }
  }
  // Nothing was put in the message, and the empty text makes FillWithSamples leave the field out
  // of the dump.
  return {};
}

std::string PutText(Message& message, const FieldDescriptor& field, int seed) {
  const std::string text = field.name() + std::to_string(seed);
  if (field.is_repeated()) {
    message.GetReflection()->AddString(&message, &field, text);
  } else {
    message.GetReflection()->SetString(&message, &field, text);
  }
  // Bytes are dumped by their length only: a value of "abc5" gives <4 bytes>.
  return field.type() == FieldDescriptor::TYPE_BYTES ? fmt::format("<{} bytes>", text.size())
                                                     : fmt::format("\"{}\"", text);
}

std::string PutSample(Message& message, const FieldDescriptor& field, int seed) {
  const int64_t integer = SampleInteger(seed);
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return Put(message, field, static_cast<int32_t>(integer), &Reflection::SetInt32,
                 &Reflection::AddInt32);
    case FieldDescriptor::CPPTYPE_UINT32:
      // The complement of a small number has its top bit set, so seed 7 gives ~9 = 4294967286,
      // beyond a signed 32-bit integer.
      return Put(message, field, ~static_cast<uint32_t>(integer), &Reflection::SetUInt32,
                 &Reflection::AddUInt32);
    case FieldDescriptor::CPPTYPE_INT64:
      // The factor carries values past 32 bits, while the largest, about 1.5e18, still fits in 64.
      return Put(message, field, integer * 1'000'000'007, &Reflection::SetInt64,
                 &Reflection::AddInt64);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return Put(message, field, static_cast<float>(seed) + 0.375F, &Reflection::SetFloat,
                 &Reflection::AddFloat);
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return Put(message, field, seed + 0.1, &Reflection::SetDouble, &Reflection::AddDouble);
    case FieldDescriptor::CPPTYPE_BOOL:
      return Put(message, field, !field.default_value_bool(), &Reflection::SetBool,
                 &Reflection::AddBool);
    case FieldDescriptor::CPPTYPE_ENUM: return PutEnum(message, field);
    case FieldDescriptor::CPPTYPE_STRING: return PutText(message, field, seed);
    default:
      const Reflection& reflection = *message.GetReflection();
      // The inner call takes the default list size, whatever the outer one was. A schema that
      // contained itself would never end here.
      return FillWithSamples(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                                 : *reflection.MutableMessage(&message, &field));
  }
}

std::string FillField(Message& message, const FieldDescriptor& field, int listSize) {
  if (!field.is_repeated()) {
    return PutSample(message, field, field.number());
  }
  std::vector<std::string> elements;
  elements.reserve(static_cast<size_t>(listSize));
  for (int i = 0; i < listSize; ++i) {
    // Shifting the seed makes neighbours differ: an int32 list with number 3 and two elements
    // becomes [10, 100004].
    elements.push_back(PutSample(message, field, field.number() + i));
  }
  return fmt::format("[{}]", fmt::join(elements, ", "));
}

}  // namespace

std::string FillWithSamples(Message& message, int listSize) {
  // Sorted by number, because the descriptor lists fields as declared while the dump goes by
  // number.
  std::map<int, std::string> entries;
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const FieldDescriptor& field = *message.GetDescriptor()->field(i);
    // A secret field is filled too; only its text is masked below.
    const std::string text = FillField(message, field, listSize);
    // The one field option of our own is `secret`.
    const bool secret = !field.options().unknown_fields().empty();
    if (!text.empty()) {
      entries[field.number()] = fmt::format("{}: {}", field.name(), secret ? "<secret>" : text);
    }
  }
  std::string dump;
  for (const auto& [number, entry] : entries) {
    dump += dump.empty() ? entry : ", " + entry;
  }
  return "{" + dump + "}";
}

}  // namespace varnex
