#include "protocol/lc_aes.h"

#include <stdexcept>

#include "engine/base/aes.h"
#include "engine/base/settings.h"

namespace varnex::LcAes {

std::optional<Bytes> EncryptWithIV(std::span<const uint8_t> plain) {
  return aes::Seal(Settings::Text("wire_key"), aes::RandomIv(), plain);
}

std::optional<Bytes> DecryptWithIV(std::span<const uint8_t> frame) {
  if (frame.size() < aes::kBlockSize) {
    throw std::invalid_argument("the frame is shorter than its IV");
  }
  return aes::Open(Settings::Text("wire_key"), frame);
}

std::optional<Bytes> DecryptHeadWithIV(std::span<const uint8_t> head) {
  return aes::OpenHead(Settings::Text("wire_key"), head);
}

}  // namespace varnex::LcAes
