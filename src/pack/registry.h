#pragma once

#include <string>
#include <vector>

#include "pack/content.h"

// How sources become assets. Each file registers its own part:
//   const bool kRegistered = RegisterConverter({"sound.yaml", "sound", 1, Synthesise});
// A "NAME.KIND.yaml" without a converter is packed as it stands, as an asset of that kind.
namespace varnex::pack {

// Turns each source with one extension into one asset at the same path. It runs on any thread and
// throws to refuse a source. Results are cached by the source's bytes: raise `version` whenever
// the code's output changes.
struct Converter {
  std::string extension;
  std::string kind;
  int version = 1;
  std::string (*convert)(const Source& source) = nullptr;
};

enum class Stage {
  // After the converters: makes assets from several sources.
  Merge,
  // From here on the asset library serves the content, so a step can load what it works from.
  Derive,
  // After every asset has been loaded once: only reports.
  Check,
};

// Works on the whole content, on the main thread. Steps of one stage run in the order of names.
struct Step {
  std::string name;
  Stage stage = Stage::Merge;
  void (*run)(Content& content) = nullptr;
  // Sources whose file name under content/ starts with one of these ("tables/") or ends with one
  // (".nav.yaml") are this step's to read, and are not packed otherwise.
  std::vector<std::string> claims;
};

bool RegisterConverter(Converter converter);
bool RegisterStep(Step step);

const Converter* FindConverter(std::string_view extension);
const std::vector<Step>& Steps();

}  // namespace varnex::pack
