/*
 * Checks what the packer makes of small sources: the archive it writes, the problems it reports
 * and the way it plans bundles. The first three tests run the whole of Pack on a temporary folder,
 * and two of them mount the archive and load a picture back from it. The bundle test instead runs
 * the planning steps one by one on a content filled in memory. The last two expand family files,
 * in which rows and templates stand for several sources.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "engine/base/global.h"
#include "engine/base/packed_content.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/archive_source.h"
#include "pack/bundle_plan.h"
#include "pack/sources.h"
#include "pack/trial_load.h"

namespace varnex::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Packer : public testing::Test {
 protected:
  // Not named "content", so that messages show which folder they speak of.
  Path Sources() const { return m_folder / "sources"; }

  void Write(const std::string& name, std::string_view text) { WriteFile(Sources() / name, text); }

  std::vector<std::string> PackInto(const std::string& output) {
    // Runs of one test share the cache folder, so a later run meets what an earlier one left
    // there. The globals are reset as soon as Pack ends, before the test mounts an archive or
    // packs again.
    auto problems = Pack({Sources(), m_folder / output, m_folder / "cache"});
    ResetGlobals();
    return problems;
  }

  TemporaryFolder m_folder;
};

TEST_F(Packer, RasterisesDrawingsAndRepeatsItsBytes) {
  Write("Icon/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4"
      data-border="1 2"><rect width="8" height="2" fill="red"/></svg>)");
  PackInto("first");
  PackInto("second");
  for (const std::string& name : ListFiles(m_folder / "first")) {
    EXPECT_EQ(ReadFile(m_folder / "first" / name), ReadFile(m_folder / "second" / name)) << name;
  }

  const Subscription mount = AssetLibrary::Mount(
      MakePtr<ArchiveSource>(Archive::FromFile(m_folder / "first" / PackedContent::kEverything)));
  const Ptr<Texture> picture = AssetLibrary::Load<Texture>("Icon/a");
  // The two numbers of data-border repeat to make four. Rows of pixels count from the bottom: the
  // red rectangle covers the upper half of the drawing, so row 3 is red and row 0 stays
  // transparent.
  EXPECT_EQ(picture->Size(), Vec2(8, 4));
  EXPECT_EQ(picture->Border(), Vec4(1, 2, 1, 2));
  EXPECT_EQ(picture->ReadPixels().At(0, 3)[0], 255);
  EXPECT_EQ(picture->ReadPixels().At(0, 0)[3], 0);
}

// Text is drawn through the system's fonts, whose library keeps what it read for the process.
TEST_F(Packer, RasterisesTheTextOfADrawing) {
  Write("Icon/b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32">
      <text x="2" y="26" font-size="28" fill="black">Ab</text></svg>)");
  EXPECT_THAT(PackInto("out"), IsEmpty());

  const Subscription mount = AssetLibrary::Mount(
      MakePtr<ArchiveSource>(Archive::FromFile(m_folder / "out" / PackedContent::kEverything)));
  const Bitmap picture = AssetLibrary::Load<Texture>("Icon/b")->ReadPixels();
  // The shapes of letters differ from font to font, so touched pixels are counted instead of
  // comparing a picture.
  int inked = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) inked += picture.At(x, y)[3] > 0;
  }
  EXPECT_GT(inked, 40);
}

TEST_F(Packer, NamesEveryFaultySourceByItsPlaceOnEveryRun) {
  Write("a.prefab.yaml", "name: A\ncomponents: [NoSuchComponent]");
  Write("b.svg", "<svg");
  Write("c.yaml", "no: kind");
  Write("d.json", "1");
  Write("d.txt", "the same path");
  for (int run = 0; run < 2; ++run) {
    const std::vector<std::string> problems = PackInto("out");
    for (const char* place : {"a.prefab.yaml:2: ", "b.svg: ", "c.yaml: ", "d.txt: "}) {
      EXPECT_THAT(problems, Contains(StartsWith((Sources() / place).string())));
    }
  }
}

TEST_F(Packer, PlansFlattenedDependenciesPackagesAndWhatIsBuiltIn) {
  Write("bundles.yaml", "{built_in: [Menu/], separate: [Hero/]}");
  Content content(Sources(), m_folder / "cache");
  content.Add("Hero/ann", "prefab", "use: Parts/Body/deep/torso");
  content.Add("Parts/Body/deep/torso", "prefab",
              "children: [{use: Fx/fx_pack/a/glow}, {use: K/k}]");
  content.Add("Fx/fx_pack/a/glow", "prefab", "name: Glow");
  content.Add("Menu/top", "prefab", "use: K/k");
  content.Add("K/k", "prefab", "name: Shared");
  const Subscription mount = MountInLibrary(content);
  // Loading goes through the library, so the content has to be mounted first; the markers and the
  // plan follow the loading.
  LoadEveryAsset(content);
  AddPackageMarkers(content);
  ASSERT_THAT(content.Problems(), IsEmpty());

  const BundlePlan plan = PlanBundles(content);
  // Hero/ann uses only the torso directly, but the torso uses the glow, so both bundles are
  // listed. K/k is absent although the torso uses it: the built-in Menu/top uses it too, which
  // makes it built in.
  EXPECT_THAT(plan.bundles.at("hero/ann.bundle").dependencies,
              ElementsAre("fx/fx_pack.bundle", "parts/body.bundle"));
  EXPECT_EQ(plan.bundles.at("fx/fx_pack.bundle").assets.front()->path, "Fx/fx_pack");
  EXPECT_THAT(plan.builtIn, ElementsAre(content.Find("K/k"), content.Find("Menu/top")));
  EXPECT_TRUE(plan.bundles.at("k.bundle").onDemand);
  EXPECT_FALSE(plan.bundles.at("hero/ann.bundle").onDemand);
}

TEST(Families, YieldOneSourcePerRowInPlaceOfTheTemplate) {
  const std::string family =
      "template: t.txt\ncolumns: [name, a]\ndefaults: {b: '${name}!'}\n"
      "rows:\n  - [x, [1, '#2']]\n  - {name: y, a: 3, b: 4}\n  - [z]";
  std::vector<std::string> problems;
  // Row x leaves b to its default, which itself reads the name and gives x!. Row z has no value
  // for a, so it yields a problem at its own line, 7, and no source; the template is not among the
  // results either.
  const std::vector<Source> sources = ExpandFamilies(
      {MakeSource("F/all.family.yaml", family), MakeSource("F/t.txt", "${a} ${b}")}, problems);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].path, "F/x");
  EXPECT_EQ(sources[0].bytes, "[1, '#2'] x!");
  EXPECT_EQ(sources[1].bytes, "3 4");
  EXPECT_THAT(problems, ElementsAre("content/F/all.family.yaml:7: no value for ${a}"));
}

TEST(Families, MakeEachMemberFromEachRowAndASharedOneFromTheFirst) {
  const std::string family =
      "rows: [{n: 1}, {n: 2}]\n"
      "members: {'F/own${n}': {template: t.txt, k: a}, F/shared: {template: t.txt, k: b}}";
  std::vector<std::string> problems;
  std::vector<std::string> made;
  for (const Source& source :
       ExpandFamilies({MakeSource("F/all.family.yaml", family), MakeSource("F/t.txt", "${k}${n}")},
                      problems)) {
    made.push_back(source.path + " " + source.bytes);
  }
  // F/own${n} gives a new path for each row, while F/shared would be the same path twice and is
  // made once, with n = 1.
  EXPECT_THAT(made, ElementsAre("F/own1 a1", "F/own2 a2", "F/shared b1"));
}

}  // namespace
}  // namespace varnex::pack
