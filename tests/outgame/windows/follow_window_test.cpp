/*
 * Runs the follow window against a server and compares several records of an action: what the
 * server answers when asked again, what the client's caches say, and which ids the submit delegate
 * received. A window test builds its context from a friend deck answer, shows the window, taps
 * objects by path and steps time before it checks. Requests act for the account signed in at that
 * moment, so a change of account midway changes whose lists are read.
 */
#include "outgame/windows/follow_window.h"

#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/windows/follow_notices.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/message/follow.h"
#include "protocol/message/friend.h"
#include "protocol/message/hero.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "support/held_back_answers.h"
#include "support/master_data.h"
#include "windows_fixture.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableUserData;
using Context = FollowWindow::OpenContext;
using testing::HasSubstr;

class FollowWindowTest : public WindowsTest {
 protected:
  // Ann signs in last, so the test bodies start as her, with Bob and Carl as the players she acts
  // on.
  FollowWindowTest() {
    bob = client.SignUp("Bob");
    carl = client.SignUp("Carl");
    ann = client.SignIn("Ann");
    Await(ObservableUserData::GetFollowId(false));
  }

  // Asks the server and reads the answer at once, so it has to run while answers still flow, and
  // userId needs an entry with a profile in that answer.
  Ptr<Context> ContextFor(int userId, Context::Type type) {
    const auto answer = client.Ask(message::ReqGetFriendDeck{.followUserId = {userId}});
    const Ptr<structure::FriendDeckInfo> deck = FollowWindow::DeckOf(*answer, userId);
    return MakePtr<Context>(Context{.type = type,
                                    .user2 = deck->profile,
                                    .cardInfoList = FollowWindow::CardsOf(*deck),
                                    .isShowBadReputationMenu = true});
  }

  // The stepped second gives the window time to open, so that a tap right after it finds its
  // target.
  void Show(const Ptr<Context>& context) {
    Windows().Show<FollowWindow>(context, [this](const Ptr<structure::Profile>& profile) {
      submitted.push_back(profile->userId);
    });
    StepSeconds(1);
  }

  // Asks the server instead of the cache, and holds for Ann only while she is the account signed
  // in.
  std::vector<int> FollowsOfAnn() {
    return client.Ask(message::ReqGetFollowIdList{})->followUserId;
  }

  int ann = 0;
  int bob = 0;
  int carl = 0;
  // Ids in the order in which the submit delegate ran; empty means that no window submitted.
  std::vector<int> submitted;
};

// A userId of 0 leaves the profile null and withDeck false leaves deckInfo null, which gives the
// partial entries that the lookup must cope with.
Ptr<structure::FriendDeckInfo> EntryOf(int userId, bool withDeck) {
  auto entry = MakePtr<structure::FriendDeckInfo>();
  if (userId != 0)
    entry->profile = MakePtr<structure::Profile>(structure::Profile{.userId = userId});
  if (withDeck) {
    entry->deckInfo = MakePtr<structure::BattleDeckInfo>();
    int slot = 0;
    // The list holds pointers to the four members, so the assignment fills the entry itself: card1
    // gets id 1 and card4 gets id 4.
    for (auto* card : {&entry->deckInfo->card1, &entry->deckInfo->card2, &entry->deckInfo->card3,
                       &entry->deckInfo->card4}) {
      *card = MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = ++slot});
    }
  }
  return entry;
}

// An answer may hold empty entries, entries without a profile and other players' decks.
TEST(FollowWindowDeck, TheAskedPlayersEntryIsFoundAndGivesItsCardsInSlotOrder) {
  message::ResGetFriendDeck answer;
  // The null entry and the one without a profile stand before player 7, so the search has to pass
  // both to reach index 2.
  answer.deckList = {nullptr, EntryOf(0, true), EntryOf(7, true), EntryOf(9, false)};
  EXPECT_EQ(FollowWindow::DeckOf(answer, 7), answer.deckList[2]);
  EXPECT_EQ(FollowWindow::DeckOf(answer, 9), answer.deckList[3]);
  // An id that nobody in the list has gives null, not some other player's entry.
  EXPECT_EQ(FollowWindow::DeckOf(answer, 8), nullptr);

  const auto cards = FollowWindow::CardsOf(*answer.deckList[2]);
  ASSERT_EQ(cards.size(), 4u);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(cards[slot]->cardId, slot + 1);
  EXPECT_TRUE(FollowWindow::CardsOf(*answer.deckList[3]).empty()) << "no deck, no cards";
}

TEST_F(FollowWindowTest, AFollowReachesBothEndsAndTheCaches) {
  Show(ContextFor(bob, Context::Type::Follow));
  Do({"tap FollowWindow/Main"});
  StepSeconds(1);
  EXPECT_EQ(FollowsOfAnn(), std::vector{bob});
  EXPECT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_EQ(submitted, std::vector{bob});
  // A successful follow closes the window by itself; nothing here asks for the close.
  EXPECT_FALSE(Windows().IsActiveWindow());
  // The follower list is that of the account asking, so Bob has to be signed in to see Ann in it.
  client.SignIn("Bob");
  EXPECT_EQ(client.Ask(message::ReqGetFollowerIdList{})->followerUserId, std::vector{ann});
}

// Another player's card shows their main hero in the costume that it wears, as their battles and
// lounges show it: the entry that the card opens with carries the hero as the server keeps it.
TEST_F(FollowWindowTest, TheCardShowsThePlayersHeroInTheCostumeThatItWears) {
  // Bob sets the costume on his own account; Ann signs in again below because the card is to be
  // seen by another player.
  client.SignIn("Bob");
  const int hero = ObservableUserData::User()->mainHeroId;
  drive::Execute(fmt::format("standin grant 201 {}", bob));
  client.Ask(message::ReqSetHeroList{
      .mainHeroId = hero,
      .variationlist = {MakePtr<message::ReqSetHeroList::Variation>(
          message::ReqSetHeroList::Variation{.heroId = hero, .variationNo = 1})}});
  client.SignIn("Ann");
  const auto answer = client.Ask(message::ReqGetFriendDeck{.followUserId = {bob}});
  const Ptr<structure::FriendDeckInfo> deck = FollowWindow::DeckOf(*answer, bob);
  // Uses FollowContextOf in place of the fixture's ContextFor, so the hero on the card comes
  // through that helper.
  Show(FollowContextOf(*deck, Context::Type::Follow, deck->profile));
  const Ptr<Texture>& shown =
      drive::RequireObject("FollowWindow/Hero").RequireComponent<UiImage>().Sprite();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Path(), AcMasterDataHero::GetDeckIconFileById(hero, 1));
}

TEST_F(FollowWindowTest, AFollowAtTheLimitSendsNothingAndTellsTheLimit) {
  // With the limit at zero, Ann's very first follow is already too many.
  SetTunable("ACCOUNT_FOLLOW_LIMIT", {0, 0, 0, 0, 0, 0});
  Show(ContextFor(bob, Context::Type::Follow));
  Do({"tap FollowWindow/Main"});
  StepSeconds(1);
  // The server's list shows that no follow arrived, which the silent delegate alone would not
  // prove.
  EXPECT_TRUE(FollowsOfAnn().empty());
  EXPECT_TRUE(submitted.empty());
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("LimitFollower")),
              HasSubstr("You follow as many players as you can"));
}

TEST_F(FollowWindowTest, ALateAnswerLeavesTheWindowOfTheNextPlayerOpen) {
  // Carl's context is fetched before answers are held back, since ContextFor needs its own answer
  // to go on.
  const Ptr<Context> next = ContextFor(carl, Context::Type::Follow);
  Show(ContextFor(bob, Context::Type::Follow));
  {
    // The inner scope bounds the holding: Bob's window closes and Carl's is asked for before this
    // object is destroyed.
    const HeldBackAnswers late(1);
    drive::Execute("tap FollowWindow/Main");
    StepFrames(3);
    Windows().CloseWindow();
    StepSeconds(0.5f);
    Windows().Show<FollowWindow>(next, [this](const Ptr<structure::Profile>& profile) {
      submitted.push_back(profile->userId);
    });
  }
  StepSeconds(3);
  // The late follow still counts in the cache, but it must not submit or close anything. Both
  // windows write to the same list, so its being empty clears both delegates.
  EXPECT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_TRUE(submitted.empty());
  EXPECT_TRUE(Windows().IsActiveWindow());
}

TEST_F(FollowWindowTest, TheBlockToggleStopsAtTheLimitAndUnblocks) {
  Show(ContextFor(bob, Context::Type::Follow));
  Do({"tap FollowWindow/Actions/Block"});
  EXPECT_TRUE(ObservableUserData::IsBlock(bob));
  EXPECT_EQ(client.Ask(message::ReqGetBlockIdList{})->blockUserId, std::vector{bob});
  Do({"tap FollowWindow/Actions/Block"});
  EXPECT_FALSE(ObservableUserData::IsBlock(bob));
  // The limit changes while the window is open, and the next tap must already obey it. Bob was
  // unblocked just before, so an empty list afterwards means that the third tap blocked nobody.
  SetTunable("ACCOUNT_BLOCK_PARAM", {0, 0, 0, 0, 0, 1});
  Do({"tap FollowWindow/Actions/Block"});
  EXPECT_TRUE(Dialogs().IsOpenedModalDialog());
  EXPECT_TRUE(client.Ask(message::ReqGetBlockIdList{})->blockUserId.empty());
}

TEST_F(FollowWindowTest, AReportWithAReasonReachesTheReportsAndComesBack) {
  Show(ContextFor(bob, Context::Type::Follow));
  Do({"tap FollowWindow/Actions/MenuHolder/Menu",
      "tap FollowWindow/Actions/MenuHolder/Menu/ReportRow/Report", "tap ReportUser/Reason2/Check",
      "tap ReportUser/Submit"});
  StepSeconds(1);
  // The pattern cannot cross a line break, so Bob's id and reason 2 have to stand in the same line
  // of the output.
  EXPECT_THAT(client.Command("reports"),
              testing::ContainsRegex("userId: " + std::to_string(bob) + "[^\\n]*reason: 2"));
  EXPECT_TRUE(Windows().Get<FollowWindow>()->IsShowing());
}

// Where the caller leaves the report's reasons out of the menu, the menu holds nothing, and its
// button is gone with it, where it opened an empty panel.
TEST_F(FollowWindowTest, AMenuWithNothingInItOffersNoButton) {
  const Ptr<Context> context = ContextFor(bob, Context::Type::Follow);
  // This flag wins over isShowBadReputationMenu, which ContextFor sets to true.
  context->isHideBadReputationReason = true;
  Show(context);
  EXPECT_FALSE(drive::FindObject("FollowWindow/Actions/MenuHolder"));
  Windows().Get<FollowWindow>()->Close();
  StepSeconds(1);
  // A second opening without the flag must bring the button back, so the hiding may not outlast
  // the context that asked for it.
  Show(ContextFor(bob, Context::Type::Follow));
  EXPECT_TRUE(drive::RequireObject("FollowWindow/Actions/MenuHolder/Menu").IsActive());
}

TEST_F(FollowWindowTest, TheReportWindowKeepsOneReasonAtMost) {
  int reason = -1;
  Windows().Show<ReportUser>([&](const int& chosen) { reason = chosen; });
  StepSeconds(1);
  // The second tap has to move the choice from 1 to 3. If reason 1 stayed checked as well,
  // unchecking 3 below would leave a reason and Submit would remain enabled.
  Do({"tap ReportUser/Reason1/Check", "tap ReportUser/Reason3/Check"});
  auto& report = *Windows().Get<ReportUser>();
  EXPECT_TRUE(drive::RequireObject("ReportUser/Submit").GetComponent<UiButton>()->IsInteractable());
  Do({"tap ReportUser/Reason3/Check"});
  EXPECT_FALSE(
      drive::RequireObject("ReportUser/Submit").GetComponent<UiButton>()->IsInteractable());
  // The index counts from zero while reasons count from one, so index 1 is submitted as reason 2.
  report.SetSubmitInteractable(1, true);
  Do({"tap ReportUser/Submit"});
  EXPECT_EQ(reason, 2);
}

}  // namespace
}  // namespace varnex::Main::Windows
