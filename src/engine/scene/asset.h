#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ptr.h"

namespace varnex {

class DataNode;

// Shared, read-only content: a prefab, image, material, clip, graph...
class Asset {
 public:
  virtual ~Asset() = default;

  // "widgets/button"; empty for one made at run time.
  const std::string& Path() const { return m_assetPath; }
  // The path's last part, unless it was renamed.
  const std::string& Name() const { return m_assetName; }
  void SetName(std::string name) { m_assetName = std::move(name); }
  void SetPath(std::string path);

 private:
  std::string m_assetPath;
  std::string m_assetName;
};

// An asset before decoding. "ui/a.mat.yaml" has the path "ui/a" and the kind "mat".
struct AssetFile {
  // For YAML kinds, whose bytes are text or DataNode's binary form.
  DataNode ParseData() const;

  std::string path;
  std::string kind;
  std::string bytes;
  // The file to name in errors, if the bytes do not say it themselves.
  std::string source;
};

// A place that assets come from: an open bundle, the content folder, a test's texts.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual std::optional<AssetFile> Read(std::string_view path) = 0;
};

// Finds assets by path in the mounted sources and keeps each once it is decoded.
namespace AssetLibrary {

using Decoder = Ptr<Asset> (*)(const AssetFile& file);

// Returns true so that it can initialise a namespace-scope constant.
bool RegisterKind(std::string_view kind, Decoder decoder);

// The newest source is asked first. Assets outlive the source they came from.
Subscription Mount(Ptr<AssetSource> source);

// Null if no source has the path. Throws ContentError if the file is faulty.
Ptr<Asset> FindAny(std::string_view path);

// Decodes a file without keeping the result.
Ptr<Asset> Decode(const AssetFile& file);

// The parsed tree of a YAML asset, for assets that build on others. Null if there is none.
Ptr<const DataNode> FindData(std::string_view path);

// Drops what is kept of a path. For content that was published anew, not for saving memory.
void Forget(std::string_view path);

// Tells of every path that is asked for, kept or not, so that packing learns what needs what.
Event<std::string_view>& Requested();

// Set while packing, when loading also runs the checks that play does without.
bool IsChecking();
void SetChecking(bool checking);

[[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type);

// Null also if the asset is not a T.
template <class T>
Ptr<T> Find(std::string_view path) {
  return FindAny(path).As<T>();
}

// Throws ContentError instead of giving null.
template <class T>
Ptr<T> Load(std::string_view path) {
  Ptr<T> asset = Find<T>(path);
  if (!asset) ThrowMissing(path, typeid(T));
  return asset;
}

}  // namespace AssetLibrary
}  // namespace varnex
