/*
 * Wraps the engine's AES and gzip functions for byte buffers, and turns an empty cipher result
 * into a CipherError. Encrypt takes the IV from its caller, while Decrypt needs only the key and
 * the bytes.
 */
#include "assets/cipher.h"

#include "engine/base/aes.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"

namespace varnex {

Bytes AesIVIncludedCrpytography::Decrypt(std::string_view key,
                                         std::span<const uint8_t> sourceBytes) {
  std::optional<Bytes> plain = aes::Open(key, sourceBytes);
  if (!plain) throw CipherError("The data is damaged or was encrypted with another key.");
  return std::move(*plain);
}

Bytes AesIVIncludedCrpytography::Encrypt(std::string_view key, std::string_view iv,
                                         std::span<const uint8_t> sourceBytes) {
  aes::Iv block;
  // Checked before the copy below, which would write past the fixed block if the IV were longer
  // and leave part of it unset if shorter.
  if (iv.size() != block.size()) {
    throw std::out_of_range(
        fmt::format("Initialization vector needs 16 bytes length. You used {0} bytes.", iv.size()));
  }
  std::ranges::copy(AsBytes(iv), block.begin());
  std::optional<Bytes> sealed = aes::Seal(key, block, sourceBytes);
  if (!sealed) throw CipherError("A key has 16, 24 or 32 bytes.");
  return std::move(*sealed);
}

// Without a limit of the caller's own, kDefaultUnpackLimit applies.
Bytes GZipHelper::UncompressBuffer(std::span<const uint8_t> compressed, size_t limit) {
  return CopyBytes(Gunzip(AsChars(compressed), limit));
}

Bytes GZipHelper::CompressBuffer(std::span<const uint8_t> uncompressed) {
  return CopyBytes(Gzip(AsChars(uncompressed)));
}

}  // namespace varnex
