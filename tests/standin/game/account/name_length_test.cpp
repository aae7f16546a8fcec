// The longest name that a player signs up with or changes to, as the tables give it, counted in the
// client's UTF-16 units.
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "protocol/message/profile.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

// Read from the running server's tables, so both tests follow the limit when the table changes.
int LongestName(HostileBed& bed) {
  return static_cast<int>(bed.Game().Tables().Figure({"PROFILE_TEXT_LIMIT", 1}));
}

// Takes a string because a character may be several bytes: "名" three times is 9 bytes but 3 units,
// so a limit counted in bytes would refuse it too early.
std::string Repeated(const std::string& character, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += character;
  return text;
}

// One byte, two and three of UTF-8: each is one unit of the client's count.
const char* const kCharacters[] = {"a", "é", "名"};

TEST(NameLengthTest, ASignUpTakesTheLongestNameAndRefusesOneUnitMore) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  const int longest = LongestName(bed);
  // With a limit of 0 the name meant to be accepted would be empty.
  ASSERT_GE(longest, 1);
  // Raised before each attempt, so each sign-up, refused or not, has a member id of its own, from
  // 7301.
  int member = 7300;
  for (const char* character : kCharacters) {
    const std::string name = Repeated(character, longest);
    EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), name + character),
              Result::ERROR_BAD_PARAMERTER)
        << character;
    EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), name), Result::SUCCESS)
        << character;
  }
  std::vector<std::string> names;
  for (const std::string& line : Split(bed.Control("users"), '\n')) {
    // The name is all that follows the first space, later spaces included; a line without a space,
    // such as a closing "ok", names nobody.
    if (const size_t space = line.find(' '); space != std::string::npos) {
      names.push_back(line.substr(space + 1));
    }
  }
  // Three names and no more: a refused sign-up leaves no user behind.
  EXPECT_THAT(names, testing::UnorderedElementsAre(Repeated("a", longest), Repeated("é", longest),
                                                   Repeated("名", longest)));
}

TEST(NameLengthTest, ARenameTakesTheLongestNameAndRefusesOneUnitMore) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const int longest = LongestName(bed);
  const auto rename = [&](const std::string& name) {
    return ann.Ask(
        message::ReqUpdateProfile{.user = MakePtr<structure::User>(structure::User{.name = name})});
  };
  // Reads the name that the server holds, not what an answer says.
  const auto nameNow = [&] {
    return bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().name; });
  };
  for (const char* character : kCharacters) {
    EXPECT_EQ(rename(Repeated(character, longest + 1)).result, Result::ERROR_BAD_PARAMERTER)
        << character;
    EXPECT_EQ(nameNow(), "Ann");
  }
  const auto renamed = rename(Repeated("名", longest));
  // Stops here on a refusal, as the answer's message is read next.
  ASSERT_EQ(renamed.result, Result::SUCCESS);
  // The three refused renames before this one have not used up the free change.
  EXPECT_FALSE(renamed.message->isRequiredMoney);
  EXPECT_EQ(nameNow(), Repeated("名", longest));
}

}  // namespace
}  // namespace varnex::standin::hostile
