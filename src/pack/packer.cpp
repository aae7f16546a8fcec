/*
 * Runs the whole packing: it reads the sources, compares their stamp with that of the last
 * faultless run, builds the assets stage by stage and publishes them. Failures in steps and in
 * publishing are gathered in Content, so that one run shows as many problems as it can. The stamp
 * is written only when there are none.
 */
#include "pack/packer.h"

#include "engine/base/hash.h"
#include "engine/base/settings.h"
#include "pack/bundle_plan.h"
#include "pack/convert.h"
#include "pack/publish.h"
#include "pack/registry.h"
#include "pack/sources.h"
#include "pack/trial_load.h"

namespace varnex::pack {
namespace {

constexpr const char* kStampFile = "stamp";

// Stands for everything that decides the output.
std::string Stamp(const std::vector<Source>& sources) {
  const auto built = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch();
  std::string inputs = std::to_string(built.count());
  for (const Source& source : sources) inputs += source.file + Sha1(source.bytes);
  // The pass phrase is the key of the hash, so changing it also makes the stamp differ and the
  // bundles get encrypted anew.
  return ToHex(HmacSha256(Settings::Text("asset_pass_phrase"), inputs));
}

void RunSteps(Content& content, Stage stage) {
  for (const Step& step : Steps()) {
    // A step that throws is reported, and the later steps of its stage still run.
    if (step.stage == stage) content.Attempt(step.name, [&] { step.run(content); });
  }
}

void Build(Content& content) {
  ConvertSources(content);
  RunSteps(content, Stage::Merge);
  // Held until the function returns, as the Derive steps, the trial load and the checks all work
  // through the library.
  const Subscription mounted = MountInLibrary(content);
  RunSteps(content, Stage::Derive);
  LoadEveryAsset(content);
  RunSteps(content, Stage::Check);
  // Added last, so the markers take no part in the trial load or the checks.
  AddPackageMarkers(content);
}

}  // namespace

std::vector<std::string> Pack(const PackOptions& options) {
  if (!std::filesystem::is_directory(options.content)) {
    return {options.content.string() + ": there is no such folder"};
  }
  const bool publishes = !options.output.empty();
  std::vector<Source> sources = ReadSources(options.content);
  const std::string stamp = Stamp(sources);
  // A stamp that cannot be read compares unequal to any text, so a new output folder is always
  // built. A run that only checks never takes this way out.
  if (publishes && TryReadFile(options.output / kStampFile) == stamp) return {};

  std::vector<std::string> problems;
  Content content(options.content, options.cache, ExpandFamilies(std::move(sources), problems));
  for (std::string& problem : problems) content.Report(std::move(problem));
  Build(content);

  if (publishes) {
    // The old stamp goes before the first file is written. Otherwise a run cut short could leave
    // half-replaced output under a stamp that a later run, with the old sources back, would
    // accept.
    RemovePath(options.output / kStampFile);
    const auto publish = [&] { Publish(content, options.output); };
    content.Attempt(options.output.string(), publish);
    if (content.Problems().empty()) WriteFile(options.output / kStampFile, stamp);
  }
  std::vector<std::string> found;
  for (const std::string& problem : content.Problems()) {
    found.push_back(InFolder(options.content, problem));
  }
  return found;
}

}  // namespace varnex::pack
