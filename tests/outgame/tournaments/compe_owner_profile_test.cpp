#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "data/observable_user_data.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Competition {
namespace {

class CompeOwnerProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = 3, .name = "Ann"}));
    card = Spawn("use: Main/community/profile_row").GetComponent<Community::ProfileComponent>();
    StepFrames();
  }

  static Ptr<common::CompeMemberProfile> Member(int userId, std::string name) {
    return MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = userId, .name = std::move(name)});
  }

  // How many of the card's texts read the maker's name.
  int NamesShown() const {
    int count = 0;
    for (const UiText* text : card->GetComponentsInChildren<UiText>())
      count += text->Text() == "Cid";
    return count;
  }

  Community::ProfileComponent* card = nullptr;
  CompeTopState state;
};

// The card shows the maker only while the maker is among the members; else it is hidden.
TEST_F(CompeOwnerProfileTest, TheCardShowsTheMakerAmongTheMembersOrHides) {
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>();
  answer->memberList = {nullptr, Member(5, "Bob"), Member(8, "Cid")};
  state.Init(answer, common::CompeUserStatus::STATUS_JOINED);

  CompeUtility::ShowOwnerProfile(*card, state, 8);
  EXPECT_TRUE(card->Object().IsActiveSelf());
  EXPECT_EQ(NamesShown(), 1) << "the maker's name, once";

  CompeUtility::ShowOwnerProfile(*card, state, 9);
  EXPECT_FALSE(card->Object().IsActiveSelf());

  CompeUtility::ShowOwnerProfile(*card, CompeTopState(), 8);
  EXPECT_FALSE(card->Object().IsActiveSelf()) << "no answer, no members";
}

}  // namespace
}  // namespace varnex::Main::Competition
