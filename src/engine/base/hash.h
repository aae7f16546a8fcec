#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checksums, digests and text encodings of bytes. Bytes are held in strings. Safe on any thread.
namespace varnex {

// The CRC-32 of zlib and IEEE 802.3.
uint32_t Crc32(std::string_view bytes);

// These give the raw digest; ToHex() turns it into text.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Skips white space. Nothing if the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace varnex
