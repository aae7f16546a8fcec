#pragma once

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace varnex {

// Keys of plain values without padding, told apart by their bits, so that an answer kept for one
// is the one that the same question got: 0 and -0 differ, and a NaN is equal to itself.
struct SameBits {
  template <class Key>
  bool operator()(const Key& a, const Key& b) const {
    return std::memcmp(&a, &b, sizeof(Key)) == 0;
  }
};

struct HashOfBits {
  template <class Key>
  size_t operator()(const Key& key) const {
    static_assert(sizeof(Key) % sizeof(uint32_t) == 0, "whole words only");
    uint32_t words[sizeof(Key) / sizeof(uint32_t)];
    std::memcpy(words, &key, sizeof words);
    size_t hash = 0;
    for (const uint32_t word : words) hash = hash * 1000003 ^ word;
    return hash;
  }
};

template <class Key, class Answer>
using AnswersByBits = std::unordered_map<Key, Answer, HashOfBits, SameBits>;

}  // namespace varnex
