/*
 * Implements the Json value and reads and writes its text through nlohmann::json. Ordinary parsing
 * builds a library document and copies it into Json, while the pointed-reals parser listens to the
 * reader's events, which carry the spelling of a number. Dumping copies the other way. Both
 * parsers limit nesting, and their failures come out as JsonError.
 */
#include "engine/base/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace varnex {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 100;
// Indexed by Kind, so the order must match the enum: Kind::Text is 4 and finds "a text".
constexpr std::array kKindNames = {"null",   "a boolean", "an integer", "a number",
                                   "a text", "an array",  "an object"};

Json FromDocument(const Document& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Must come before is_number(), which is true of integers as well; otherwise 1 would become the
  // real 1.0.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  Json result = value.is_array() ? Json::Array() : Json::Object();
  // An iterator's key() throws for an array, so only objects ask for it.
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (value.is_array()) {
      result.Append(FromDocument(*item));
    } else {
      result.Set(item.key(), FromDocument(*item));
    }
  }
  return result;
}

Document ToDocument(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInt64();
  if (value.IsReal()) return value.AsDouble();
  if (value.IsText()) return value.AsText();
  if (value.IsNull()) return nullptr;
  Document result = value.IsArray() ? Document::array() : Document::object();
  for (const Json& item : value.Items()) {
    (value.IsArray() ? result.emplace_back() : result[item.Key()]) = ToDocument(item);
  }
  return result;
}

// The reader calls this as it parses, so too deep a text is refused before FromDocument recurses
// into it. JsonError is no Document::exception and passes through the catch in Parse unchanged.
bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&) {
  if (depth > kMaxDepth) throw JsonError("the JSON text is nested too deeply");
  return true;
}

// Builds the value from the reader's events, which give the text of each number.
class PointedRealsBuilder {
 public:
  Json Take() { return std::move(m_result); }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    // 9223372036854775807 is kept; 9223372036854775808 no longer fits int64_t and reads as 0.
    return Add(value <= uint64_t{INT64_MAX} ? static_cast<int64_t>(value) : int64_t{0});
  }
  bool number_float(double value, const std::string& text) {
    // Integers too long for 64 bits arrive here too and, having no point, become 0. 1.5e3 has one
    // and stays 1500.
    return text.find('.') == std::string::npos ? Add(int64_t{0}) : Add(value);
  }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Document::binary_t&) { return false; }
  // Only remembers the name for the value that follows. Each open container has its own slot, so
  // the keys of an inner object don't overwrite the name under which its parent will store it.
  bool key(std::string& key) {
    m_keys.back() = std::move(key);
    return true;
  }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // Throws instead of returning false, because ParseWithPointedReals does not look at the result
  // of sax_parse.
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

 private:
  bool Add(Json value) {
    if (m_open.empty()) {
      m_result = std::move(value);
    } else if (m_open.back().IsArray()) {
      m_open.back().Append(std::move(value));
    } else {
      m_open.back().Set(m_keys.back(), std::move(value));
    }
    return true;
  }

  // m_open and m_keys grow and shrink together; arrays get an unused key slot to keep them level.
  // A 100th nested container is accepted and a 101st throws.
  bool Open(Json container) {
    if (std::ssize(m_open) >= kMaxDepth) throw JsonError("the JSON text is nested too deeply");
    m_open.push_back(std::move(container));
    m_keys.emplace_back();
    return true;
  }

  // The container leaves both stacks before Add, which then sees its parent and the parent's
  // pending key. In [[1]] the inner array is appended to the outer one, which in turn finds
  // nothing open and becomes the result.
  bool Close() {
    Json done = std::move(m_open.back());
    m_open.pop_back();
    m_keys.pop_back();
    return Add(std::move(done));
  }

  std::vector<Json> m_open;
  std::vector<std::string> m_keys;
  Json m_result;
};

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_kind(Kind::Bool), m_integer(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(unsigned value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : m_kind(Kind::Integer), m_integer(value) {}
Json::Json(size_t value) : Json(static_cast<int64_t>(value)) {}
Json::Json(double value) : m_kind(Kind::Real), m_real(value) {}
// Without this overload a string literal would convert to bool, which C++ prefers to a conversion
// through a class.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
  Json array;
  array.m_kind = Kind::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object.m_kind = Kind::Object;
  return object;
}

Json Json::Parse(std::string_view text) {
  try {
    return FromDocument(Document::parse(text, RefuseDeepNesting));
  } catch (const Document::exception& error) {
    throw JsonError(error.what());
  }
}

Json Json::ParseWithPointedReals(std::string_view text) {
  PointedRealsBuilder builder;
  try {
    Document::sax_parse(text, &builder);
  } catch (const Document::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Take();
}

// The text "null" gives a Json that is null, not an empty optional.
std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  // The -1 turns indentation off. Invalid UTF-8 is written as the replacement character, where the
  // library's default would throw.
  return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const {
  Require(Kind::Bool);
  return m_integer != 0;
}

int Json::AsInt() const { return static_cast<int>(AsInt64()); }

int64_t Json::AsInt64() const {
  Require(Kind::Integer);
  return m_integer;
}

double Json::AsDouble() const {
  // Integers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992.
  if (IsInteger()) return static_cast<double>(m_integer);
  Require(Kind::Real);
  return m_real;
}

const std::string& Json::AsText() const {
  Require(Kind::Text);
  return m_text;
}

std::string Json::TextOr(std::string_view fallback) const {
  return IsText() ? m_text : std::string(fallback);
}

// A linear search. The pointer leads into m_items, so adding a member can invalidate it.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Json& item : m_items) {
    if (item.m_key == key) return &item;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // One shared null that outlives the call, so lookups can be chained: value["a"]["b"] is null
  // when "a" is absent.
  static const Json kNull;
  const Json* found = Find(key);
  return found ? *found : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) m_kind = Kind::Object;
  Require(Kind::Object);
  value.m_key = key;
  // The pointer becomes an index, so an existing member is replaced where it stands: setting "a",
  // "b" and "a" again leaves the order a, b.
  const Json* existing = Find(key);
  (existing ? m_items[existing - m_items.data()] : m_items.emplace_back()) = std::move(value);
  return *this;
}

Json& Json::Append(Json value) {
  if (IsNull()) m_kind = Kind::Array;
  Require(Kind::Array);
  m_items.push_back(std::move(value));
  return *this;
}

void Json::Require(Kind kind) const {
  if (m_kind == kind) return;
  throw JsonError(fmt::format("expected {} but found {}", kKindNames.at(static_cast<size_t>(kind)),
                              kKindNames.at(static_cast<size_t>(m_kind))));
}

}  // namespace varnex
