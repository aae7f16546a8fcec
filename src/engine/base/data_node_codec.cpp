#include <unordered_map>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/data_node.h"

namespace varnex {

// Reads trees from YAML, and reads and writes the binary form that packed content uses. In that
// form numbers are base-128, and a text is written once and then named by its position.
class DataNodeCodec {
 public:
  static constexpr std::string_view kMagic{"\0VDN", 4};
  using SharedText = std::shared_ptr<const std::string>;

  static DataNode FromYaml(const YAML::Node& source, const SharedText& file, int line) {
    DataNode node;
    node.m_file = file;
    node.m_line = source.IsNull() ? line : source.Mark().line + 1;
    if (source.IsScalar()) node.SetText(source.Scalar());
    if (source.IsSequence()) {
      node.m_kind = DataNode::Kind::List;
      for (const auto& item : source) node.Append(FromYaml(item, file, node.m_line));
    }
    if (source.IsMap()) {
      node.m_kind = DataNode::Kind::Map;
      for (const auto& entry : source) {
        const int keyLine = entry.first.Mark().line + 1;
        DataNode value = FromYaml(entry.second, file, keyLine);
        value.m_line = keyLine;
        const std::string& key = entry.first.Scalar();
        if (node.Find(key)) value.Fail(fmt::format("\"{}\" is given twice", key));
        node.Set(key, std::move(value));
      }
    }
    return node;
  }

  class Writer {
   public:
    std::string Write(const DataNode& root) {
      Node(root);
      return std::move(m_bytes);
    }

   private:
    void Node(const DataNode& node) {
      Number(static_cast<size_t>(node.m_kind));
      Text(node.m_file ? std::string_view(*node.m_file) : "");
      Number(node.m_line);
      Text(node.m_key);
      Text(node.m_text);
      Number(node.m_items.size());
      for (const DataNode& item : node.m_items) Node(item);
    }

    void Number(size_t value) {
      for (; value >= 0x80; value >>= 7) m_bytes += static_cast<char>(value | 0x80);
      m_bytes += static_cast<char>(value);
    }

    void Text(std::string_view text) {
      const auto [entry, isNew] = m_texts.emplace(text, m_texts.size());
      Number(entry->second);
      if (!isNew) return;
      Number(text.size());
      m_bytes += text;
    }

    std::string m_bytes{kMagic};
    std::unordered_map<std::string_view, size_t> m_texts;
  };

  class Reader {
   public:
    explicit Reader(std::string_view bytes) : m_rest(bytes.substr(kMagic.size())) {}

    DataNode Node(int depth = 0) {
      constexpr int kDeepest = 200;
      DataNode node;
      node.m_kind = static_cast<DataNode::Kind>(Number());
      Require(depth < kDeepest && node.m_kind <= DataNode::Kind::Map);
      if (const SharedText& file = Text(); !file->empty()) node.m_file = file;
      node.m_line = static_cast<int>(Number());
      node.m_key = *Text();
      node.m_text = *Text();
      const size_t count = Number();
      Require(count <= m_rest.size());
      node.m_items.reserve(count);
      for (size_t i = 0; i < count; ++i) node.m_items.push_back(Node(depth + 1));
      return node;
    }

   private:
    static void Require(bool condition) {
      if (!condition) throw ContentError("damaged data tree");
    }

    size_t Number() {
      size_t value = 0;
      for (int shift = 0;; shift += 7) {
        Require(!m_rest.empty() && shift < 35);
        const auto byte = static_cast<uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        value |= static_cast<size_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return value;
      }
    }

    const SharedText& Text() {
      const size_t index = Number();
      if (index < m_texts.size()) return m_texts[index];
      const size_t size = Number();
      Require(index == m_texts.size() && size <= m_rest.size());
      m_texts.push_back(std::make_shared<std::string>(m_rest.substr(0, size)));
      m_rest.remove_prefix(size);
      return m_texts.back();
    }

    std::string_view m_rest;
    std::vector<SharedText> m_texts;
  };
};

DataNode DataNode::Parse(std::string_view bytes, std::string_view file) {
  if (bytes.starts_with(DataNodeCodec::kMagic)) return DataNodeCodec::Reader(bytes).Node();
  try {
    const auto name = file.empty() ? nullptr : std::make_shared<std::string>(file);
    return DataNodeCodec::FromYaml(YAML::Load(std::string(bytes)), name, 1);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

std::string DataNode::Encode() const { return DataNodeCodec::Writer().Write(*this); }

}  // namespace varnex
