/*
 * Picks phrases into the slots of the phrase view and checks the client's row against the
 * server's. A pick changes the cached row at once, while the request to save it goes out only when
 * the view is left and only if the row differs. The fixture opens the view, Leave() closes it and
 * returns what was sent meanwhile, and ServerPhrases() reads the row back from the server.
 */
#include "data/observable_user_data.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/phrase/phrase_views.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::Phrase {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kSlot = "PhraseSlotView/Body/Panels/Content/All/Slots/Slot1";

class PhraseTest : public HomeTest {
 protected:
  PhraseTest() { Do({"home", "view PhraseSlotView", "wait PhraseSlotView/Body/Panels 20"}); }
  std::vector<int> ServerPhrases() {
    const int me = ObservableUserData::User()->userId;
    return Await(Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = me}))
        ->user->phrase;
  }
  // Reading the command log also empties it, so the first call drops what came before and the
  // returned text holds just the commands sent while leaving. The second gives the save time to go
  // out.
  std::string Leave() {
    drive::Execute("standin commands");
    Do({"key Escape", "seconds 1"});
    return drive::Execute("standin commands");
  }
};

// A new account's row fills both pages, and each page numbers its slots from 1. A pick changes its
// own slot only, and leaving saves the row once.
TEST_F(PhraseTest, APickTakesItsOwnSlotOnEitherPageAndLeavingSavesTheRowOnce) {
  // The index is the place in the whole row of 16, eight to a page: Slot0 of Tab1 is 1 x 8 + 0 =
  // 8, though its label says "Phrase 1".
  struct Pick {
    std::string page, slot, label, row;
    size_t index;
  };
  const std::string slots = "PhraseSlotView/Body/Panels/Content/All/Slots/";
  std::vector<int> row = ObservableUserData::PhraseList().List();
  ASSERT_EQ(row.size(), 16U);
  for (const Pick& pick : {Pick{"Tab0", "Slot1", "Phrase 2", "Row5", 1},
                           Pick{"Tab1", "Slot0", "Phrase 1", "Row2", 8}}) {
    const std::string slot = slots + pick.slot;
    const std::string phrase = "PhraseListView/Body/Phrases/Content/" + pick.row;
    Do({"tap PhraseSlotView/Pages/" + pick.page, "wait " + slot + " 5",
        "expect " + slot + " " + pick.label, "tap " + slot, "wait " + phrase, "tap " + phrase});
    EXPECT_EQ(View(), "PhraseSlotView");
    const std::vector<int> after = ObservableUserData::PhraseList().List();
    ASSERT_EQ(after.size(), row.size());
    EXPECT_NE(after[pick.index], row[pick.index]) << pick.slot << " of " << pick.page;
    // Taking over the one changed entry and then comparing whole rows proves that the other 15
    // stayed as they were.
    row[pick.index] = after[pick.index];
    EXPECT_EQ(after, row) << "only " << pick.slot << " of " << pick.page;
  }
  EXPECT_EQ(CountOf(Leave(), "reqUpdateProfile"), 1);
  EXPECT_EQ(ServerPhrases(), row);
  EXPECT_EQ(ObservableUserData::User()->phrase, row);
}

TEST_F(PhraseTest, BackingOutOfThePickerOrLeavingUnchangedSendsNothing) {
  const std::vector<int> before = ObservableUserData::PhraseList().List();
  // Escape here closes only the list; Leave() then presses it again for the slots.
  Do({"tap " + std::string(kSlot), "wait PhraseListView/Body/Phrases", "key Escape"});
  EXPECT_EQ(View(), "PhraseSlotView");
  EXPECT_EQ(ObservableUserData::PhraseList().List(), before);
  EXPECT_EQ(CountOf(Leave(), "reqUpdateProfile"), 0);
}

// A phrase may sit in two slots; a save the server refuses gives back the row as the view was
// opened, on the client and on the server.
TEST_F(PhraseTest, ARefusedSaveGivesBackTheRowAsItWasOpened) {
  const std::vector<int> before = ObservableUserData::PhraseList().List();
  Do({"tap " + std::string(kSlot), "wait PhraseListView/Body/Phrases/Content/Row0",
      "tap PhraseListView/Body/Phrases/Content/Row0"});
  const std::vector<int> after = ObservableUserData::PhraseList().List();
  ASSERT_EQ(after.size(), before.size());
  // Row0 is the phrase that slot 0 already holds, so the pick puts it into slot 1 as well and
  // takes nothing from slot 0.
  EXPECT_EQ(after[1], before[0]);
  EXPECT_EQ(after[0], before[0]);
  // Set after the pick and before leaving, as the save is sent on leaving. A refused request still
  // counts as sent.
  Do({"standin fault refuse reqUpdateProfile"});
  EXPECT_EQ(CountOf(Leave(), "reqUpdateProfile"), 1);
  Do({"wait NetworkError/Frame/Body/Object/Close 10", "tap NetworkError/Frame/Body/Object/Close"});
  EXPECT_EQ(ObservableUserData::PhraseList().List(), before);
  Do({"standin fault refuse off"});
  EXPECT_EQ(ServerPhrases(), before);
}

// The settings menu's entry leads to the slots in front, not behind the menu.
TEST_F(HomeTest, TheSettingsMenuOpensThePhraseSlotsInFront) {
  // Built on HomeTest, since PhraseTest would open the view by itself and pass by the menu.
  Do({"home", "settings", "tap ChatEdit/Go", "wait PhraseSlotView/Body/Panels 20"});
  Do({"tap " + std::string(kSlot), "wait PhraseListView/Body/Phrases 10"});
  EXPECT_EQ(View(), "PhraseListView");
}

}  // namespace
}  // namespace varnex::Main::Account::Phrase
