// The forbidden words of the tables in a name, as the client's word check finds them: across the
// white space typed inside a word, and in the case that the table lists.
#include <gmock/gmock.h>

#include "protocol/message/profile.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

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

}  // namespace
}  // namespace varnex::standin::hostile
