/*
 * Checks that an expanded scene is kept on disk, read back while its inputs hold and expanded anew
 * when they do not. Expanded goes straight to ExpandPrefab and gives the reference that
 * ExpandScene must match. The tests share one scene path and so one kept file, which they take
 * apart, alter and write back between calls.
 */
#include "engine/prefab/expansion_cache.h"

#include <gmock/gmock.h>

#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/base/program_identity.h"
#include "engine/prefab/expansion.h"
#include "engine/scene/asset.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

constexpr char kHall[] = R"(
  children:
    - {use: lamp, name: Left}
    - {use: lamp, name: Right, tone: bright})";

const AssetFile& Hall() {
  static const AssetFile hall{"rooms/hall", "scene", kHall, "rooms/hall.scene.yaml"};
  return hall;
}

// Adding the lamp again with another tone changes a file the scene uses, not the scene itself.
// Only the left lamp follows, as the right one sets its own tone.
void AddLamp(const std::string& tone) {
  AddTextAsset("lamp.prefab.yaml",
               "params: {tone: " + tone + "}\ncomponents: [Lamp: {tone: $tone}]");
}

std::string Expanded(const AssetFile& scene) {
  return ExpandPrefab(scene.ParseData(), scene.path).Encode();
}

// Named by the hash of the scene's path, not of its contents, so an edited scene comes back to the
// same file.
Path KeptFile() { return Paths::Profile() / "expansions" / ToHex(Sha256(Hall().path)); }

// The kept file's header and tree, as it lays them out: a first line, the header's length in 16
// hexadecimal digits, the header, the tree.
struct KeptParts {
  std::string start;
  std::string header;
  std::string tree;
};

KeptParts Split(const std::string& bytes) {
  const size_t line = bytes.find('\n') + 1;
  const size_t length = std::stoul(bytes.substr(line, 16), nullptr, 16);
  return {bytes.substr(0, line + 16), bytes.substr(line + 16, length),
          bytes.substr(line + 16 + length)};
}

// Replaces the first match only. If there is none, the check names the text and replace then
// throws.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ExpansionCache, TheProgramHasAnIdentity) { EXPECT_EQ(ProgramIdentity().size(), 64u); }

// A tree written in the kept file's place, with its digest, is what the scene becomes: so the kept
// tree is read back rather than expanded again.
TEST(ExpansionCache, AKeptExpansionIsReadBackWhileItsFilesHold) {
  AddLamp("dim");
  const std::string fresh = Expanded(Hall());
  EXPECT_EQ(ExpandScene(Hall()).Encode(), fresh);
  ASSERT_TRUE(FileExists(KeptFile()));

  KeptParts kept = Split(ReadFile(KeptFile()));
  // Both words have six letters and both digests the same length, so the header's stated length
  // still holds.
  const std::string forged = Replaced(kept.tree, "bright", "sunny!");
  kept.header = Replaced(kept.header, ToHex(Sha256(kept.tree)), ToHex(Sha256(forged)));
  WriteFile(KeptFile(), kept.start + kept.header + forged);
  EXPECT_EQ(ExpandScene(Hall()).Encode(), Replaced(fresh, "bright", "sunny!"));

  ForgetKeptExpansions();
  EXPECT_FALSE(FileExists(KeptFile()));
  EXPECT_EQ(ExpandScene(Hall()).Encode(), fresh);
}

TEST(ExpansionCache, AChangedFileOrADamagedKeptFileIsExpandedAnew) {
  AddLamp("dim");
  ExpandScene(Hall());
  const std::string kept = ReadFile(KeptFile());

  AddLamp("warm");
  EXPECT_EQ(ExpandScene(Hall()).Encode(), Expanded(Hall()));
  EXPECT_THAT(ExpandScene(Hall()).Encode(), testing::HasSubstr("warm"));

  // Same path but other contents: the kept file is found and must be turned down.
  AssetFile moved = Hall();
  moved.bytes = Replaced(moved.bytes, "Right", "Upper");
  EXPECT_EQ(ExpandScene(moved).Encode(), Expanded(moved));

  // With the first tone back, the kept bytes fit the inputs again, so just the damage can cause a
  // new expansion.
  AddLamp("dim");
  const KeptParts parts = Split(kept);
  // In turn: nothing at all, a file cut in half, a tree that no longer fits its digest, another
  // first line, and a header length far beyond the file's end.
  const std::string damaged[] = {
      "",
      kept.substr(0, kept.size() / 2),
      parts.start + parts.header + Replaced(parts.tree, "bright", "sunny!"),
      Replaced(kept, "VNXSCENE1", "VNXSCENE0"),
      parts.start.substr(0, parts.start.size() - 16) + "ffffffffffffffff" + parts.header,
  };
  for (const std::string& bytes : damaged) {
    WriteFile(KeptFile(), bytes);
    EXPECT_EQ(ExpandScene(Hall()).Encode(), Expanded(Hall()));
    // The damaged file is also written over, byte for byte as it first was.
    EXPECT_EQ(ReadFile(KeptFile()), kept);
  }
}

}  // namespace
}  // namespace varnex
