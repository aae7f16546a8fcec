#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnex::StringBufferTemporary {

// A scratch text that keeps its capacity: `std::string path = Sbt::i() + "Icon/" + id;`
// The shared one serves one text at a time, on the main thread.
class Sbt {
 public:
  static constexpr size_t kSharedCapacity = 1024;

  explicit Sbt(size_t capacity = kSharedCapacity) { sb.reserve(capacity); }

  // The shared builder, emptied.
  static Sbt& i();

  Sbt& operator+(std::string_view text);
  Sbt& operator+(char character);
  Sbt& operator+(int number);
  Sbt& operator+(int64_t number);
  Sbt& operator+(float number);

  std::string& StringBuilder() { return sb; }
  std::string ToString() const { return sb; }
  operator std::string() const { return sb; }

  // Exactly `digits` digits after the sign, padded with zeros or cut at the front; as many as the
  // number needs for a count below 1.
  static std::string ToString(int number, int digits);
  // Takes a composite pattern such as "{0:#0.0}".
  static std::string ToString(float number, std::string_view pattern);
  static std::string ToHexString(std::string_view bytes, bool isLower);

 private:
  std::string sb;
};

}  // namespace varnex::StringBufferTemporary

namespace varnex {
using StringBufferTemporary::Sbt;
}  // namespace varnex
