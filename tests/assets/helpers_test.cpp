/*
 * Pins the helpers around asset loading: names, the cipher, the cache, the sprite queue, icon
 * paths and the colour table. The asynchronous ones are driven by hand: a test asks for an asset,
 * steps a counted number of frames and then looks at what its callbacks collected, so the frame
 * counts are part of what is checked. The sprite and colour helpers are static calls that answer
 * from a component in the scene, and several tests ask before Spawn as well as after it. Those
 * hold only while no such component is left over from an earlier test.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/presentation/enume_ext.h"
#include "assets/ac_resource_cache.h"
#include "assets/bundle_names.h"
#include "assets/cipher.h"
#include "assets/local_content.h"
#include "assets/presentation/ac_color_define.h"
#include "assets/presentation/ac_resource_path.h"
#include "assets/presentation/ac_sprite_factory.h"
#include "assets/presentation/animator_parameters.h"
#include "engine/render/texture.h"
#include "engine/scene/archive_source.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Compared while compiling, so a changed hash stops the build of this test instead of failing a
// run.
static_assert(AnimatorParameter::st_11_SignalCtrl::FallingHash == 998495048);

TEST(BundleNames, AnAssetIsLoadedByItsNameWithoutExtensionOrSearchPrefix) {
  const std::string names[] = {"a/b.prefab",
                               "a/b",
                               "a.b/c",
                               "a/.hidden",
                               "a/.x.y",
                               "a/b.",
                               "a/..x",
                               "a/.",
                               "a/..",
                               "a/",
                               "",
                               ".",
                               "b.c.d",
                               "Assets/Game/Resources/ui/Icon.png",
                               "Assets/Game/Scenes/Stage/Arena.scene",
                               "Assets/Game/Other/x.y"};
  for (const std::string& name : names) {
    // With no argument replace_extension drops the extension, and the standard library is the
    // measure of what one is: a/.x.y becomes a/.x, while a/.hidden stays whole because a leading
    // dot starts no extension. The dot of a folder, as in a.b/c, is left alone.
    std::string expected = std::filesystem::path(name).replace_extension();
    for (const std::string_view prefix : PrefixesForAssetBundleNameSearch) {
      if (expected.starts_with(prefix)) {
        expected = expected.substr(prefix.size());
        // One prefix at most comes off, the first in the list that fits. Without the break a
        // shortened name could match a later prefix and lose a second piece.
        break;
      }
    }
    EXPECT_EQ(GetResourcesCompatibleAssetName(name), expected) << name;
  }
}

TEST(AssetCipher, LeadsWithTheIvAndRefusesWrongInput) {
  namespace cipher = AesIVIncludedCrpytography;
  const std::string key(16, 'k');
  const Bytes sealed = cipher::Encrypt(key, std::string(16, 'i'), Bytes{1, 2});
  // Index 15 is the last byte of the 16-byte IV, which stands in clear before the cipher text.
  EXPECT_EQ(sealed.at(15), 'i');
  EXPECT_EQ(cipher::Decrypt(key, sealed), (Bytes{1, 2}));
  // 15 bytes are one short of an IV, so there is no cipher text to look at.
  EXPECT_THROW(cipher::Decrypt(key, Bytes(15)), CipherError);
  EXPECT_THROW(cipher::Encrypt(key, "short", {}), std::out_of_range);
}

TEST(AcResourceCache, JoinsLoadsAndAnswersFromMemoryAFrameLater) {
  AddTextAsset("a.text.yaml", "A");
  AcResourceCache cache;
  std::string heard;
  const auto load = [&](const std::string& path) {
    cache.LoadAsync<TextAsset>(path, true, [&](const auto& asset) { heard += asset ? "A" : "-"; });
  };
  // Four requests bring three answers: two assets for the repeated a and one null for missing. The
  // empty path gets no callback.
  for (const char* path : {"a", "a", "", "missing"}) load(path);
  StepFrames(2);
  EXPECT_EQ(heard, "AA-");

  // The asset is in memory by now, but its answer waits for a frame. Unload comes in between, so
  // the caller is still answered, with null. For missing it returns false, since a failed load
  // leaves nothing to release.
  load("a");
  EXPECT_TRUE(cache.Unload("a"));
  EXPECT_FALSE(cache.Unload("missing"));
  StepFrames(2);
  EXPECT_EQ(heard, "AA--");

  // Dispose goes further than Unload: the waiting caller is not called at all, and heard stays as
  // it was.
  load("a");
  cache.Dispose();
  StepFrames(2);
  EXPECT_EQ(heard, "AA--");
}

TEST(AcResourceCache, JoinedCallersShareOneAssetInOrderAndACachedOneWaitsAFrame) {
  AcResourceCache cache;
  std::vector<std::pair<int, Ptr<TextAsset>>> heard;
  // The number is captured by value because the callback runs after this lambda has returned. It
  // shows both the order of the answers and who got which asset.
  const auto load = [&](int caller, const std::string& path) {
    cache.LoadAsync<TextAsset>(
        path, true, [&heard, caller](const auto& asset) { heard.emplace_back(caller, asset); });
  };
  load(1, "later");
  load(2, "later");
  StepFrames(2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(1, Ptr<TextAsset>()));
  EXPECT_EQ(heard[1].first, 2);

  // Nothing was kept of the miss: the next caller loads again and finds what is there now.
  AddTextAsset("later.text.yaml", "B");
  heard.clear();
  load(3, "later");
  load(4, "later");
  StepFrames(2);
  ASSERT_EQ(heard.size(), 2u);
  // Two nulls would compare equal as well, so the asset is checked before the pointers of the two
  // callers are.
  ASSERT_TRUE(heard[0].second);
  EXPECT_EQ(heard[0].second, heard[1].second);
  EXPECT_EQ(heard[1].first, 4);

  const Ptr<TextAsset> cached = heard[0].second;
  heard.clear();
  load(5, "later");
  // Even a cached asset is not handed over inside LoadAsync, so a caller can finish its own work
  // before the callback comes.
  EXPECT_TRUE(heard.empty());
  StepFrames(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second, cached);

  // The path alone is the key: a caller that asks it for another kind of asset gets none.
  bool isAnswered = false;
  // The flag separates an answer of null from no answer: without a call the check inside the
  // callback would not run, and nothing would fail.
  cache.LoadAsync<Texture>("later", true, [&](const Ptr<Texture>& picture) {
    isAnswered = true;
    EXPECT_FALSE(picture);
  });
  StepFrames(1);
  EXPECT_TRUE(isAnswered);
}

TEST(AcResourcePath, OnlyTheThreeAttributesHaveAnIcon) {
  const std::pair<int, std::string> cases[] = {{10, "Common/ui_cmn_icon_type_fire00"},
                                               {20, "Common/ui_cmn_icon_type_water00"},
                                               {30, "Common/ui_cmn_icon_type_tree00"},
                                               {0, ""},
                                               {40, ""}};
  for (const auto& [attribute, path] : cases) {
    // The cast lets the table hold plain numbers, among them 0 and 40, which give an empty path
    // and no error.
    EXPECT_EQ(AcResourcePath::GetAttributeIcon(static_cast<EAttributeType>(attribute)), path)
        << attribute;
  }
}

TEST(AcSpriteFactory, LoadsOneBuiltInSpriteAFrame) {
  LocalContent::MountBuiltIn();
  const std::string icon = AcResourcePath::GetAttributeIcon(EAttributeType::Tree);
  // With no component in the scene the request is refused.
  EXPECT_FALSE(AcSpriteFactory::Generate(icon));
  Spawn("components: [AcSpriteFactory]");
  // True means that the path was queued, not that a picture exists: missing is accepted too. The
  // icon goes in first, which decides the frame that loads it.
  EXPECT_TRUE(AcSpriteFactory::Generate(icon) && AcSpriteFactory::Generate("missing"));
  StepFrames();
  EXPECT_TRUE(AcSpriteFactory::GetSprite(icon));
  EXPECT_FALSE(AcSpriteFactory::IsLoadComplete("missing"));
  StepFrames();
  EXPECT_TRUE(AcSpriteFactory::IsLoadComplete("missing"));
}

TEST(AcSpriteFactory, APathAlreadyQueuedIsNotQueuedTwice) {
  Spawn("components: [AcSpriteFactory]");
  EXPECT_TRUE(AcSpriteFactory::IsReady());
  EXPECT_FALSE(AcSpriteFactory::Generate(""));
  // The repeat is answered with true but takes no second place. If it did, the second frame would
  // go to first again, and second would still be waiting at the end.
  for (const char* path : {"first", "first", "second"}) {
    EXPECT_TRUE(AcSpriteFactory::Generate(path));
  }
  StepFrames();
  EXPECT_TRUE(AcSpriteFactory::IsLoadComplete("first"));
  EXPECT_FALSE(AcSpriteFactory::IsLoadComplete("second"));
  StepFrames();
  EXPECT_TRUE(AcSpriteFactory::IsLoadComplete("second"));
  // Complete says that the attempt is over, not that it brought a sprite.
  EXPECT_FALSE(AcSpriteFactory::GetSprite("second"));
  EXPECT_FALSE(AcSpriteFactory::IsLoadComplete(""));
}

TEST(AcColorDefine, IsBlackWithoutAnInstanceAndTakesTheScenesColours) {
  const Color black{0, 0, 0, 1};
  EXPECT_EQ(AcColorDefine::GetTeamSideColorIcon(EGroupId::Blue), black);
  // The enemy's alpha of 0.5 does not survive: the call below gives the colour back with an alpha
  // of 1. The friend's colour is not named here and keeps its default, whose red of 231 is halved
  // to 115.5.
  Spawn("components: [AcColorDefine: {m_TeamColor: {enemy: [1, 0, 0, 0.5]}}]");
  EXPECT_EQ(AcColorDefine::GetTeamSideColorIcon(EGroupId::None), black);
  EXPECT_EQ(AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(1), (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(AcColorDefine::GetTeamSideColorHalfFont(ETeamSide::Friend).r, 115.5f / 255);
  EXPECT_EQ(AcColorDefine::GetChatMessageColor(EChatColor::Mix_Pink_Orange, 0.5f),
            AcColorDefine::GetChatMessageColor(EChatColor::Orange, 0));
}

// A new instance's colours are the listed defaults, whole 255ths.
TEST(AcColorDefine, GivesTheDefaultsByKeyAndBlackOrNormalForAnyOther) {
  // Floats rather than bytes, since a halved channel such as 115.5 is no whole number.
  const auto rgba = [](float r, float g, float b, float a = 255) {
    return Color{r / 255, g / 255, b / 255, a / 255};
  };
  const Color black{0, 0, 0, 1};
  EXPECT_EQ(AcColorDefine::GetColorAttribute(EAttributeType::Water), black);
  EXPECT_EQ(AcColorDefine::GetTeamUINameColor(EGroupId::Blue), black);
  Spawn("components: [AcColorDefine]");
  using A = EAttributeType;
  EXPECT_EQ(AcColorDefine::GetColorAttribute(A::Fire), rgba(255, 74, 47));
  EXPECT_EQ(AcColorDefine::GetColorAttribute(A::Water), rgba(47, 128, 245));
  EXPECT_EQ(AcColorDefine::GetColorAttribute(structure::AttributeType::ATTRIBUTE_TYPE_TREE),
            rgba(24, 160, 4));
  EXPECT_EQ(AcColorDefine::GetColorAttribute(A::None), black);

  EXPECT_EQ(AcColorDefine::GetTeamSideColorIcon(EGroupId::Red), rgba(206, 54, 226));
  EXPECT_EQ(AcColorDefine::GetTeamSideColorIcon(ETeamSide::None), black);
  EXPECT_EQ(AcColorDefine::GetTeamSideColorHalfFont(ETeamSide::Friend), rgba(115.5f, 109, 0));
  // The group that equals the second argument gets the enemy's colour: 1 against 1 gives 206, 54,
  // 226, while 2 against 1 gives the friend's 231, 218, 0.
  EXPECT_EQ(AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(2, 1), rgba(231, 218, 0));
  EXPECT_EQ(AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(1, 1), rgba(206, 54, 226));
  EXPECT_EQ(AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(11, 1), rgba(255, 255, 255));
  // The name plates keep their own alpha.
  EXPECT_EQ(AcColorDefine::GetTeamUINameColor(EGroupId::Blue), rgba(27, 42, 122, 199));
  EXPECT_EQ(AcColorDefine::GetTeamUINameColor(2), rgba(122, 30, 30, 199));
  EXPECT_EQ(AcColorDefine::GetTeamUINameColor(11), rgba(255, 255, 255, 199));
  // Group 0 falls back to black with full alpha, not to the 199 of the plates.
  EXPECT_EQ(AcColorDefine::GetTeamUINameColor(0), black);
  EXPECT_EQ(AcColorDefine::GetTargetUINormalColor(), rgba(24, 160, 4, 160));
  EXPECT_EQ(AcColorDefine::GetTargetUIEngageColor(), rgba(255, 122, 0, 160));

  // 4 and 6 have colours of their own; 0, 7 and -1 come back with the colour of 1, so an odd value
  // from outside still yields a colour.
  for (const auto& [type, colour] : {std::pair(0, rgba(103, 65, 49)),
                                     {1, rgba(103, 65, 49)},
                                     {4, rgba(229, 228, 226)},
                                     {6, rgba(167, 107, 223)},
                                     {7, rgba(103, 65, 49)},
                                     {-1, rgba(103, 65, 49)}}) {
    EXPECT_EQ(AcColorDefine::GetTimeRewardIconColor(type), colour) << type;
    EXPECT_EQ(AcColorDefine::GetTimeRewardFontColor(type), colour) << type;
  }

  using C = EChatColor;
  const Color white = rgba(255, 255, 255);
  // The random number matters for the mix: below 0.5 it is pink, from 0.5 on orange. Pink at 0.9
  // and Orange at 0 keep their own colours. Fill and outline need the same number, or a message
  // could get the fill of one and the outline of the other.
  for (const auto& [chat, random, fill, outline] :
       {std::tuple(C::Normal, 0.9f, white, black),
        {static_cast<C>(7), 0.0f, white, black},
        {C::Pink, 0.9f, rgba(255, 139, 255), rgba(157, 20, 157)},
        {C::Orange, 0.0f, rgba(255, 149, 139), rgba(157, 65, 20)},
        {C::Mix_Pink_Orange, 0.49f, rgba(255, 139, 255), rgba(157, 20, 157)},
        {C::Mix_Pink_Orange, 0.5f, rgba(255, 149, 139), rgba(157, 65, 20)}}) {
    EXPECT_EQ(AcColorDefine::GetChatMessageColor(chat, random), fill) << random;
    EXPECT_EQ(AcColorDefine::GetChatMessageOutlineColor(chat, random), outline) << random;
  }
}

TEST(EnumeExt, EveryPictureItNamesIsPacked) {
  LocalContent::MountEverything();
  std::vector<std::string> paths = {EnumeExt::ImagePath(common::OfficialPlayer::COMMON)};
  // Going through the enum's values covers a newly added rank without a change here.
  for (const auto rank : EnumValues<common::BattleRank>())
    paths.push_back(EnumeExt::RankPath(rank));
  for (const auto type : EnumValues<structure::TimeReward::Type>()) {
    structure::TimeReward reward;
    reward.type = type;
    paths.push_back(EnumeExt::ImagePath(reward));
  }
  Owner owner;
  // The loop runs over a copy because the callbacks erase from paths. std::erase removes every
  // equal entry, so a picture shared by two names is struck off for both.
  for (const std::string& path : std::vector(paths)) {
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).Subscribe(
        &owner, [&paths, path](const Ptr<Texture>& picture) {
          if (picture) std::erase(paths, path);
        });
  }
  StepFrames(2);
  EXPECT_THAT(paths, testing::IsEmpty());
  EXPECT_EQ(EnumeExt::RankPath(15), "Icon/");
}

}  // namespace
}  // namespace varnex
