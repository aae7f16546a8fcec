#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/files.h"

namespace varnex::pack {

// How sources are named in messages and in packed data, whatever folder they came from, so that
// the bytes do not depend on where the checkout lies.
inline constexpr std::string_view kSourceLabel = "content/";

// One file under content/, or one row of a family.
struct Source {
  std::string file;       // "content/SE/hit.sound.yaml", for messages
  std::string path;       // "SE/hit"
  std::string extension;  // "sound.yaml"
  std::string bytes;

  DataNode Yaml() const { return DataNode::Parse(bytes, file); }
};

// Bytes for the decoder that is registered for `kind`.
struct PackedAsset {
  std::string path;
  std::string kind;
  std::string bytes;
};

// Everything that is being packed, and what is wrong with it.
class Content {
 public:
  // The assets by path, then kind.
  using AssetMap = std::map<std::pair<std::string, std::string>, PackedAsset>;

  Content(Path folder, Path cacheFolder, std::vector<Source> sources = {});

  // The content/ folder.
  const Path& Folder() const { return m_folder; }

  // In the order of their paths. `prefix` is the start of a path, such as "tables/".
  const std::vector<Source>& Sources() const { return m_sources; }
  std::vector<const Source*> SourcesUnder(std::string_view prefix) const;

  // Throws if the path already has an asset.
  void Add(std::string path, std::string kind, std::string bytes);
  const AssetMap& Assets() const { return m_assets; }
  const PackedAsset* Find(std::string_view path, std::string_view kind) const;
  const PackedAsset* Find(std::string_view path) const;
  bool Has(std::string_view path) const { return Find(path) != nullptr; }

  // Makes the bundle of one asset open that of another. Assets loaded by a decoder need no call.
  void AddDependency(const std::string& path, const std::string& needed);
  const std::map<std::string, std::set<std::string>>& Dependencies() const {
    return m_dependencies;
  }

  // What `make` gives, kept between runs and checkouts. `key` must hold all that decides the
  // result, a version of the code included. Safe on any thread.
  std::string Cached(std::string_view key, const std::function<std::string()>& make) const;

  // Fails the run, which goes on to find more. Start the message with "file:line: ".
  void Report(std::string problem);
  // Runs `action` and reports what it throws, led by `file` unless it names a place itself.
  bool Attempt(std::string_view file, const std::function<void()>& action);
  const std::vector<std::string>& Problems() const { return m_problems; }

 private:
  Path m_folder;
  Path m_cacheFolder;
  std::vector<Source> m_sources;
  AssetMap m_assets;
  std::map<std::string, std::set<std::string>> m_dependencies;
  std::vector<std::string> m_problems;
};

}  // namespace varnex::pack
