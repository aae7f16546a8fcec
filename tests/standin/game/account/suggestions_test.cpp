// Whom the timeline and the player search suggest following.
#include <gmock/gmock.h>

#include "protocol/message/friend.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

std::vector<std::string> SuggestedNames(GameClient& player) {
  const auto answer = player.Ask(message::ReqGetRecommendUser{.limit = 10});
  EXPECT_EQ(answer.result, Result::SUCCESS);
  std::vector<std::string> names;
  if (!answer.message) return names;
  for (const auto& entry : answer.message->recommendUser) names.push_back(entry->profile->name);
  return names;
}

// A member who asked for data recovery and never signed up holds a nameless account, which the
// suggestions showed as a row with no name; once the member signs up, the player is suggested.
TEST(SuggestionsTest, OnlyPlayersWhoHaveSignedUpAreSuggested) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  bed.SignUp("Bob");
  const int rescued = bed.Read([&] { return Account::Create(bed.Game(), "", 0).Id(); });
  EXPECT_THAT(SuggestedNames(ann), testing::ElementsAre("Bob"));

  bed.Read([&] {
    bed.Game().AccountOf(rescued).User().name = "Cid";
    return 0;
  });
  EXPECT_THAT(SuggestedNames(ann), testing::UnorderedElementsAre("Bob", "Cid"));
}

}  // namespace
}  // namespace varnex::standin::hostile
