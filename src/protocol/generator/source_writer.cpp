#include <algorithm>

#include <fmt/format.h>

#include "protocol/generator/writers.h"

namespace varnex::generator {
namespace {

std::string Include(const FileDescriptor& file) {
  return file.package() == kOptionsPackage ? ""
                                           : fmt::format("#include \"{}.h\"\n", OutputStem(file));
}

std::string_view KindOf(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32: return "Int32";
    case FieldDescriptor::TYPE_INT64: return "Int64";
    case FieldDescriptor::TYPE_UINT32: return "UInt32";
    case FieldDescriptor::TYPE_BOOL: return "Bool";
    case FieldDescriptor::TYPE_FLOAT: return "Float";
    case FieldDescriptor::TYPE_DOUBLE: return "Double";
    case FieldDescriptor::TYPE_STRING: return "Text";
    case FieldDescriptor::TYPE_BYTES: return "Bytes";
    case FieldDescriptor::TYPE_ENUM: return "Enum";
    default: return "Record";
  }
}

std::string FieldEntry(const FieldDescriptor& field) {
  const Descriptor& owner = *field.containing_type();
  const bool isRow = IsCommandTable(owner);
  std::string text;
  if (!isRow) {
    text += fmt::format(".offset = offsetof({}, {}), ", CppName(owner.full_name()), field.name());
  }
  text += fmt::format(".kind = wire::Kind::{}, ", KindOf(field));
  text += field.is_repeated() ? ".repeated = true, " : "";
  if (const std::string value = DefaultValue(field); !value.empty()) {
    text += fmt::format(".defaultBits = wire::DefaultBits<{}>({}), ", ValueType(field), value);
  }
  if (field.enum_type() != nullptr || field.message_type() != nullptr) {
    text += fmt::format(".access = &wire::k{}{}Access<{}>, ", isRow ? "Row" : KindOf(field),
                        field.is_repeated() ? "List" : "", ValueType(field));
  }
  text += fmt::format(".name = \"{}\"{}", field.name(), IsSecret(field) ? ", .secret = true" : "");
  return fmt::format("    wire::Numbered({}, {{{}}}),\n", field.number(), text);
}

std::string RecordTable(const Descriptor& message) {
  std::string fields = "kFields_" + message.full_name();
  std::ranges::replace(fields, '.', '_');
  std::string text = fmt::format("static constexpr std::array<wire::Field, {}> {}{{\n",
                                 message.field_count(), fields);
  for (const FieldDescriptor* field : FieldsByNumber(message)) {
    text += FieldEntry(*field);
  }
  return text + fmt::format(
                    "}};\nconstinit const wire::RecordType {0}::kWireType{{\n"
                    "    \"{1}\", {2}, wire::Create<{0}>, offsetof({0}, unknownFields), {3}}};\n\n",
                    CppName(message.full_name()), message.full_name(), fields,
                    IsCommandTable(message));
}

std::string EnumTable(const EnumDescriptor& enumeration) {
  std::string text = fmt::format(
      "std::span<const EnumEntry> EnumEntries({}) {{\n  static constexpr EnumEntry kEntries[] = "
      "{{\n",
      CppName(enumeration.full_name()));
  for (int i = 0; i < enumeration.value_count(); ++i) {
    const auto& value = *enumeration.value(i);
    text += fmt::format("      {{\"{}\", {}}},\n", value.name(), value.number());
  }
  return text + "  };\n  return kEntries;\n}\n\n";
}

}  // namespace

std::string WriteSource(const FileDescriptor& file) {
  if (file.message_type_count() == 0 && file.enum_type_count() == 0) {
    return Banner(file.name()) + Include(file);  // only names types of other packages
  }
  std::string text = Banner(file.name()) + Include(file) + "\n";
  text += "#include \"protocol/codec/describe.h\"\n";
  for (int i = 0; i < file.dependency_count(); ++i) {
    text += Include(*file.dependency(i));
  }
  text += fmt::format("\nnamespace varnex::{} {{\n\n", file.package());
  for (const EnumDescriptor* enumeration : AllEnums(file)) {
    text += EnumTable(*enumeration);
  }
  for (const Descriptor* message : AllMessages(file)) {
    text += RecordTable(*message);
  }
  return text + fmt::format("}}  // namespace varnex::{}\n", file.package());
}

std::string WriteIndex(std::span<const FileDescriptor* const> files) {
  std::string includes;
  std::string entries;
  for (const FileDescriptor* file : files) {
    includes += Include(*file);
    for (const Descriptor* message : AllMessages(*file)) {
      entries += fmt::format("      &{}::kWireType,\n", CppName(message->full_name()));
    }
  }
  return Banner("all schemas") + includes + "#include \"protocol/serializer.h\"\n\n" +
         "std::span<const varnex::wire::RecordType* const> varnex::wire::AllRecordTypes() {\n" +
         "  static constexpr const RecordType* kTypes[] = {\n" + entries +
         "  };\n  return kTypes;\n}\n";
}

}  // namespace varnex::generator
