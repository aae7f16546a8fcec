#pragma once

#include <array>
#include <bit>
#include <cstring>

#include "engine/base/bytes.h"

namespace varnex::wire {

static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as is");

// Builds a message from its last byte to its first. The length of a sub-record is then known by
// the time that its prefix is due, which spares a measuring pass.
class ByteWriter {
 public:
  ByteWriter() = default;
  ByteWriter(const ByteWriter&) = delete;
  ByteWriter& operator=(const ByteWriter&) = delete;

  size_t Size() const { return static_cast<size_t>(m_end - m_front); }
  Bytes Result() const { return {m_front, m_end}; }

  void PrependRaw(const void* data, size_t size) {
    if (size != 0) {
      std::memcpy(Claim(size), data, size);
    }
  }

  void PrependVarint(uint64_t value) {
    if (value < kMore) {
      *Claim(1) = static_cast<uint8_t>(value);
      return;
    }
    uint8_t* out = Claim((static_cast<size_t>(std::bit_width(value)) + kBits - 1) / kBits);
    for (; value >= kMore; value >>= kBits) {
      *out++ = static_cast<uint8_t>(value | kMore);
    }
    *out = static_cast<uint8_t>(value);
  }

 private:
  static constexpr size_t kBits = 7;
  static constexpr uint64_t kMore = 0x80;
  static constexpr size_t kInlineSize = 2048;

  uint8_t* Claim(size_t size) {
    if (static_cast<size_t>(m_front - m_begin) < size) [[unlikely]] {
      Grow(size);
    }
    m_front -= size;
    return m_front;
  }

  [[gnu::noinline]] void Grow(size_t room) {
    const size_t used = Size();
    Bytes larger(2 * (used + room));
    m_begin = larger.data();
    m_end = m_begin + larger.size();
    m_front = static_cast<uint8_t*>(std::memcpy(m_end - used, m_front, used));
    m_heap = std::move(larger);
  }

  // Holds any datagram; left uninitialised because it is filled before it is read.
  std::array<uint8_t, kInlineSize> m_inline;
  Bytes m_heap;
  uint8_t* m_begin = m_inline.data();
  uint8_t* m_end = m_begin + kInlineSize;
  uint8_t* m_front = m_end;
};

}  // namespace varnex::wire
