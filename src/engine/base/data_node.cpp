#include "engine/base/data_node.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace varnex {
namespace {

template <class Number, class... Base>
Number ReadNumber(const DataNode& node, std::string_view text, std::string_view expected,
                  Base... base) {
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) {
    node.Fail(fmt::format("expected {}, found \"{}\"", expected, node.AsText()));
  }
  return value;
}

}  // namespace

DataNode::DataNode() = default;
DataNode::DataNode(std::string scalar) : m_kind(Kind::Scalar), m_text(std::move(scalar)) {}
DataNode::DataNode(const DataNode& other) = default;
DataNode::DataNode(DataNode&& other) noexcept = default;
DataNode::~DataNode() = default;

DataNode& DataNode::operator=(DataNode other) noexcept {
  m_kind = other.m_kind;
  m_line = other.m_line;
  m_file.swap(other.m_file);
  m_key.swap(other.m_key);
  m_text.swap(other.m_text);
  m_items.swap(other.m_items);
  return *this;
}

DataNode DataNode::List() {
  DataNode node;
  node.m_kind = Kind::List;
  return node;
}

DataNode DataNode::Map() {
  DataNode node;
  node.m_kind = Kind::Map;
  return node;
}

const std::string& DataNode::AsText() const {
  if (IsList() || IsMap()) Fail("expected a single value");
  return m_text;
}

bool DataNode::AsBool() const {
  if (AsText() != "true" && m_text != "false") {
    Fail(fmt::format("expected true or false, found \"{}\"", m_text));
  }
  return m_text == "true";
}

int DataNode::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

int64_t DataNode::AsInt64() const {
  const std::string_view text = AsText();
  const bool hexadecimal = text.starts_with("0x");
  return ReadNumber<int64_t>(*this, text.substr(hexadecimal ? 2 : 0), "a whole number",
                             hexadecimal ? 16 : 10);
}

float DataNode::AsFloat() const { return ReadNumber<float>(*this, AsText(), "a number"); }
double DataNode::AsDouble() const { return ReadNumber<double>(*this, AsText(), "a number"); }

std::vector<DataNode> DataNode::OneOrMany() const {
  return IsList() || IsNull() ? m_items : std::vector<DataNode>(1, *this);
}

const DataNode* DataNode::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(m_items, key, &DataNode::m_key);
  return found == m_items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view key) {
  return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const {
  static const DataNode kNull;
  const DataNode* found = Find(key);
  return found ? *found : kNull;
}

const DataNode& DataNode::At(std::string_view key) const {
  const DataNode* found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

const DataNode& DataNode::At(size_t index) const {
  if (index >= Size()) Fail(fmt::format("expected a list of at least {} items", index + 1));
  return m_items[index];
}

DataNode& DataNode::Set(std::string_view key, DataNode value) {
  value.m_key = key;
  if (!value.m_file) value.SetPlace(*this);
  DataNode& slot = Ensure(value.m_key);
  return slot = std::move(value);
}

DataNode& DataNode::Ensure(std::string_view key) {
  if (IsNull()) m_kind = Kind::Map;
  if (!IsMap()) Fail("expected a map");
  if (DataNode* found = Find(key)) return *found;
  DataNode& added = m_items.emplace_back();
  added.m_key = key;
  added.SetPlace(*this);
  return added;
}

DataNode& DataNode::Append(DataNode value) {
  if (IsNull()) m_kind = Kind::List;
  if (!IsList()) Fail("expected a list");
  value.m_key.clear();
  if (!value.m_file) value.SetPlace(*this);
  return m_items.emplace_back(std::move(value));
}

DataNode DataNode::Take(std::string_view key) {
  DataNode* found = Find(key);
  if (!found) return {};
  DataNode taken = std::move(*found);
  m_items.erase(m_items.begin() + (found - m_items.data()));
  return taken;
}

void DataNode::SetText(std::string scalar) {
  m_kind = Kind::Scalar;
  m_text = std::move(scalar);
  m_items.clear();
}

void DataNode::SetPlace(const DataNode& sameAs) {
  m_file = sameAs.m_file;
  m_line = sameAs.m_line;
}

std::string DataNode::Where() const { return m_file ? fmt::format("{}:{}", *m_file, m_line) : ""; }

void DataNode::Fail(std::string_view message) const {
  throw ContentError(m_file ? fmt::format("{}: {}", Where(), message) : std::string(message));
}

}  // namespace varnex
