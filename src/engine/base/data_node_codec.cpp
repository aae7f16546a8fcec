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
      File(node.m_file.get());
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

    // Nodes that stand together mostly share their file, which is then named by the number that
    // the text table gave it without looking it up again.
    void File(const std::string* file) {
      if (!file || file != m_lastFile) {
        m_lastFileNumber = Text(file ? std::string_view(*file) : "");
        m_lastFile = file;
      } else {
        Number(m_lastFileNumber);
      }
    }

    size_t Text(std::string_view text) {
      const auto [entry, isNew] = m_texts.try_emplace(text, m_texts.size());
      Number(entry->second);
      if (isNew) {
        Number(text.size());
        m_bytes += text;
      }
      return entry->second;
    }

    std::string m_bytes{kMagic};
    std::unordered_map<std::string_view, size_t> m_texts;
    const std::string* m_lastFile = nullptr;
    size_t m_lastFileNumber = 0;
  };

  class Reader {
   public:
    explicit Reader(std::string_view bytes) : m_rest(bytes.substr(kMagic.size())) {}

    DataNode Node() {
      DataNode node;
      Fill(node, 0);
      return node;
    }

   private:
    // Items are read where they stand in their list rather than moved there.
    void Fill(DataNode& node, int depth) {
      constexpr int kDeepest = 200;
      node.m_kind = static_cast<DataNode::Kind>(Number());
      Require(depth < kDeepest && node.m_kind <= DataNode::Kind::Map);
      if (const SharedText& file = Text(); !file->empty()) node.m_file = file;
      node.m_line = static_cast<int>(Number());
      if (const SharedText& key = Text(); !key->empty()) node.m_key = *key;
      if (const SharedText& text = Text(); !text->empty()) node.m_text = *text;
      const size_t count = Number();
      Require(count <= m_rest.size());
      node.m_items.resize(count);
      for (DataNode& item : node.m_items) Fill(item, depth + 1);
    }

    static void Require(bool condition) {
      if (!condition) throw ContentError("damaged data tree");
    }

    // Most numbers are below 128, and take this short way.
    size_t Number() {
      if (!m_rest.empty() && static_cast<uint8_t>(m_rest.front()) < 0x80) {
        const auto value = static_cast<uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return value;
      }
      return LongNumber();
    }

    [[gnu::noinline]] size_t LongNumber() {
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
