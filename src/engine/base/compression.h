#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace varnex {

// Data that is damaged, cut short, or larger than its limit when unpacked.
class CompressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kDefaultUnpackLimit = size_t{64} << 20;

// Raw deflate (RFC 1951).
std::string Deflate(std::string_view bytes);
std::string Inflate(std::string_view packed, size_t limit = kDefaultUnpackLimit);

// One gzip stream (RFC 1952).
std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view packed, size_t limit = kDefaultUnpackLimit);

}  // namespace varnex
