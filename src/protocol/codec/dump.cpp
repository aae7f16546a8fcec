#include <fmt/format.h>
#include <fmt/ranges.h>

#include "protocol/codec/record_type.h"
#include "protocol/command_table.h"
#include "protocol/serializer.h"

namespace varnex::wire {
namespace {

template <class T>
std::string PlainText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return fmt::format("{:?}", value);
  } else {
    return fmt::to_string(value);
  }
}

std::string ElementText(const Field& field, const void* element) {
  if (field.kind == Kind::Record) {
    return element != nullptr ? Dump(*field.access->record, element) : "absent";
  }
  const std::string_view name = field.access->enumName(LoadEnum(element));
  return name.empty() ? PlainText(LoadEnum(element)) : std::string(name);
}

// Like SingleText, empty for a field that would not be written.
std::string ListText(const Field& field, const void* list) {
  std::vector<std::string> elements;
  if (field.access != nullptr) {
    for (size_t index = 0; index < field.access->size(list); ++index) {
      elements.push_back(ElementText(field, field.access->at(list, index)));
    }
  } else {
    VisitPlainKind(field.kind, [&]<class T>() {
      for (const T& value : As<std::vector<T>>(list)) {
        elements.push_back(PlainText(value));
      }
    });
  }
  return elements.empty() ? "" : fmt::format("[{}]", fmt::join(elements, ", "));
}

std::string SingleText(const Field& field, const void* member) {
  if (field.kind == Kind::Enum) {
    return IsDefault(field, LoadEnum(member)) ? "" : ElementText(field, member);
  }
  if (field.kind == Kind::Record) {
    const void* record = field.access->at(member, 0);
    return record != nullptr ? ElementText(field, record) : "";
  }
  if (field.kind == Kind::Bytes) {
    const auto& bytes = As<std::optional<Bytes>>(member);
    return bytes ? fmt::format("<{} bytes>", bytes->size()) : "";
  }
  std::string text;
  VisitPlainKind(field.kind, [&]<class T>() {
    if (!IsDefault(field, As<T>(member))) {
      text = PlainText(As<T>(member));
    }
  });
  return text;
}

}  // namespace

std::string Dump(const RecordType& type, const void* record) {
  std::vector<std::string> entries;
  const auto add = [&entries](const Field& field, const std::string& text) {
    if (!text.empty()) {
      entries.push_back(fmt::format("{}: {}", field.name, field.secret ? "<secret>" : text));
    }
  };
  if (type.isCommandTable) {
    for (const auto& row : As<CommandRows>(record).Rows()) {
      add(type.Row(row.id), ElementText(type.Row(row.id), row.message.get()));
    }
  } else {
    for (const Field& field : type.fields) {
      add(field, (field.repeated ? ListText : SingleText)(field, field.In(record)));
    }
  }
  if (const Bytes& unknown = type.UnknownFields(record); !unknown.empty()) {
    entries.push_back(fmt::format("unknownFields: <{} bytes>", unknown.size()));
  }
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace varnex::wire
