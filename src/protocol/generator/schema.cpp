#include "protocol/generator/schema.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>

namespace varnex::generator {
namespace {

constexpr int kOptionNumber = 50001;

// The generator is not linked against wire/options.proto, so its options arrive unrecognised.
bool HasOption(const google::protobuf::UnknownFieldSet& options) {
  for (int i = 0; i < options.field_count(); ++i) {
    if (options.field(i).number() == kOptionNumber) {
      return options.field(i).varint() != 0;
    }
  }
  return false;
}

std::optional<std::string> TextOption(const google::protobuf::UnknownFieldSet& options) {
  for (int i = 0; i < options.field_count(); ++i) {
    const google::protobuf::UnknownField& option = options.field(i);
    if (option.number() == kOptionNumber &&
        option.type() == google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) {
      return option.length_delimited();
    }
  }
  return std::nullopt;
}

void RequireSame(bool isSame, const std::string& name, const std::string& twin) {
  if (!isSame) {
    throw std::runtime_error(fmt::format("{} differs on the wire from {}", name, twin));
  }
}

void CompareEnums(const EnumDescriptor& mine, const EnumDescriptor& twin) {
  bool isSame = mine.name() == twin.name() && mine.value_count() == twin.value_count();
  for (int i = 0; isSame && i < mine.value_count(); ++i) {
    isSame = mine.value(i)->name() == twin.value(i)->name() &&
             mine.value(i)->number() == twin.value(i)->number();
  }
  RequireSame(isSame, mine.full_name(), twin.full_name());
}

bool IsSameField(const FieldDescriptor& mine, const FieldDescriptor& twin) {
  return mine.number() == twin.number() && mine.name() == twin.name() &&
         mine.type() == twin.type() && mine.is_repeated() == twin.is_repeated() &&
         mine.has_default_value() == twin.has_default_value() &&
         DefaultValue(mine) == DefaultValue(twin) && IsSecret(mine) == IsSecret(twin);
}

// Records of other packages that they name are compared in turn, as their twins.
void CompareMessages(const Descriptor& mine, const Descriptor& twin,
                     std::set<std::pair<const Descriptor*, const Descriptor*>>& compared) {
  if (!compared.emplace(&mine, &twin).second) {
    return;
  }
  const std::vector<const FieldDescriptor*> fields = FieldsByNumber(mine);
  const std::vector<const FieldDescriptor*> twinFields = FieldsByNumber(twin);
  bool isSame = mine.name() == twin.name() && !IsCommandTable(mine) && !IsCommandTable(twin) &&
                fields.size() == twinFields.size() &&
                mine.nested_type_count() == twin.nested_type_count() &&
                mine.enum_type_count() == twin.enum_type_count();
  for (size_t i = 0; isSame && i < fields.size(); ++i) {
    isSame = IsSameField(*fields[i], *twinFields[i]);
  }
  RequireSame(isSame, mine.full_name(), twin.full_name());
  for (int i = 0; i < mine.enum_type_count(); ++i) {
    CompareEnums(*mine.enum_type(i), *twin.enum_type(i));
  }
  for (int i = 0; i < mine.nested_type_count(); ++i) {
    CompareMessages(*mine.nested_type(i), *twin.nested_type(i), compared);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i]->message_type() != nullptr) {
      CompareMessages(*fields[i]->message_type(), *twinFields[i]->message_type(), compared);
    } else if (fields[i]->enum_type() != nullptr) {
      CompareEnums(*fields[i]->enum_type(), *twinFields[i]->enum_type());
    }
  }
}

void Require(bool condition, const FieldDescriptor& field, std::string_view problem) {
  if (!condition) {
    throw std::runtime_error(
        fmt::format("{}: {}: {}", field.file()->name(), field.full_name(), problem));
  }
}

void ValidateField(const FieldDescriptor& field) {
  Require(!field.is_required() && !field.is_packed() && !field.is_map() &&
              field.containing_oneof() == nullptr,
          field, "a field is optional or repeated, never required, packed, a map or in a oneof");
  Require(!field.has_default_value() || field.cpp_type() != FieldDescriptor::CPPTYPE_STRING, field,
          "texts and bytes have no defaults");
  Require(!field.is_repeated() || field.type() != FieldDescriptor::TYPE_BYTES, field,
          "bytes cannot be repeated");
  Require(!ValueType(field).empty(), field, "the codec does not have this type");
}

void ValidateRows(const Descriptor& table) {
  std::set<const Descriptor*> types;
  for (const FieldDescriptor* row : FieldsByNumber(table)) {
    const Descriptor* type = row->message_type();
    Require(type != nullptr && type->containing_type() == nullptr && !row->is_repeated(), *row,
            "a row holds one top-level record");
    Require(types.insert(type).second, *row, "each row needs a type of its own");
  }
}

void Collect(const Descriptor& message, std::vector<const Descriptor*>& messages) {
  messages.push_back(&message);
  for (int i = 0; i < message.nested_type_count(); ++i) {
    Collect(*message.nested_type(i), messages);
  }
}

}  // namespace

void Validate(const FileDescriptor& file) {
  for (const Descriptor* message : AllMessages(file)) {
    for (const FieldDescriptor* field : FieldsByNumber(*message)) {
      ValidateField(*field);
    }
    if (IsCommandTable(*message)) {
      ValidateRows(*message);
    }
  }
}

bool IsCommandTable(const Descriptor& message) {
  return HasOption(message.options().unknown_fields());
}

bool IsSecret(const FieldDescriptor& field) { return HasOption(field.options().unknown_fields()); }

const FileDescriptor* TwinOf(const FileDescriptor& file) {
  const std::optional<std::string> name = TextOption(file.options().unknown_fields());
  if (!name) {
    return nullptr;
  }
  const FileDescriptor* twin = file.pool()->FindFileByName(*name);
  if (twin == nullptr || twin == &file || TwinOf(*twin) != nullptr) {
    throw std::runtime_error(
        fmt::format("{}: {} is no schema of its own to take the records from", file.name(), *name));
  }
  std::set<std::pair<const Descriptor*, const Descriptor*>> compared;
  for (int i = 0; i < file.message_type_count(); ++i) {
    const Descriptor& mine = *file.message_type(i);
    const Descriptor* other = twin->FindMessageTypeByName(mine.name());
    RequireSame(other != nullptr, mine.full_name(), twin->name());
    CompareMessages(mine, *other, compared);
  }
  for (int i = 0; i < file.enum_type_count(); ++i) {
    const EnumDescriptor& mine = *file.enum_type(i);
    const EnumDescriptor* other = twin->FindEnumTypeByName(mine.name());
    RequireSame(other != nullptr, mine.full_name(), twin->name());
    CompareEnums(mine, *other);
  }
  return twin;
}

std::vector<const Descriptor*> AllMessages(const FileDescriptor& file) {
  std::vector<const Descriptor*> messages;
  for (int i = 0; i < file.message_type_count(); ++i) {
    Collect(*file.message_type(i), messages);
  }
  return messages;
}

std::vector<const EnumDescriptor*> AllEnums(const FileDescriptor& file) {
  std::vector<const EnumDescriptor*> enums;
  const auto collect = [&enums](const auto& scope) {
    for (int i = 0; i < scope.enum_type_count(); ++i) {
      enums.push_back(scope.enum_type(i));
    }
  };
  collect(file);
  for (const Descriptor* message : AllMessages(file)) {
    collect(*message);
  }
  return enums;
}

std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor& message) {
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < message.field_count(); ++i) {
    fields.push_back(message.field(i));
  }
  std::ranges::sort(fields, {}, &FieldDescriptor::number);
  return fields;
}

std::string OutputStem(const FileDescriptor& file) {
  return "protocol/" + file.name().substr(0, file.name().rfind('.'));
}

std::string CppName(const std::string& fullName) {
  std::string name;
  for (const char letter : fullName) {
    name += letter == '.' ? "::" : std::string(1, letter);
  }
  return name;
}

std::string ValueType(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32: return "int32_t";
    case FieldDescriptor::TYPE_INT64: return "int64_t";
    case FieldDescriptor::TYPE_UINT32: return "uint32_t";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_FLOAT: return "float";
    case FieldDescriptor::TYPE_DOUBLE: return "double";
    case FieldDescriptor::TYPE_STRING: return "std::string";
    case FieldDescriptor::TYPE_BYTES: return "std::optional<Bytes>";
    case FieldDescriptor::TYPE_ENUM: return CppName(field.enum_type()->full_name());
    case FieldDescriptor::TYPE_MESSAGE: return CppName(field.message_type()->full_name());
    default: return {};
  }
}

std::string DefaultValue(const FieldDescriptor& field) {
  if (field.enum_type() != nullptr && !field.is_repeated()) {
    const auto& member = *field.default_value_enum();
    return member.number() == 0 ? "" : ValueType(field) + "::" + member.name();
  }
  if (!field.has_default_value()) {
    return {};
  }
  google::protobuf::FieldDescriptorProto proto;
  field.CopyTo(&proto);
  return proto.default_value();
}

std::string Banner(const std::string& origin) {
  return fmt::format("// Generated from {}; do not edit.\n", origin);
}

}  // namespace varnex::generator
