#include "protocol/generator/schema.h"

#include <algorithm>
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

std::vector<std::string> TextOptions(const google::protobuf::UnknownFieldSet& options) {
  std::vector<std::string> texts;
  for (int i = 0; i < options.field_count(); ++i) {
    const google::protobuf::UnknownField& option = options.field(i);
    if (option.number() == kOptionNumber &&
        option.type() == google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) {
      texts.push_back(option.length_delimited());
    }
  }
  return texts;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos
             ? std::string()
             : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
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

std::vector<Alias> AliasesOf(const FileDescriptor& file) {
  std::vector<Alias> aliases;
  for (const std::string& option : TextOptions(file.options().unknown_fields())) {
    const size_t equals = option.find('=');
    Alias alias{.type = Trimmed(equals == std::string::npos ? option : option.substr(equals + 1))};
    alias.name = equals == std::string::npos ? alias.type.substr(alias.type.rfind('.') + 1)
                                             : Trimmed(option.substr(0, equals));
    const Descriptor* message = file.pool()->FindMessageTypeByName(alias.type);
    const EnumDescriptor* enumeration = file.pool()->FindEnumTypeByName(alias.type);
    // A nested type could not be named in the forward header.
    alias.file = message != nullptr && message->containing_type() == nullptr ? message->file()
                 : enumeration != nullptr && enumeration->containing_type() == nullptr
                     ? enumeration->file()
                     : nullptr;
    const std::string ownName = file.package() + "." + alias.name;
    const bool isNew = !alias.name.empty() && alias.name.find('.') == std::string::npos &&
                       file.pool()->FindMessageTypeByName(ownName) == nullptr &&
                       file.pool()->FindEnumTypeByName(ownName) == nullptr;
    if (alias.file == nullptr || alias.file->package() == file.package() || !isNew) {
      throw std::runtime_error(fmt::format(
          "{}: \"{}\" names no top-level record or enumeration of another package by a free name",
          file.name(), option));
    }
    aliases.push_back(std::move(alias));
  }
  return aliases;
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
