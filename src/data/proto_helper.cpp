/*
 * Prints a wire record as indented text by walking its field descriptions, or the rows if it is a
 * command table. DumpAsString makes a FieldPrinter for each field or row, which appends to the
 * caller's string. A nested record goes back through DumpAsString one level deeper.
 */
#include "data/proto_helper.h"

#include <fmt/format.h>

#include "protocol/codec/record_type.h"
#include "protocol/command_table.h"

namespace varnex::AcProtoHelper {
namespace {

using namespace wire;

// Writes the lines of one field.
struct FieldPrinter {
  template <class T>
  void Value(const T& value) const {
    // Tested before the type is looked at, so a masked value is never formatted. Enumerations pass
    // through here too, as their names.
    if (field.secret) {
      Line(": <secret>");
    } else if constexpr (std::is_same_v<T, std::string>) {
      Line(fmt::format(": \"{}\"", value));
    } else if constexpr (std::is_same_v<T, bool>) {
      Line(value ? ": True" : ": False");
    } else {
      Line(fmt::format(": {}", value));
    }
  }

  // An enumeration or a record.
  void Element(const void* element) const {
    if (!element) return;
    if (field.kind == Kind::Enum) return Value(field.access->enumName(LoadEnum(element)));
    Line(" {");
    // At depth 1 the name and the closing brace are indented by two spaces and the nested lines by
    // four.
    text += DumpAsString(*field.access->record, element, depth + 1) + Indent() + "}\n";
  }

  void Member(const void* member) const {
    if (field.kind == Kind::Bytes) {
      for (const int byte : As<std::optional<Bytes>>(member).value_or(Bytes())) Value(byte);
    } else if (IsPlain(field.kind)) {
      VisitPlainKind(field.kind, [&]<class T>() { Plain<T>(member); });
    } else if (field.repeated) {
      for (size_t i = 0; i < field.access->size(member); ++i) Element(field.access->at(member, i));
    } else {
      // An enumeration lies in the member itself, while a record is reached through its accessor;
      // a null from there prints nothing.
      Element(field.kind == Kind::Enum ? member : field.access->at(member, 0));
    }
  }

  template <class T>
  void Plain(const void* member) const {
    if (field.repeated) {
      for (const T& value : As<std::vector<T>>(member)) Value(value);
    } else if (field.kind != Kind::Text || As<T>(member) != T()) {
      Value(As<T>(member));
    }
  }

  std::string Indent() const {
    // A negative depth is raised to 0 before the multiplication, since as a size_t it would become
    // a huge length.
    return std::string(2 * static_cast<size_t>(std::max(depth, 0)), ' ');
  }
  void Line(std::string_view rest) const {
    text += fmt::format("{}{}{}\n", Indent(), field.name, rest);
  }

  const Field& field;
  int depth;
  std::string& text;
};

}  // namespace

std::string DumpAsString(const RecordType& type, const void* record, int depth) {
  std::string text;
  if (type.isCommandTable) {
    for (const CommandRows::Row& row : As<CommandRows>(record).Rows()) {
      FieldPrinter{type.Row(row.id), depth, text}.Element(row.message.get());
    }
  } else {
    for (const Field& field : type.fields)
      FieldPrinter{field, depth, text}.Member(field.In(record));
  }
  return text;
}

}  // namespace varnex::AcProtoHelper
