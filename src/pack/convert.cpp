/*
 * Turns each unclaimed source into one asset, through the converter for its extension or, for
 * other YAML, by encoding it as data. The conversions run on worker threads and leave their result
 * or exception in a future; the calling thread then collects these in source order, so assets and
 * problems do not depend on which thread finished first.
 */
#include "pack/convert.h"

#include <future>
#include <thread>

#include "pack/bundle_plan.h"
#include "pack/registry.h"

namespace varnex::pack {
namespace {

constexpr std::string_view kYamlSuffix = ".yaml";

std::string CompileYaml(const Source& source) { return source.Yaml().Encode(); }

std::string Verbatim(const Source& source) { return source.bytes; }

const bool kRegistered = RegisterConverter({"txt", "text", 1, Verbatim}) &&
                         RegisterConverter({"json", "text", 1, Verbatim}) &&
                         RegisterConverter({"html", "html", 1, Verbatim});

bool IsClaimed(const Source& source) {
  const std::string name = source.path + "." + source.extension;
  for (const Step& step : Steps()) {
    for (const std::string& claim : step.claims) {
      if (name.starts_with(claim) || name.ends_with(claim)) return true;
    }
  }
  // BundleRules holds the name of this file, which is configuration and not an asset, so no step
  // has to claim it.
  return name == BundleRules::kFile;
}

PackedAsset Convert(const Content& content, const Source& source) {
  if (const Converter* converter = FindConverter(source.extension)) {
    // The path is not in the key, so equal files with one extension share a cached result. A
    // converter's output must therefore depend on the bytes alone.
    const auto key = fmt::format("{} {} {}", source.extension, converter->version, source.bytes);
    return {source.path, converter->kind,
            content.Cached(key, [&] { return converter->convert(source); })};
  }
  // The suffix includes its dot, so "sound.yaml" passes and gives the kind "sound", while a bare
  // "yaml" names no kind and is refused.
  if (!source.extension.ends_with(kYamlSuffix)) {
    throw ContentError("nothing packs such a file; a YAML asset is named NAME.KIND.yaml");
  }
  // The encoding of a sample stands for the version of the encoder.
  static const std::string kEncoder = DataNode::Parse("a: [b]").Encode();
  // The file name belongs in the key because Yaml() hands it to the parser along with the bytes.
  const auto key = fmt::format("{} {} {}", kEncoder, source.file, source.bytes);
  return {source.path, source.extension.substr(0, source.extension.size() - kYamlSuffix.size()),
          content.Cached(key, [&] { return CompileYaml(source); })};
}

// Each worker takes the next free index until none is left. The jthreads join when `workers` is
// destroyed, before the counter they share, so every task has finished on return. A task keeps its
// exception for the future, so a refused source does not end the worker.
void RunOnAllCores(std::vector<std::packaged_task<PackedAsset()>>& tasks) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency() may return 0 when the number is unknown.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < tasks.size(); index = next++) tasks[index]();
    });
  }
}

}  // namespace

void ConvertSources(Content& content) {
  std::vector<const Source*> sources;
  std::vector<std::packaged_task<PackedAsset()>> tasks;
  for (const Source& source : content.Sources()) {
    if (IsClaimed(source)) continue;
    sources.push_back(&source);
    tasks.emplace_back([&] { return Convert(content, source); });
  }
  RunOnAllCores(tasks);
  for (size_t i = 0; i < tasks.size(); ++i) {
    content.Attempt(sources[i]->file, [&] {
      // get() throws again here what the conversion threw, which lets Attempt report it under the
      // right file.
      PackedAsset asset = tasks[i].get_future().get();
      content.Add(std::move(asset.path), std::move(asset.kind), std::move(asset.bytes));
    });
  }
}

}  // namespace varnex::pack
