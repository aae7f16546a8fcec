#pragma once

#include <optional>
#include <span>

#include "engine/base/bytes.h"

// The cipher of every frame on the four server channels: AES-128-CBC under the wire key of the
// settings, with a fresh IV in front.
namespace varnex::LcAes {

// Nothing when the cipher fails, as it does with a key of the wrong length.
std::optional<Bytes> EncryptWithIV(std::span<const uint8_t> plain);

// Nothing when the cipher text is rejected. Throws std::invalid_argument for a frame that has no
// room for the IV.
std::optional<Bytes> DecryptWithIV(std::span<const uint8_t> frame);
// The plain head of a frame of which only the first bytes have come, as far as its whole blocks
// go. Nothing when not one has come.
std::optional<Bytes> DecryptHeadWithIV(std::span<const uint8_t> head);

}  // namespace varnex::LcAes
