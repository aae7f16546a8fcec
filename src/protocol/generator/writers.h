#pragma once

#include <span>
#include <string>

#include "protocol/generator/schema.h"

// The text of each kind of generated file.
namespace varnex::generator {

// The structs and enumerations of one schema file.
std::string WriteHeader(const FileDescriptor& file);

// Declarations of every top-level type.
std::string WriteForwardHeader(std::span<const FileDescriptor* const> files);

// The codec's tables for one schema file.
std::string WriteSource(const FileDescriptor& file);

// The definition of wire::AllRecordTypes().
std::string WriteIndex(std::span<const FileDescriptor* const> files);

}  // namespace varnex::generator
