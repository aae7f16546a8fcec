#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace varnex {

// A sequence of pseudo-random numbers that is the same everywhere for one seed. Not for secrets.
class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Bits();
  // 0..1, both ends included.
  float Value();
  // The upper bound is left out; equal bounds give that value.
  int Range(int min, int maxExclusive);
  // Both bounds are included.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  template <class List>
  void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
      std::iter_swap(std::begin(list) + (count - 1), std::begin(list) + Range(0, count));
    }
  }

  // Throws for an empty list.
  template <class List>
  auto Pick(const List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
  }

 private:
  std::uint64_t m_state = 0;
};

// The game's one random source, for the main thread. A seeded run repeats exactly.
namespace Random {

RandomStream& Stream();
void Seed(std::uint64_t seed);

float Value();
int Range(int min, int maxExclusive);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

template <class List>
void Shuffle(List& list) {
  Stream().Shuffle(list);
}

template <class List>
auto Pick(const List& list) {
  return Stream().Pick(list);
}

}  // namespace Random
}  // namespace varnex
