/*
 * Checks what the bundle loader keeps on disk and what it makes of downloaded metadata: the CRC
 * cache file, the catalogue of asset names, the wire form of an entry and the retry after a
 * cancelled load. The fixture points the profile at a temporary folder first, so the CRC tests
 * work on real files. Packed metadata is serialized, deflated, encrypted and then hashed, and
 * ParseMetadata goes the same way backwards.
 */
#include <gmock/gmock.h>

#include "assets/asset_loader_hooks.h"
#include "assets/cipher.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/loader/asset_catalogue.h"
#include "assets/loader/crc_cache.h"
#include "assets/loader/load_failure.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"
#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"
#include "support/base/hex.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class LoaderFiles : public testing::Test {
 protected:
  // Has to come before a test asks for CRCCachePath, or the path would belong to whichever profile
  // was set last.
  void SetUp() override { Paths::SetProfile(m_profile.Location().string()); }

  // Writes the file without going through CrcCache, so a test can give it a repeated name or put
  // stray bytes from tail behind a valid storage.
  static void WriteCrcFile(const std::vector<std::pair<std::string, uint32_t>>& items,
                           const std::string& tail = "") {
    structure::AssetBundleCRCCacheStorage storage;
    for (const auto& [name, crc] : items) {
      const auto& item = storage.items.emplace_back(MakePtr<structure::AssetBundleCRCCache>());
      item->Name = name;
      item->CRC = crc;
    }
    WriteFile(CrcCache::CRCCachePath(), std::string(AsChars(VnxSerializer::Write(storage))) + tail);
  }

  TemporaryFolder m_profile;
};

TEST_F(LoaderFiles, TheCrcCacheReadsBackWhatItWrote) {
  CrcCache written;
  written.LoadIfNeeded();
  written.Record("a", 5);
  written.Record("b", 0);
  // The item expected below is 3 bytes long: a tag, the length 1 and the letter b. Its literal is
  // split because b is a hex digit, which the escape before it would swallow.
  written.Write();
  // A zero CRC is left off the wire: the item holds its name alone.
  EXPECT_THAT(ReadFile(CrcCache::CRCCachePath()), testing::HasSubstr("\x0a\x03\x0a\x01"
                                                                     "b"));
  CrcCache read;
  read.LoadIfNeeded();
  EXPECT_TRUE(read.Holds("a", 5) && read.Holds("b", 0));
  // An unrecorded c must not pass for a recorded CRC of 0, although the zero of b is not in the
  // file either.
  EXPECT_FALSE(read.Holds("a", 6) || read.Holds("c", 0));
}

TEST_F(LoaderFiles, TheCrcCacheKeepsWhatCameBeforeARepeatAndNothingOfADamagedFile) {
  // Reading stops at the second a: the first value stays, and c is lost although its own entry is
  // sound.
  WriteCrcFile({{"a", 1}, {"a", 2}, {"c", 3}});
  CrcCache repeated;
  repeated.LoadIfNeeded();
  EXPECT_TRUE(repeated.Holds("a", 1));
  EXPECT_FALSE(repeated.Holds("c", 3));

  // The tail announces an item of 0x7f, that is 127, bytes that do not follow. Unlike a repeat,
  // this costs the valid entry before it as well.
  WriteCrcFile({{"a", 1}}, "\x0a\x7f");
  CrcCache damaged;
  damaged.LoadIfNeeded();
  EXPECT_FALSE(damaged.Holds("a", 1));
}

// It runs at a scene change and at quit, where a failure must not stop the game.
TEST_F(LoaderFiles, AFailedCrcCacheWriteIsLoggedAndGoesOn) {
  CrcCache cache;
  cache.LoadIfNeeded();
  cache.Record("a", 5);
  // A file inside it turns the cache path into a folder, which cannot be opened as a file for
  // writing. The last check shows that the failed write left the folder alone.
  WriteFile(CrcCache::CRCCachePath() / "blocker", "");
  EXPECT_NO_THROW(cache.Write());
  EXPECT_TRUE(FileExists(CrcCache::CRCCachePath() / "blocker"));
}

TEST_F(LoaderFiles, TheFirstBundleToListANameServesIt) {
  structure::AssetBundleMetadataStorage metadata;
  const auto add = [&](const std::string& name, std::vector<std::string> assets) {
    const auto& entry = metadata.items.emplace_back(MakePtr<structure::AssetBundleMetadata>());
    entry->Name = name;
    entry->Assets = std::move(assets);
  };
  add("template.bundle",
      {"Assets/Game/Resources/Hero/ann.prefab", "Assets/Game/Scenes/Stage/yard.scene"});
  add("data.bundle", {"Assets/Game/Resources/Hero/ann.asset", "Assets/Other/Maps/cave.scene"});
  const AssetCatalogue catalogue(metadata);
  const auto bundleOf = [&](const std::string& searchName) -> std::string {
    const AssetCatalogue::AssetItem* item = catalogue.GetAssetItem(searchName);
    return item ? item->AssetBundleData->Metadata().Name : "none";
  };
  // Without prefix and extension both bundles list Hero/ann, so the order of the items decides:
  // the prefab of the first is served, and the .asset of the second cannot be reached by this
  // name.
  EXPECT_EQ(bundleOf("Hero/ann"), "template.bundle");
  EXPECT_EQ(catalogue.GetAssetItem("Hero/ann")->FullName, "Assets/Game/Resources/Hero/ann.prefab");
  EXPECT_EQ(bundleOf("yard"), "template.bundle");
  // This scene lies under no search prefix and answers to its whole path without the extension.
  // Like yard, it answers to its bare file name too.
  EXPECT_EQ(bundleOf("Assets/Other/Maps/cave"), "data.bundle");
  EXPECT_EQ(bundleOf("cave"), "data.bundle");
  EXPECT_EQ(bundleOf("Hero/ann.asset"), "none");

  // A repeated asset name is settled by order, a repeated bundle name is not: building the
  // catalogue throws, even though this entry lists no assets.
  add("data.bundle", {});
  EXPECT_THROW(AssetCatalogue{metadata}, std::runtime_error);
}

// The SHA-1 covers the file as it was downloaded, cipher and all; an empty hash checks nothing.
TEST_F(LoaderFiles, TheMetadataIsCheckedAsDownloadedThenDecipheredAndInflated) {
  structure::AssetBundleMetadataStorage metadata;
  const auto& entry = metadata.items.emplace_back(MakePtr<structure::AssetBundleMetadata>());
  entry->Name = "hero.bundle";
  entry->CRC = 7;
  // Deflating comes before encrypting, since enciphered bytes hardly compress.
  const std::string packed = Deflate(AsChars(VnxSerializer::Write(metadata)));
  const Bytes file =
      AesIVIncludedCrpytography::Encrypt("sixteen-letters!", "0123456789abcdef", AsBytes(packed));
  const std::string hash = ToHex(Sha1(AsChars(file)));
  ASSERT_EQ(hash.size(), 40u);

  for (const std::string& sha1 : {hash, std::string()}) {
    const auto read = ParseMetadata(file, sha1, "sixteen-letters!");
    ASSERT_EQ(read->items.size(), 1u) << sha1;
    EXPECT_EQ(read->items[0]->Name, "hero.bundle");
    EXPECT_EQ(read->items[0]->CRC, 7u);
  }
  // The first is a real SHA-1, but of the content before encryption. The try block is there to
  // compare the message, which EXPECT_THROW alone would not do.
  for (const std::string& sha1 : {ToHex(Sha1(packed)), std::string(40, '0')}) {
    try {
      ParseMetadata(file, sha1, "sixteen-letters!");
      ADD_FAILURE() << sha1;
    } catch (const LcAssetBundleLoaderEx::AssetBundleInvalidHashException& error) {
      EXPECT_STREQ(error.what(), "SHA1 Hash is not valid for assetbundle metadata.");
    }
  }
  EXPECT_EQ(ParseMetadata(AsBytes(packed), "", "")->items.at(0)->Name, "hero.bundle");
}

// Zeros, false and empty texts stay off the wire; every path is a field of its own; what the reader
// did not know comes back after what it knew.
TEST_F(LoaderFiles, MetadataEntriesWriteOnlyWhatTheyHold) {
  const auto write = [](const structure::AssetBundleMetadata& entry) {
    return VnxSerializer::Write(entry);
  };
  structure::AssetBundleMetadata named;
  named.Name = "a";
  EXPECT_EQ(write(named), FromHex("0A 01 61"));
  structure::AssetBundleMetadata nameless;
  // 300 goes out as AC 02, seven bits a byte with the low ones first: 0x2C + 2 * 128. The two
  // dependencies each repeat the tag 22.
  nameless.Size = 300;
  nameless.Dependencies = {"x", "y"};
  nameless.IsEncrypted = true;
  EXPECT_EQ(write(nameless), FromHex("18 AC 02 22 01 78 22 01 79 38 01"));
  EXPECT_EQ(VnxSerializer::Read<structure::AssetBundleMetadata>(write(nameless))->Name, "");

  // 50 05 is the field the reader does not know. It stands first here and last when written again,
  // so its value is kept but not its place.
  const Bytes withUnknown = FromHex("50 05 0A 01 61 2A 01 62");
  const auto read = VnxSerializer::Read<structure::AssetBundleMetadata>(withUnknown);
  EXPECT_EQ(read->Assets, std::vector<std::string>{"b"});
  EXPECT_EQ(write(*read), FromHex("0A 01 61 2A 01 62 50 05"));
}

// In the same frame a cancelled load could end the load of the next caller of its bundle in turn.
TEST_F(LoaderFiles, ACancelledLoadIsTriedAgainInTheNextFrameWithoutADialog) {
  bool isAsked = false;
  // Records the call, so a retry that went by way of the dialog cannot pass for one without it.
  Global<AssetLoaderHooks>().showErrorDialog = [&](const StreamError&, const std::string&) {
    isAsked = true;
    return Observe::Return(true);
  };
  int again = 0;
  const Subscription retry =
      HandleExceptionAsObservable(nullptr, StreamError(LoadCancelledError()), "bundle", 0)
          .Subscribe([&] { ++again; });
  EXPECT_EQ(again, 0);
  StepFrames();
  EXPECT_EQ(again, 1);
  EXPECT_FALSE(isAsked);
  // The hook is global and its lambda refers to the local isAsked, so left in place it would
  // dangle for the tests that follow.
  Global<AssetLoaderHooks>().showErrorDialog = nullptr;
}

}  // namespace
}  // namespace varnex
