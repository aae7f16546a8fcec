#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace varnex {

// Gives every field of a stock message a value that is not its default, and each list `listSize`
// elements (two, below the top). Returns what VnxSerializer::Dump prints for those values.
std::string FillWithSamples(google::protobuf::Message& message, int listSize = 2);

}  // namespace varnex
