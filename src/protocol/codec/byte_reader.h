/*
 * Walks forward over bytes that it does not own, handing out varints, keys, fixed-width values and
 * delimited runs. Fixed and Delimited go through Take, which checks the remaining length before
 * moving on. The spans returned point into the input, so it must outlive them.
 */
#pragma once

#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "protocol/codec/record_type.h"
#include "protocol/serializer.h"

namespace varnex::wire {

// Takes protobuf's primitives off untrusted bytes, and throws WireError rather than pass their end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes)
      : m_next(bytes.data()), m_end(bytes.data() + bytes.size()) {}

  bool AtEnd() const { return m_next == m_end; }
  const uint8_t* Position() const { return m_next; }

  [[gnu::always_inline]] uint64_t Varint() {
    if (m_next != m_end && m_next[0] < kMore) [[likely]] {
      return *m_next++;
    }
    if (m_end - m_next >= 2 && m_next[1] < kMore) {
      // Subtracting kMore removes the first byte's continuation bit. The bytes 0xAC 0x02 give 44 +
      // (2 << 7) = 300.
      const uint64_t value = (m_next[0] - kMore) + (uint64_t{m_next[1]} << kBits);
      m_next += 2;
      return value;
    }
    // Also reached with no bytes left or an unfinished varint, where it throws.
    const auto [value, next] = LongVarint(m_next, m_end);
    m_next = next;
    return value;
  }

  [[gnu::always_inline]] uint32_t Key() {
    const uint64_t key = Varint();
    // The low three bits are the wire type, so a key below 8 would mean field number 0.
    if (key < MakeKey(1, WireType::Varint) || key > std::numeric_limits<uint32_t>::max()) {
      Fail("a field number is out of range");
    }
    return static_cast<uint32_t>(key);
  }

  template <class T>
  T Fixed() {
    T value{};
    // Copied because the bytes may lie at any alignment.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::span<const uint8_t> Delimited() { return Take(Varint()); }

  // Passes the value that follows `key`; of a group, everything up to and including its end.
  void Skip(uint32_t key, int depth);

  [[noreturn]] static void Fail(const char* problem);

 private:
  static constexpr int kBits = 7;
  // The continuation bit; a byte below it is the last of its varint.
  static constexpr uint8_t kMore = 0x80;

  std::span<const uint8_t> Take(uint64_t size) {
    // Compared as a number before any pointer moves, so that a huge length cannot wrap round.
    if (size > static_cast<uint64_t>(m_end - m_next)) {
      Fail("the data ends inside a field");
    }
    const std::span<const uint8_t> taken(m_next, size);
    m_next += size;
    return taken;
  }

  // The value, and the place after it.
  static std::pair<uint64_t, const uint8_t*> LongVarint(const uint8_t* next, const uint8_t* end);

  void SkipGroup(uint32_t number, int depth);

  const uint8_t* m_next;
  const uint8_t* m_end;
};

}  // namespace varnex::wire
