#pragma once

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

// Questions that both writers ask of protoc's descriptors.
namespace varnex::generator {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Only generator input: it declares our options and gets no C++ files.
inline constexpr std::string_view kOptionsPackage = "wire";

// Throws when the file uses a protobuf feature that the codec does not have.
void Validate(const FileDescriptor& file);

bool IsCommandTable(const Descriptor& message);

// A name by which a file's package takes a record or enumeration of another package (the option
// wire.alias).
struct Alias {
  std::string name;
  std::string type;                      // the full name, "structure.Position"
  const FileDescriptor* file = nullptr;  // where the type is defined
};

// Throws when a type is not among the schemas, is of the file's own package, or its name is taken
// there.
std::vector<Alias> AliasesOf(const FileDescriptor& file);
bool IsSecret(const FieldDescriptor& field);

// Every message or enumeration of the file, nested ones included.
std::vector<const Descriptor*> AllMessages(const FileDescriptor& file);
std::vector<const EnumDescriptor*> AllEnums(const FileDescriptor& file);

// The order of the wire.
std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor& message);

// "structure/user.proto" gives "protocol/structure/user".
std::string OutputStem(const FileDescriptor& file);

// "structure.Mission.Type" gives "structure::Mission::Type".
std::string CppName(const std::string& fullName);

// The type of one value of the field; for a record field, the record itself.
std::string ValueType(const FieldDescriptor& field);

// The expression that a new record holds in the field; empty where that is zero or nothing.
std::string DefaultValue(const FieldDescriptor& field);

// The first line of every generated file.
std::string Banner(const std::string& origin);

}  // namespace varnex::generator
