#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// AES in CBC mode with PKCS#7 padding. A sealed text is the IV followed by the cipher text. Keys
// are used as they stand and have 16, 24 or 32 bytes. Safe on any thread.
namespace varnex::aes {

inline constexpr size_t kBlockSize = 16;
using Iv = std::array<uint8_t, kBlockSize>;

// Drawn from the system's secure random source.
Iv RandomIv();

// Nothing when the key has an impossible length.
std::optional<std::vector<uint8_t>> Seal(std::string_view key, const Iv& iv,
                                         std::span<const uint8_t> plain);

// Nothing when the key's length, the text's length or the padding is wrong.
std::optional<std::vector<uint8_t>> Open(std::string_view key, std::span<const uint8_t> sealed);

// The plain text of as many whole blocks as have come of a sealed text, its padding unchecked: the
// head of a text of which only the first part is here. Nothing when the key's length is wrong or
// not one whole block has come after the IV.
std::optional<std::vector<uint8_t>> OpenHead(std::string_view key, std::span<const uint8_t> sealed);

}  // namespace varnex::aes
