#pragma once

#include "protocol/lc_aes.h"
#include "protocol/serializer.h"

namespace varnex {

// An envelope already serialised, enciphered as it travels. Throws WireError.
inline Bytes SealWritten(std::span<const uint8_t> envelope) {
  std::optional<Bytes> frame = LcAes::EncryptWithIV(envelope);
  if (!frame) throw WireError("cannot encipher a frame: the wire key must have 16 characters");
  return std::move(*frame);
}

// An envelope as it travels: serialised, then enciphered. Throws WireError.
template <wire::Record Envelope>
Bytes SealFrame(const Envelope& envelope) {
  return SealWritten(VnxSerializer::Write(envelope));
}

// Absent for any bytes that are not such an envelope under our key.
template <wire::Record Envelope>
Ptr<Envelope> OpenFrame(std::span<const uint8_t> frame) {
  try {
    const std::optional<Bytes> plain = LcAes::DecryptWithIV(frame);
    return plain ? VnxSerializer::Read<Envelope>(*plain) : nullptr;
  } catch (const std::invalid_argument&) {
    return nullptr;
  } catch (const WireError&) {
    return nullptr;
  }
}

}  // namespace varnex
