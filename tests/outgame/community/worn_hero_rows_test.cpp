#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/community/guild/guild_member_rows.h"
#include "outgame/community/users/user_lists.h"
#include "outgame/community/users/user_screens.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/screen_requests.h"
#include "outgame/windows/profile_rows.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/hero.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "support/held_back_answers.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/worn_costume.h"

namespace varnex::Main::Community {
namespace {

using CacheData::ObservableUserData;
using structure::Guild;

// Ann follows Bob and Robin and masters a guild that both have joined; Bob wears a costume of his
// main hero, Robin his hero's own.
class WornHeroRowsTest : public WindowsTest {
 protected:
  WornHeroRowsTest() {
    carl = client.SignUp("Robin");
    bob = client.SignUp("Bob");
    hero = ObservableUserData::User()->mainHeroId;
    drive::Execute(fmt::format("standin grant 201 {}", bob));
    client.Ask(message::ReqSetHeroList{
        .mainHeroId = hero,
        .variationlist = {MakePtr<message::ReqSetHeroList::Variation>(
            message::ReqSetHeroList::Variation{.heroId = hero, .variationNo = kGrantedCostume})}});
    ann = client.SignIn("Ann");
    guildId =
        client
            .Ask(message::ReqCreateGuild{
                .guild = MakePtr<Guild>(Guild{
                    .name = "Night Owls", .shortName = "OWL", .joinType = Guild::JoinType::FREE})})
            ->guild->guildId;
    for (const std::string name : {"Bob", "Robin"}) {
      client.SignIn(name);
      client.Ask(message::ReqJoinGuild{.guildId = guildId});
    }
    client.SignIn("Ann");
    for (const int other : {bob, carl}) client.Ask(message::ReqFollow{.userId = other});
    Await(ObservableUserData::GetGuildList());
    const SceneObject& windows = *drive::RequireObject("MainUIRoot/Centor").FindChild("Windows");
    Spawn("components: [MainViewArgs]");
    Spawn(R"(
anchor: fill
children:
  - {use: Main/community/follow_list, search: SearchUserView}
  - {use: Main/community/search_user}
  - {use: Main/community/timeline}
  - {use: Main/guild/guild_views, timeline: TimeLineView}
)",
          windows.Parent())
        .SetSiblingIndex(windows.SiblingIndex());
    StepFrames(2);
  }

  template <class View>
  static void Open() {
    FindComponent<View>(Inactive::Include)->Show();
    StepSeconds(1.5f);
  }

  // The picture on the hero image of each row of that kind, by the user whom the row shows.
  template <class Row>
  static std::map<int, std::string> HeroesOfRows(const std::function<int(const Row&)>& userOf) {
    std::map<int, std::string> shown;
    for (const Ref<Row>& row : FindComponents<Row>()) {
      if (!row->Object().IsActive()) continue;
      const SceneObject* image = row->Object().FindDescendant("Hero");
      const Ptr<Texture>& sprite = image->template RequireComponent<UiImage>().Sprite();
      const bool visible =
          image->IsActive() && image->template RequireComponent<UiImage>().IsEnabled();
      shown[userOf(*row)] = visible && sprite ? sprite->Path() : "";
    }
    return shown;
  }

  int ann = 0;
  int bob = 0;
  int carl = 0;
  int hero = 0;
  int guildId = 0;
};

// Each list of other players shows their main hero as their card does: in the costume that it
// wears, asked of the server once for the rows drawn together.
TEST_F(WornHeroRowsTest, ThePlayersRowsShowTheirHeroInTheCostumeThatItWears) {
  const auto profileRow = [](const ProfileComponent& row) { return row.Item->user->userId; };
  const auto memberRow = [](const UserGuild::GuildTopProfileComponent& row) {
    return row.Item->profile->userId;
  };
  const auto leaveRow = [](const UserGuild::GuildProfileComponent& row) {
    return row.Item.profile->userId;
  };
  const struct {
    const char* screen;
    std::function<void()> open;
    std::function<std::map<int, std::string>()> heroes;
    bool leftOpen = false;  // opened over a screen that stays open below it
  } screens[] = {
      {"Following", [] { Open<User::FollowListView>(); },
       [&] { return HeroesOfRows<ProfileComponent>(profileRow); }},
      {"Find players",
       [] {
         Open<User::SearchUserView>();
         drive::RequireObject("SearchUserView/Query/Name")
             .GetComponent<UiInputField>()
             ->SetText("o");
         drive::Execute("tap SearchUserView/Query/Search");
         StepSeconds(1);
       },
       [&] { return HeroesOfRows<ProfileComponent>(profileRow); }},
      {"Guild members",
       [this] {
         Common::OpenScreen(Common::GuildTop{.guildId = guildId});
         StepSeconds(2);
       },
       [&] { return HeroesOfRows<UserGuild::GuildTopProfileComponent>(memberRow); }},
      {"Guild force leave",
       [] {
         drive::Execute("tap GuildTopView/Body/Master/Remove");
         StepSeconds(1.5f);
       },
       [&] { return HeroesOfRows<UserGuild::GuildProfileComponent>(leaveRow); }, true},
  };
  const std::string worn = AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume);
  const std::string plain = AcMasterDataHero::GetDeckIconFileById(hero, 0);
  ASSERT_NE(worn, plain);
  for (const auto& screen : screens) {
    // Past the time for which the costumes that came for the last screen serve its redraws.
    StepSeconds(11);
    drive::Execute("standin commands");
    screen.open();
    const std::map<int, std::string> heroes = screen.heroes();
    EXPECT_EQ(heroes.at(bob), worn) << screen.screen;
    EXPECT_EQ(heroes.at(carl), plain) << screen.screen;
    const std::string sent = drive::Execute("standin commands");
    // One ask for the rows drawn together; the guild page, which follows its members as they
    // come and go, may have asked for the rows of its hand-over already.
    EXPECT_LE(CountOf(sent, "reqGetFriendDeck"), 1) << screen.screen << sent;
    EXPECT_GE(CountOf(sent, "reqGetFriendDeck"), screen.leftOpen ? 0 : 1) << screen.screen;
  }
}

// Until the server has said which costume a player wears, the row shows no hero rather than one
// in a costume that it may not wear.
TEST_F(WornHeroRowsTest, ARowShowsNoHeroUntilItsCostumeIsKnown) {
  const auto profileRow = [](const ProfileComponent& row) { return row.Item->user->userId; };
  {
    const HeldBackAnswers late(2);
    FindComponent<User::FollowListView>(Inactive::Include)->Show();
    for (int frame = 0; frame < 600 && !HeroesOfRows<ProfileComponent>(profileRow).contains(bob);
         ++frame)
      StepFrames();
    // The costumes are held back for 2 s after the rows come.
    EXPECT_EQ(HeroesOfRows<ProfileComponent>(profileRow).at(bob), "");
  }
  StepSeconds(3);
  EXPECT_EQ(HeroesOfRows<ProfileComponent>(profileRow).at(bob),
            AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
}

// A costume that the player has changed since shows once the list is opened again later.
TEST_F(WornHeroRowsTest, AChangedCostumeShowsWhenTheListOpensAgain) {
  const auto profileRow = [](const ProfileComponent& row) { return row.Item->user->userId; };
  Open<User::FollowListView>();
  ASSERT_EQ(HeroesOfRows<ProfileComponent>(profileRow).at(bob),
            AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
  client.SignIn("Bob");
  client.Ask(message::ReqSetHeroList{
      .mainHeroId = hero,
      .variationlist = {MakePtr<message::ReqSetHeroList::Variation>(
          message::ReqSetHeroList::Variation{.heroId = hero, .variationNo = 0})}});
  client.SignIn("Ann");
  // Past the time for which the rows drawn again take the answer that came for them.
  StepSeconds(11);
  Open<User::FollowListView>();
  EXPECT_EQ(HeroesOfRows<ProfileComponent>(profileRow).at(bob),
            AcMasterDataHero::GetDeckIconFileById(hero, 0));
}

}  // namespace
}  // namespace varnex::Main::Community
