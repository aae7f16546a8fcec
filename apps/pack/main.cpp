/*
 * Packs a folder of sources into an output folder, or only validates them, and prints each problem
 * found on standard error. The problems are gathered inside the guarded call and printed after it,
 * so the exit status can tell a faulty source from a run that broke off.
 */
#include <CLI/CLI.hpp>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "pack/packer.h"

using namespace varnex;

int main(int argc, char** argv) {
  pack::PackOptions options{.content = Paths::Root() / "content",
                            .output = Paths::PackedContent(),
                            .cache = Paths::UserCache() / "pack"};
  bool checkOnly = false;
  bool keepGoing = false;
  CLI::App app("Turns the sources in content/ into bundles.");
  app.add_flag("--check", checkOnly, "Only validate");
  app.add_flag("--keep-going", keepGoing, "Report faulty sources but succeed");
  app.add_option("--content", options.content, "Folder of sources");
  app.add_option("--output", options.output, "Folder to write to");
  app.set_version_flag("--version", VARNEX_VERSION);
  CLI11_PARSE(app, argc, argv);
  // An empty output path is how validation alone is asked for. Clearing it after parsing lets
  // --check win over --output.
  if (checkOnly) options.output.clear();

  std::vector<std::string> problems;
  const bool ran = Guarded("varnex-pack", [&] { problems = pack::Pack(options); });
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  ResetGlobals();
  // --keep-going forgives listed problems, not a broken run: two problems with the flag give 0,
  // but a false from the guarded call gives 1 either way.
  return ran && (problems.empty() || keepGoing) ? 0 : 1;
}
