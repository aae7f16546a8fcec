/*
 * Builds a small web of text assets and checks which of them one unloading pass removes. The test
 * watches them through weak pointers, which keep nothing alive, and holds a single one strongly.
 */
#include <gtest/gtest.h>

#include "engine/prefab/prefab.h"
#include "engine/scene/archive_source.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/schema.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// An asset that holds another.
struct Shelf : Asset {
  static void Describe(Schema<Shelf>& schema) { schema.VARNEX_FIELD(book); }

  Ptr<TextAsset> book;
};
const bool kShelfKind = AssetLibrary::RegisterKind("shelf", DecodeDescribed<Shelf>);

struct Lamp : Component {
  static void Describe(Schema<Lamp>& schema) { schema.VARNEX_FIELD(note); }

  Ptr<TextAsset> note;
};
VARNEX_COMPONENT(Lamp);

TEST(AssetLibrary, UnloadingDropsWhatNothingHoldsAndThenWhatOnlyThatHeld) {
  AddTextAsset("notes/loose.text", "loose");
  AddTextAsset("notes/held.text", "held");
  AddTextAsset("notes/shelved.text", "shelved");
  AddTextAsset("shelves/one.shelf.yaml", "book: notes/shelved");
  AddTextAsset("notes/lit.text", "lit");
  AddTextAsset("props/lamp.prefab.yaml", "components: [{Lamp: {note: notes/lit}}]");

  const WeakPtr<Asset> loose = AssetLibrary::FindAny("notes/loose");
  const Ptr<Asset> held = AssetLibrary::FindAny("notes/held");
  const WeakPtr<Asset> shelved = AssetLibrary::FindAny("notes/shelved");
  const WeakPtr<Asset> shelf = AssetLibrary::FindAny("shelves/one");
  const WeakPtr<Asset> lamp = AssetLibrary::FindAny("props/lamp");
  const WeakPtr<Asset> lit = AssetLibrary::FindAny("notes/lit");
  ASSERT_FALSE(loose.expired()) << "kept while nothing else holds it";

  // The three are loose, the shelf and the shelved note. The note loses its last holder only when
  // the shelf goes, so a single call has to go on until nothing more falls free.
  EXPECT_EQ(AssetLibrary::UnloadUnused(), 3u);
  EXPECT_TRUE(loose.expired());
  EXPECT_TRUE(shelf.expired());
  EXPECT_TRUE(shelved.expired()) << "it was held only by the shelf";
  EXPECT_EQ(AssetLibrary::FindAny("notes/held"), held);
  EXPECT_FALSE(lamp.expired()) << "objects are copied from a prefab";
  EXPECT_FALSE(lit.expired()) << "the prefab's object holds it";

  // The pointer returned here ends with the statement, so the next pass finds one unused asset and
  // the one after it none.
  EXPECT_EQ(AssetLibrary::Load<TextAsset>("notes/loose")->Text(), "loose") << "decoded anew";
  EXPECT_EQ(AssetLibrary::UnloadUnused(), 1u);
  EXPECT_EQ(AssetLibrary::UnloadUnused(), 0u);
}

}  // namespace
}  // namespace varnex
