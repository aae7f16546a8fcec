#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <memory>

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
      m_front = static_cast<uint8_t*>(std::memcpy(FrontWithRoom(size) - size, data, size));
    }
  }

  // A key and the varint that follows it: a value, or the length of what was just prepended.
  [[gnu::always_inline]] void PrependVarintField(uint32_t key, uint64_t value) {
    m_front = PutVarint(PutVarint(FrontWithRoom(kLongestField), value), key);
  }

  template <class T>
  [[gnu::always_inline]] void PrependFixedField(uint32_t key, T value) {
    uint8_t* front = FrontWithRoom(kLongestField) - sizeof value;
    std::memcpy(front, &value, sizeof value);
    m_front = PutVarint(front, key);
  }

 private:
  static constexpr size_t kBits = 7;
  static constexpr uint64_t kMore = 0x80;
  static constexpr size_t kLongestField = 15;
  static constexpr size_t kInlineSize = 4096;
  static constexpr size_t kGrowth = 4;

  // Writes the varint so that it ends at `end`, and returns its start.
  [[gnu::always_inline]] static uint8_t* PutVarint(uint8_t* end, uint64_t value) {
    if (value < kMore) {
      end[-1] = static_cast<uint8_t>(value);
      return end - 1;
    }
    if (value < kMore << kBits) {
      end[-2] = static_cast<uint8_t>(value | kMore);
      end[-1] = static_cast<uint8_t>(value >> kBits);
      return end - 2;
    }
    uint8_t* start = end - (static_cast<uint32_t>(std::bit_width(value)) + kBits - 1) / kBits;
    uint8_t* next = start;
    for (; value >= kMore; value >>= kBits) {
      *next++ = static_cast<uint8_t>(value | kMore);
    }
    *next = static_cast<uint8_t>(value);
    return start;
  }

  uint8_t* FrontWithRoom(size_t room) {
    if (static_cast<size_t>(m_front - m_begin) < room) [[unlikely]] {
      Grow(room);
    }
    return m_front;
  }

  [[gnu::noinline]] void Grow(size_t room) {
    const size_t used = Size();
    const size_t capacity = kGrowth * used + room;
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    m_begin = larger.get();
    m_end = m_begin + capacity;
    m_front = static_cast<uint8_t*>(std::memcpy(m_end - used, m_front, used));
    m_heap = std::move(larger);
  }

  // Holds any datagram; left uninitialised because it is filled before it is read.
  std::array<uint8_t, kInlineSize> m_inline;
  std::unique_ptr<uint8_t[]> m_heap;
  uint8_t* m_begin = m_inline.data();
  uint8_t* m_end = m_begin + kInlineSize;
  uint8_t* m_front = m_end;
};

}  // namespace varnex::wire
