// The forbidden words of the tables in a name, as the client's word check finds them: across the
// white space typed inside a word, and in the case that the table lists.
#include <functional>

#include <gmock/gmock.h>

#include "protocol/message/chat_room.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/profile.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using structure::Guild;

// The tables list "badword", "Badword" and "BADWORD", "idiot" and "Idiot".
const struct {
  const char* name;
  bool isTaken;
} kNames[] = {
    {"a badword", false}, {"bad word", false}, {"Bad\u3000word", false}, {"my idiot", false},
    {"BADWORD", false},   {"bAdWoRd", true},   {"IDIOT", true},          {"Good Name", true},
};

TEST(NameWordsTest, ASignUpNameIsRefusedForTheWordsThatTheClientsCheckFinds) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  int member = 7400;
  for (const auto& each : kNames) {
    EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), each.name),
              each.isTaken ? Result::SUCCESS : Result::ERROR_BAD_PARAMERTER)
        << each.name;
  }
}

TEST(NameWordsTest, ARenameIsRefusedForTheWordsThatTheClientsCheckFindsAndKeepsItsSpaces) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  for (const auto& each : kNames) {
    SCOPED_TRACE(each.name);
    const auto renamed = ann.Ask(message::ReqUpdateProfile{
        .user = MakePtr<structure::User>(structure::User{.name = each.name})});
    EXPECT_EQ(renamed.result, each.isTaken ? Result::SUCCESS : Result::ERROR_BAD_PARAMERTER);
    if (each.isTaken) {
      EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().name; }),
                each.name);
      // A change after the first is paid for only within the hours that it waits.
      bed.Control("step 90000");
      bed.RenewTicket(ann);
    }
  }
}

// The texts that the client's word check finds a forbidden word in, blank or not, and one that it
// lets stand.
const char* const kWordy[] = {"a badword", "bad word", "Bad\u3000word"};
constexpr const char* kClean = "bAdWoRd IDIOT";

// Every other text that a player types and the client checks by the same words: the names of a
// guild, a lounge and a tournament, and the lines, posts and invitations, which the form refuses
// with a forbidden word; and a guild's description and notice, and a tournament's comment, whose
// forbidden words the form stars before they are sent, so that none ever comes.
TEST(NameWordsTest, EveryTextThatTheClientChecksIsRefusedWithAForbiddenWord) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  bed.Control("grant 42 " + std::to_string(ann.UserId()));
  const auto made = ann.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(Guild{
                                               .name = "Hall",
                                               .shortName = "H",
                                               .joinType = Guild::JoinType::FREE,
                                           })});
  ASSERT_EQ(made.result, Result::SUCCESS);
  const int guildId = made.message->guild->guildId;
  const auto post = ann.Ask(ReqTweet{.message = "hello", .hashTag = {0}});
  ASSERT_EQ(post.result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1}).result, Result::SUCCESS);
  const auto room = ann.TakePushes<PshCustomRoom>();
  ASSERT_FALSE(room.empty());
  const auto cupNamed = [](const std::string& name) {
    return ReqCreateCompetition{.room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
                                    .name = name,
                                    .distType = common::TeamDistributeType::DIST_RANDOM,
                                    .capacity = 4,
                                    .competitionTermMinutes = 3,
                                    .rankLimitLower = 3,
                                    .rankLimitUpper = 14}),
                                .startAfterMinutes = 2};
  };
  const auto cup = ann.Ask(cupNamed("Cup"));
  ASSERT_EQ(cup.result, Result::SUCCESS);
  const int cupId = cup.message->roomId;
  ASSERT_EQ(ann.Ask(ReqGetCompetitionInfo{.roomId = cupId}).result, Result::SUCCESS);

  const auto editGuild = [&](Guild texts) {
    return ann
        .Ask(ReqEditGuild{.name = texts.name.empty() ? "Hall" : texts.name,
                          .shortName = texts.shortName.empty() ? "H" : texts.shortName,
                          .description = texts.description,
                          .notice = texts.notice,
                          .joinType = static_cast<int>(Guild::JoinType::FREE),
                          .guildId = guildId})
        .result;
  };
  const auto newGuild = [&](Guild texts) {
    texts.joinType = Guild::JoinType::FREE;
    texts.shortName = "H";
    // Apart from the name that the player's own guild takes below.
    texts.name += " 2";
    return ann.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(texts)}).result;
  };
  const struct {
    const char* what;
    std::function<Result(const std::string&)> send;
    Result refused = Result::ERROR_BAD_PARAMERTER;
  } kFields[] = {
      {"a new guild's name", [&](const auto& text) { return newGuild({.name = text}); }},
      {"a guild's new name", [&](const auto& text) { return editGuild({.name = text}); }},
      {"a guild's description", [&](const auto& text) { return editGuild({.description = text}); }},
      {"a guild's notice", [&](const auto& text) { return editGuild({.notice = text}); }},
      {"a member's comment",
       [&](const auto& text) {
         return ann.Ask(ReqSetGuildUserMessage{.guildId = guildId, .guildUserMessage = text})
             .result;
       }},
      {"a guild's post",
       [&](const auto& text) {
         return ann.Ask(ReqGuildTweet{.message = text, .guildId = guildId}).result;
       }},
      {"a post",
       [&](const auto& text) { return ann.Ask(ReqTweet{.message = text, .hashTag = {0}}).result; }},
      {"a reply",
       [&](const auto& text) {
         return ann.Ask(ReqTweet{.message = text, .tweetId = post.message->tweetInfo->id}).result;
       }},
      {"an invitation",
       [&](const auto& text) {
         return ann.Ask(ReqInviteCustomRoom{.roomId = room.back()->roomId, .message = text}).result;
       }},
      {"a lounge's name",
       [&](const auto& text) {
         return ann
             .Ask(ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                    .bgId = 1,
                                    .joinMax = 4,
                                    .roomName = text})
             .result;
       }},
      {"a tournament's name", [&](const auto& text) { return ann.Ask(cupNamed(text)).result; }},
      {"a tournament's comment",
       [&](const auto& text) {
         return ann.Ask(ReqEditCompetitionComment{.roomId = cupId, .comment = text}).result;
       },
       Result::ERROR_COMPE_COMMENT_INSERT},
      {"a tournament's chat line",
       [&](const auto& text) {
         return ann.Ask(ReqSendChat{.userId = ann.UserId(), .roomId = cupId, .chatMessage = text})
             .result;
       }},
  };
  for (const auto& field : kFields) {
    SCOPED_TRACE(field.what);
    for (const char* wordy : kWordy) EXPECT_EQ(field.send(wordy), field.refused) << wordy;
    EXPECT_EQ(field.send(kClean), Result::SUCCESS);
  }
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile
