#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "protocol/generator/writers.h"

namespace varnex::generator {
namespace {

using DeclarationsByPackage = std::map<std::string, std::string>;

std::string InNamespace(const std::string& package, const std::string& body) {
  return fmt::format("\nnamespace varnex::{0} {{\n{1}}}  // namespace varnex::{0}\n", package,
                     body);
}

std::string InNamespaces(const DeclarationsByPackage& declarations) {
  std::string text;
  for (const auto& [package, body] : declarations) {
    text += InNamespace(package, body);
  }
  return text;
}

template <class Element>
std::string CommentOf(const Element& element, const std::string& indent) {
  google::protobuf::SourceLocation location;
  element.GetSourceLocation(&location);
  std::istringstream lines(location.leading_comments + location.trailing_comments);
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    text += fmt::format("{}//{}\n", indent, line);
  }
  return text;
}

std::string EnumText(const EnumDescriptor& enumeration, const std::string& indent) {
  std::string text = CommentOf(enumeration, indent);
  text += fmt::format("{}enum class {} : int32_t {{\n", indent, enumeration.name());
  for (int i = 0; i < enumeration.value_count(); ++i) {
    const auto& value = *enumeration.value(i);
    text += CommentOf(value, indent + "  ");
    text += fmt::format("{}  {} = {},\n", indent, value.name(), value.number());
  }
  return text + indent + "};\n\n";
}

std::string MemberText(const FieldDescriptor& field, const std::string& indent) {
  std::string type = ValueType(field);
  if (field.message_type() != nullptr) {
    type = fmt::format("Ptr<{}>", type);
  }
  if (field.is_repeated()) {
    type = fmt::format("std::vector<{}>", type);
  }
  return CommentOf(field, indent) +
         fmt::format("{}{} {}{{{}}};\n", indent, type, field.name(), DefaultValue(field));
}

std::string StructText(const Descriptor& message, const std::string& indent) {
  const std::string inner = indent + "  ";
  const bool isTable = IsCommandTable(message);
  const std::string base = isTable ? fmt::format(" : wire::CommandTable<{}>", message.name()) : "";
  std::string text = CommentOf(message, indent);
  text += fmt::format("{}struct {} final{} {{\n", indent, message.name(), base);
  for (int i = 0; i < message.enum_type_count(); ++i) {
    text += EnumText(*message.enum_type(i), inner);
  }
  for (int i = 0; i < message.nested_type_count(); ++i) {
    text += StructText(*message.nested_type(i), inner);
  }
  if (!isTable) {
    for (const FieldDescriptor* field : FieldsByNumber(message)) {
      text += MemberText(*field, inner);
    }
  }
  text += inner + "Bytes unknownFields{};\n\n";
  text += inner + "static const wire::RecordType kWireType;\n";
  return text + indent + "};\n\n";
}

const Descriptor* Outermost(const Descriptor* message) {
  while (message != nullptr && message->containing_type() != nullptr) {
    message = message->containing_type();
  }
  return message;
}

// A nested type cannot be declared ahead, so its owner must precede the structs that use it.
void AddInOrder(const Descriptor& top, std::set<const Descriptor*>& seen, std::string& text) {
  if (!seen.insert(&top).second) {
    return;
  }
  for (const Descriptor* message : AllMessages(*top.file())) {
    if (Outermost(message) != &top) {
      continue;
    }
    for (const FieldDescriptor* field : FieldsByNumber(*message)) {
      const Descriptor* owner =
          Outermost(field->enum_type() != nullptr      ? field->enum_type()->containing_type()
                    : field->message_type() != nullptr ? field->message_type()->containing_type()
                                                       : nullptr);
      if (owner != nullptr && owner->file() == top.file()) {
        AddInOrder(*owner, seen, text);
      }
    }
  }
  text += StructText(top, "");
}

std::string Definitions(const FileDescriptor& file) {
  std::string text = "\n";
  for (int i = 0; i < file.message_type_count(); ++i) {
    text += fmt::format("struct {};\n", file.message_type(i)->name());
  }
  text += "\n";
  for (int i = 0; i < file.enum_type_count(); ++i) {
    text += EnumText(*file.enum_type(i), "");
  }
  std::set<const Descriptor*> seen;
  for (int i = 0; i < file.message_type_count(); ++i) {
    AddInOrder(*file.message_type(i), seen, text);
  }
  for (const EnumDescriptor* enumeration : AllEnums(file)) {
    text += fmt::format(
        "std::span<const EnumEntry> EnumEntries({0});\n"
        "constexpr const char* WireName({0}) {{ return \"{1}\"; }}\n\n",
        CppName(enumeration->full_name()), enumeration->full_name());
  }
  return text;
}

// The rows of a command table are only declared, so that its header stays independent of theirs.
std::string Includes(const FileDescriptor& file) {
  std::set<std::string> stems{"protocol/record"};
  for (const Descriptor* message : AllMessages(file)) {
    if (IsCommandTable(*message)) {
      stems.insert("protocol/command_table");
      continue;
    }
    for (const FieldDescriptor* field : FieldsByNumber(*message)) {
      if (field->message_type() != nullptr) {
        stems.insert(OutputStem(*field->message_type()->file()));
      } else if (field->enum_type() != nullptr) {
        stems.insert(OutputStem(*field->enum_type()->file()));
      }
    }
  }
  for (const Alias& alias : AliasesOf(file)) {
    stems.insert(OutputStem(*alias.file));
  }
  stems.erase(OutputStem(file));
  std::string text;
  for (const std::string& stem : stems) {
    text += fmt::format("#include \"{}.h\"\n", stem);
  }
  return text;
}

// The row whose name has Res where the request's has Req.
const FieldDescriptor* ResponseRow(const FieldDescriptor& row) {
  for (const std::string_view prefix : {"req", "dbgReq", "udpReq"}) {
    if (row.name().starts_with(prefix)) {
      std::string name = row.name();
      name[prefix.size() - 1] = 's';
      return row.containing_type()->FindFieldByName(name);
    }
  }
  return nullptr;
}

std::string CommandTraits(const Descriptor& table) {
  DeclarationsByPackage declarations;
  std::string traits;
  for (const FieldDescriptor* row : FieldsByNumber(table)) {
    const Descriptor& type = *row->message_type();
    declarations[type.file()->package()] += fmt::format("struct {};\n", type.name());
    traits +=
        fmt::format("template <> struct Command<{}, {}> {{ static constexpr int32_t kId = {};",
                    CppName(table.full_name()), ValueType(*row), row->number());
    if (const FieldDescriptor* response = ResponseRow(*row)) {
      traits += fmt::format(" using Response = {};", ValueType(*response));
    }
    traits += " };\n";
  }
  return InNamespaces(declarations) + InNamespace("wire", traits);
}

// The names by which the file's package takes the types of others.
std::string Aliases(const FileDescriptor& file) {
  std::string text;
  for (const Alias& alias : AliasesOf(file)) {
    text += fmt::format("using {} = {};\n", alias.name, CppName(alias.type));
  }
  return text;
}

}  // namespace

std::string WriteHeader(const FileDescriptor& file) {
  std::string text = Banner(file.name()) + "#pragma once\n\n" + Includes(file);
  const std::string aliases = Aliases(file);
  const bool hasOwn = file.message_type_count() > 0 || file.enum_type_count() > 0;
  text += InNamespace(file.package(),
                      (aliases.empty() ? "" : "\n" + aliases) + (hasOwn ? Definitions(file) : ""));
  for (const Descriptor* message : AllMessages(file)) {
    if (IsCommandTable(*message)) {
      text += CommandTraits(*message);
    }
  }
  return text;
}

std::string WriteForwardHeader(std::span<const FileDescriptor* const> files) {
  DeclarationsByPackage declarations;
  DeclarationsByPackage aliases;
  for (const FileDescriptor* file : files) {
    if (const std::string names = Aliases(*file); !names.empty()) {
      aliases[file->package()] += names;
    }
    std::string& text = declarations[file->package()];
    for (int i = 0; i < file->enum_type_count(); ++i) {
      text += fmt::format("enum class {} : int32_t;\n", file->enum_type(i)->name());
    }
    for (int i = 0; i < file->message_type_count(); ++i) {
      text += fmt::format("struct {};\n", file->message_type(i)->name());
    }
  }
  return Banner("all schemas") + "#pragma once\n\n#include <cstdint>\n" +
         InNamespaces(declarations) + InNamespaces(aliases);
}

}  // namespace varnex::generator
