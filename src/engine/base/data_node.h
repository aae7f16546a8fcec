#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnex {

// A fault in a content file. Its text starts with "file:line: " where the place is known.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A tree of scalars, lists and maps, as read from YAML, that remembers where each node was
// written. The As...() readers throw a ContentError that names that place.
class DataNode {
 public:
  enum class Kind : uint8_t { Null, Scalar, List, Map };

  DataNode();
  explicit DataNode(std::string scalar);
  DataNode(const DataNode& other);
  DataNode(DataNode&& other) noexcept;
  DataNode& operator=(DataNode other) noexcept;
  ~DataNode();

  static DataNode List();
  static DataNode Map();

  // Reads YAML text, or the bytes that Encode() wrote.
  static DataNode Parse(std::string_view bytes, std::string_view file = "");
  std::string Encode() const;

  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsScalar() const { return m_kind == Kind::Scalar; }
  bool IsList() const { return m_kind == Kind::List; }
  bool IsMap() const { return m_kind == Kind::Map; }

  // Null reads as the empty text.
  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;

  // The items of a list, or the values of a map in written order, each of which knows its Key().
  const std::vector<DataNode>& Items() const { return m_items; }
  std::vector<DataNode>& Items() { return m_items; }
  size_t Size() const { return m_items.size(); }
  const std::string& Key() const { return m_key; }

  // The items of a list, nothing for null, and otherwise this node alone.
  std::vector<DataNode> OneOrMany() const;

  const DataNode* Find(std::string_view key) const;
  DataNode* Find(std::string_view key);
  // A null node if the key is absent.
  const DataNode& operator[](std::string_view key) const;
  // These throw if the key or position is absent.
  const DataNode& At(std::string_view key) const;
  const DataNode& At(size_t index) const;

  // Set and Ensure turn a null node into a map; Append turns it into a list. A value that has no
  // place of its own takes this node's.
  DataNode& Set(std::string_view key, DataNode value);
  DataNode& Ensure(std::string_view key);
  DataNode& Append(DataNode value);
  // Removes a key and returns its value, or a null node.
  DataNode Take(std::string_view key);

  void SetText(std::string scalar);
  void SetPlace(const DataNode& sameAs);

  // "file:line", or empty.
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class DataNodeCodec;

  Kind m_kind = Kind::Null;
  int m_line = 0;
  std::shared_ptr<const std::string> m_file;
  std::string m_key;
  std::string m_text;
  std::vector<DataNode> m_items;
};

}  // namespace varnex
