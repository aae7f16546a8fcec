#pragma once

#include <string>
#include <typeinfo>

namespace varnex {

// A type's name as written in the source, without the project's namespace.
std::string ReadableName(const std::type_info& type);

// The calling functions, one per line, each line led by a line break.
std::string DescribeCallers();

}  // namespace varnex
