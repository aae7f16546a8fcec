#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/compression.h"

namespace varnex {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cipher of metadata and bundles: AES-CBC with the IV in front. Safe on any thread.
namespace AesIVIncludedCrpytography {

Bytes Decrypt(std::string_view key, std::span<const uint8_t> sourceBytes);
Bytes Encrypt(std::string_view key, std::string_view iv, std::span<const uint8_t> sourceBytes);

}  // namespace AesIVIncludedCrpytography

// Both throw CompressionError, the first also for data that unpacks to an absurd size.
namespace GZipHelper {

// Throws CompressionError for data that unpacks to more than `limit` bytes.
Bytes UncompressBuffer(std::span<const uint8_t> compressed, size_t limit = kDefaultUnpackLimit);
Bytes CompressBuffer(std::span<const uint8_t> uncompressed);

}  // namespace GZipHelper
}  // namespace varnex
