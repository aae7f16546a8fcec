#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnex {

// Text that is not JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value that tells 1 from 1.0 and keeps an object's members in order.
//   Json::Object().Set("Level", 10).Set("Tags", Json::Array().Append("a")).Dump()
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

  Json();
  Json(bool value);
  Json(int value);
  Json(unsigned value);
  Json(int64_t value);
  Json(size_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json Array();
  static Json Object();

  static Json Parse(std::string_view text);
  // Only a number written with a decimal point is real; any other that is no 64-bit integer,
  // such as 1e3, reads as the integer 0.
  static Json ParseWithPointedReals(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact: no spaces or line breaks.
  std::string Dump() const;

  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsBool() const { return m_kind == Kind::Bool; }
  bool IsInteger() const { return m_kind == Kind::Integer; }
  bool IsReal() const { return m_kind == Kind::Real; }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsText() const { return m_kind == Kind::Text; }
  bool IsArray() const { return m_kind == Kind::Array; }
  bool IsObject() const { return m_kind == Kind::Object; }

  // These throw for another kind. AsDouble() and AsFloat() take either kind of number.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsText() const;

  // These give the fallback for another kind, and so for an absent member.
  bool BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
  int IntOr(int fallback) const { return IsInteger() ? AsInt() : fallback; }
  int64_t Int64Or(int64_t fallback) const { return IsInteger() ? AsInt64() : fallback; }
  double DoubleOr(double fallback) const { return IsNumber() ? AsDouble() : fallback; }
  std::string TextOr(std::string_view fallback) const;

  // The items of an array, or the values of an object, each of which knows its Key().
  const std::vector<Json>& Items() const { return m_items; }
  size_t Size() const { return m_items.size(); }
  const std::string& Key() const { return m_key; }

  const Json* Find(std::string_view key) const;
  // Null if the key is absent.
  const Json& operator[](std::string_view key) const;

  // These turn null into an object or an array, and return this value for chaining.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json value);

 private:
  void Require(Kind kind) const;

  Kind m_kind = Kind::Null;
  int64_t m_integer = 0;
  double m_real = 0;
  std::string m_text;
  std::string m_key;
  std::vector<Json> m_items;
};

}  // namespace varnex
