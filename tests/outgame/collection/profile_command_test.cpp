// The stand-in's profile changes, through the real wire.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;

// Wraps a user in which only the named fields are set; those left at their defaults count as not
// sent, so the server keeps its values for them.
Ptr<structure::User> Sending(structure::User user) {
  return MakePtr<structure::User>(std::move(user));
}

TEST(ProfileCommandTest, ChangesOnlyWhatWasSentAndChargesASecondRenameWithinTheHours) {
  SignedInClient client;
  const structure::User before = *Main::CacheData::ObservableUserData::User();
  const auto renamed = client.Ask(ReqUpdateProfile{.user = Sending({.name = "Renamed"})});
  EXPECT_FALSE(renamed->isRequiredMoney);
  EXPECT_EQ(renamed->user->name, "Renamed");
  EXPECT_EQ(renamed->user->iconNo, before.iconNo);
  EXPECT_EQ(renamed->user->phrase, before.phrase);

  // Needing money is not a refusal: the answer comes as usual, with the old name and the time of
  // the last change.
  const auto again = client.Ask(ReqUpdateProfile{.user = Sending({.name = "Again"})});
  EXPECT_TRUE(again->isRequiredMoney);
  EXPECT_GT(again->nameUpdateDate, 0);
  EXPECT_EQ(again->user->name, "Renamed");
  // Paying needs the print of what the player holds, and the money.
  const auto wrongPrint = client.Ask(ReqUpdateProfile{
      .user = Sending({.name = "Again"}), .useMoney = true, .userPrint = Bytes{1, 2, 3}});
  // A wrong print is answered like an unpaid rename. With the right print, made from the user just
  // received, the request gets as far as the money and fails there.
  EXPECT_TRUE(wrongPrint->isRequiredMoney);
  const structure::User& held = *again->user;
  EXPECT_EQ(client.RefusalOf(ReqUpdateProfile{.user = Sending({.name = "Again"}),
                                              .useMoney = true,
                                              .userPrint = UserEx::UserPrintForZudOzori(held)}),
            Result::ERROR_MONEY_INSUFFICIENT);
  // The name is free again 24 hours after the last change ("CHANGE_PROFILE_PARAM" param2), and
  // not a second before.
  constexpr int kFreeAfter = 24 * 3600;
  const int64_t renamedAt = again->nameUpdateDate;
  // 24 x 3600 is 86400, so the clock stands at 86399 seconds after the change, and one step
  // reaches the limit.
  client.Command(fmt::format("clock {}", renamedAt + kFreeAfter - 1));
  EXPECT_TRUE(client.Ask(ReqUpdateProfile{.user = Sending({.name = "Again"})})->isRequiredMoney);
  client.Command("step 1");
  EXPECT_EQ(client.Ask(ReqUpdateProfile{.user = Sending({.name = "Again"})})->user->name, "Again");

  // The name has just changed, so another rename would cost money, yet bad names are refused
  // outright: the values are checked before the price. Seventeen phrases are one more than the row
  // holds.
  const ReqUpdateProfile refused[] = {
      {.user = Sending({.name = "ThisNameIsFarTooLong"})},
      {.user = Sending({.name = "   "})},
      {.user = Sending({.iconNo = 99999})},
      {.user = Sending({.phrase = std::vector<int>(17, 1)})},
      {.user = Sending({.favoriteIcon = {99999}})},
  };
  for (const ReqUpdateProfile& request : refused) {
    EXPECT_EQ(client.RefusalOf(request), Result::ERROR_BAD_PARAMERTER);
  }
}

}  // namespace
}  // namespace varnex
