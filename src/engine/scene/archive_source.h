#pragma once

#include "engine/base/archive.h"
#include "engine/scene/asset.h"

namespace varnex {

// Serves an archive whose entries are named "PATH.KIND".
class ArchiveSource final : public AssetSource {
 public:
  explicit ArchiveSource(Archive archive) : m_archive(std::move(archive)) {}

  std::optional<AssetFile> Read(std::string_view path) override;

  // The paths of all assets below a folder.
  std::vector<std::string> PathsUnder(std::string_view folder) const;

 private:
  Archive m_archive;
};

// Bytes as they were written: the kind "text", from *.txt and *.json.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : m_text(std::move(text)) {}

  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace varnex
