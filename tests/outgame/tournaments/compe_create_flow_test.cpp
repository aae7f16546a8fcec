#include <gmock/gmock.h>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/common/account.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Competition {
namespace {

using testing::HasSubstr;

class CompeCreateFlowTest : public HomeTest {
 protected:
  void Relaunch() {
    Quit();
    Launch({{.profile = m_profile.Location()}});
  }
  void OpenForm() {
    Do({"home Ann", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
        "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20"});
  }
  static std::string Field(const std::string& name) {
    return drive::RequireObject("MenuCompeCreate/Form/Content/" + name + "/Input")
        .GetComponent<UiInputField>()
        ->Text();
  }

  varnex::TemporaryFolder m_profile;
};

// The name's and the comment's counts follow the typing, before the field loses its focus.
TEST_F(CompeCreateFlowTest, TheFormsCountsFollowTheTyping) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  OpenForm();
  for (const std::string field : {"Name", "Comment"}) {
    const std::string row = "MenuCompeCreate/Form/Content/" + field;
    Do({"tap " + row + "/Input", "type Cup"});
    EXPECT_THAT(Do({"tree " + row + "/Head/Len"}), HasSubstr("\"3\"")) << field;
  }
}

// Ann makes a locked tournament with the two fixed prizes, pays their cost in paid money, and
// finds her inputs again after a restart; the saved text never holds the password.
TEST_F(CompeCreateFlowTest, CreatesALockedTournamentAndKeepsTheFormAcrossRuns) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5", "standin charge 500"});
  Relaunch();
  OpenForm();
  Do({"tap MenuCompeCreate/Form/Content/Name/Input", "type Spring cup",
      "tap MenuCompeCreate/Form/Content/Password/Change", "tap InputPassword/Key1",
      "tap InputPassword/Key2", "tap InputPassword/Key3", "tap InputPassword/Key4",
      "tap InputPassword/Submit",
      "expect MenuCompeCreate/Form/Content/Password/State Password 1234",
      "tap MenuCompeCreate/Form/Content/Prizes/Change", "tap CompeSelectPrize/Submit",
      "expect MenuCompeCreate/Form/Content/Prizes/Cost/Value 100", "tap MenuCompeCreate/Create",
      "expect ConfirmDialog prizes cost 100 paid gems. You have 500.", "tap ConfirmDialog/Ok",
      "seconds 1", "expect InformationDialog The tournament was created.",
      "tap InformationDialog/Ok"});
  EXPECT_EQ(CacheData::ObservableUserData::User()->moneyCharge, 400);
  // The header shows the balance after the payment.
  EXPECT_EQ(drive::Execute("expect Wallet/Money 520"), "");
  EXPECT_THAT(Do({"standin tournaments"}), HasSubstr("Spring cup STATE_RECRUIT members 1"));
  EXPECT_THAT(AcSave::LoadHomeCompeCreateSettings(), HasSubstr(R"("Pass":"")"));
  EXPECT_THAT(AcSave::LoadHomeCompeCreateSettings(), testing::Not(HasSubstr("1234")));

  Relaunch();
  OpenForm();
  EXPECT_EQ(Field("Name"), "Spring cup");
  EXPECT_EQ(drive::Execute("expect MenuCompeCreate/Form/Content/Password/State Password 1234"), "");
}

// A name or comment typed one unit past its limit of the tables is refused whole and nothing is
// sent; at their limits the tournament is made with both as typed.
TEST_F(CompeCreateFlowTest, ANameAndCommentAtTheirLimitsAreTakenAndOneUnitMoreIsRefused) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5", "standin charge 500"});
  Relaunch();
  OpenForm();
  const int nameLimit = ToInt(TunableOf({"COMPE_TEXT_LIMIT", 1}));
  const int commentLimit = ToInt(TunableOf({"COMPE_TEXT_LIMIT", 2}));
  const std::string row = "MenuCompeCreate/Form/Content/";
  const auto typeInto = [&](const std::string& field, const std::string& text) {
    drive::RequireObject(row + field + "/Input").GetComponent<UiInputField>()->SetText("");
    Do({"tap " + row + field + "/Input", "type " + text});
  };
  Do({"standin commands"});
  for (const auto& [field, over] : {std::pair{"Name", std::string(nameLimit + 1, 'n')},
                                    std::pair{"Comment", std::string(commentLimit + 1, 'c')}}) {
    typeInto("Name", "Cup");
    typeInto("Comment", "");
    typeInto(field, over);
    Do({"tap MenuCompeCreate/Create", "expect InformationDialog One of the texts is too long.",
        "tap InformationDialog/Ok"});
    EXPECT_EQ(Field(field), over) << field;
  }
  EXPECT_THAT(Do({"standin commands"}), testing::Not(HasSubstr("reqCreateCompetition")));

  const std::string name = std::string(nameLimit - 1, 'n') + "N";
  const std::string comment = std::string(commentLimit - 1, 'c') + "C";
  typeInto("Name", name);
  typeInto("Comment", comment);
  Do({"tap MenuCompeCreate/Form/Content/Prizes/Change", "tap CompeSelectPrize/Submit",
      "tap MenuCompeCreate/Create", "tap ConfirmDialog/Ok", "seconds 1",
      "expect InformationDialog The tournament was created.", "tap InformationDialog/Ok"});
  EXPECT_THAT(Do({"standin tournaments"}), HasSubstr(name + " STATE_RECRUIT"));
  EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqInsertCompeComment"));
}

// Free gems enough for the prizes do not pay for them: the form says that paid gems are wanted,
// and offers the shop.
TEST_F(CompeCreateFlowTest, FreeGemsAloneAreToldThatPrizesTakePaidGems) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  OpenForm();
  ASSERT_EQ(CacheData::ObservableUserData::User()->moneyCharge, 0);
  ASSERT_GE(CacheData::ObservableUserData::User()->moneyFree, 100);
  Do({"tap MenuCompeCreate/Form/Content/Name/Input", "type Free cup",
      "tap MenuCompeCreate/Form/Content/Prizes/Change", "tap CompeSelectPrize/Submit",
      "expect MenuCompeCreate/Form/Content/Prizes/Cost/Value 100", "tap MenuCompeCreate/Create",
      "wait ConfirmDialog 5",
      "expect ConfirmDialog You do not have enough paid gems for these prizes. Free gems cannot "
      "pay for them.",
      "expect ConfirmDialog/Frame/Body/Buttons/Ok To the shop"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/create_shortage.png", folder)});
  EXPECT_THAT(Do({"standin tournaments"}), testing::Not(HasSubstr("Free cup")));
  // The shop comes over the form; once gems are bought and the shop is closed, the form is back
  // as the player left it, and now pays for its prizes.
  Do({"tap ConfirmDialog/Frame/Body/Buttons/Ok",
      "wait MenuShop/List/Content/Gems/{550 gems}/Row/Buy 10",
      "tap MenuShop/List/Content/Gems/{550 gems}/Row/Buy",
      "wait AgeCheckDialog/Frame/Body/Age15 10", "tap AgeCheckDialog/Frame/Body/Age15",
      "wait ChargeCheckDialog/Frame/Body/Buttons/Submit 10",
      "tap ChargeCheckDialog/Frame/Body/Buttons/Submit", "wait ConfirmDialog 10",
      "tap ConfirmDialog/Ok", "wait InformationDialog 10", "tap InformationDialog/Ok", "seconds 2",
      "tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeCreate 10", "seconds 1"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/create_after_shop.png", folder)});
  EXPECT_EQ(Field("Name"), "Free cup");
  Do({"expect MenuCompeCreate/Form/Content/Prizes/Cost/Value 100", "tap MenuCompeCreate/Create",
      "expect ConfirmDialog prizes cost 100 paid gems. You have 550.", "tap ConfirmDialog/Ok",
      "seconds 1", "expect InformationDialog The tournament was created."});
}

// An operator's account makes official tournaments: a date to start on instead of a delay, the
// longer lengths besides the players' ones, and prizes whose total it sees but does not pay.
TEST_F(CompeCreateFlowTest, AnOperatorPicksTheStartAndLongerLengthsAndPaysNothing) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  Do({"home Ann"});
  CacheData::ObservableUserData::SetInnerAccountType(
      common::InnerAccountType::INNER_ACCOUNT_TYPE_OPERATION);
  OpenForm();
  EXPECT_EQ(drive::FindObject("MenuCompeCreate/Form/Content/EntryTime"), nullptr);
  EXPECT_NE(drive::FindObject("MenuCompeCreate/Form/Content/OpenTime/Date/Year"), nullptr);
  Do({"tap MenuCompeCreate/Form/Content/Term/Choice"});
  const std::string terms = drive::Execute("tree MenuCompeCreate/Form/Content/Term/Choice/Popup");
  for (const char* term : {"\"3 min\"", "\"10 min\"", "\"30 min\"", "\"60 min\""}) {
    const size_t first = terms.find(term);
    EXPECT_NE(first, std::string::npos) << term;
    EXPECT_EQ(terms.find(term, first + 1), std::string::npos) << term;
  }
  Do({"tap 30 min", "tap MenuCompeCreate/Form/Content/Name/Input", "type Staff cup",
      "tap MenuCompeCreate/Form/Content/Prizes/Change", "tap CompeSelectPrize/Submit",
      "expect MenuCompeCreate/Form/Content/Prizes/Cost/Value 100", "tap MenuCompeCreate/Create",
      "wait ConfirmDialog 5", "expect ConfirmDialog prizes cost 0 paid gems. You have 0."});
}

// The open list of start delays marks each delay available or not, and ticks only the chosen one.
TEST_F(CompeCreateFlowTest, OnlyTheChosenStartDelayCarriesATick) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  OpenForm();
  Do({"tap MenuCompeCreate/Form/Content/EntryTime/Choice"});
  const auto sprite = [](const SceneObject& row, const char* mark) {
    return row.FindChild(mark)->RequireComponent<UiImage>().Sprite().get();
  };
  int rows = 0;
  int chosen = 0;
  for (const SceneObject* row : drive::RequireObject("MenuCompeCreate/Form/Content/EntryTime/"
                                                     "Choice/Popup/List/Content")
                                    .Children()) {
    if (!row->IsActiveSelf()) continue;
    ++rows;
    chosen += row->FindChild("Chosen")->IsActiveSelf() ? 1 : 0;
    EXPECT_NE(sprite(*row, "On"), sprite(*row, "Chosen")) << row->Name();
  }
  EXPECT_GE(rows, 2);
  EXPECT_EQ(chosen, 1);
}

// What was saved fills the form again: the comment with its lines, the name cut to the name's
// limit, the password of an older text that held it, and a length no longer offered left at the
// first choice. A line typed into the comment stays; a damaged text leaves the form at its start.
TEST_F(CompeCreateFlowTest, ARestoredFormKeepsTheCommentsLinesAndCutsWhatNoLongerFits) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  Do({"home Ann"});
  const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij";
  AcSave::SaveHomeCompeCreateSettings(
      R"({"Name":")" + name +
      R"(","Comment":"Two\nlines","IsJoinOwner":false,"Pass":"9876",)"
      R"("CompeTime":7,"EntryTime":10,"TeamDivision":2,"RankMin":3,"RankMax":9,"Capacity":6})");
  OpenForm();
  const auto limit = static_cast<size_t>(TunableOf({"COMPE_TEXT_LIMIT", 1}));
  ASSERT_LT(limit, name.size());
  EXPECT_EQ(Field("Name"), name.substr(0, limit));
  EXPECT_EQ(Field("Comment"), "Two\nlines");
  Do({"expect MenuCompeCreate/Form/Content/Password/State Password 9876",
      "expect MenuCompeCreate/Form/Content/Term/Choice 3 min",
      "expect MenuCompeCreate/Form/Content/Capacity/Choice 6 players"});
  Do({"tap MenuCompeCreate/Form/Content/Comment/Input", "key enter", "type More"});
  EXPECT_EQ(Field("Comment"), "Two\nlines\nMore");
  Do({"tap MenuCloseButtons/Deeper/ButtonBack"});
  EXPECT_THAT(AcSave::LoadHomeCompeCreateSettings(),
              HasSubstr(R"("Comment":"Two\nlines\nMore","IsJoinOwner":false,"Pass":"")"));

  AcSave::SaveHomeCompeCreateSettings("{not json");
  Relaunch();
  OpenForm();
  EXPECT_EQ(View(), "MenuCompeCreate");
  EXPECT_EQ(Field("Name"), "");
}

// The form is filled while it is still hidden: a restored comment of many lines opens in a box
// grown to hold them, as one typed there does.
TEST_F(CompeCreateFlowTest, ARestoredCommentOfManyLinesOpensInABoxThatHoldsThem) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Relaunch();
  Do({"home Ann"});
  AcSave::SaveHomeCompeCreateSettings(R"({"Comment":"One\nTwo\nThree\nFour\nFive\nSix"})");
  OpenForm();
  ASSERT_EQ(Field("Comment"), "One\nTwo\nThree\nFour\nFive\nSix");
  SceneObject& box = drive::RequireObject("MenuCompeCreate/Form/Content/Comment/Input");
  auto& text = box.FindChild("Text")->RequireComponent<UiText>();
  const float needed = text.PreferredHeightAt(UiRect::Of(text.Object()).Width());
  // The comment box's height in the form's layout.
  constexpr float kFirstHeight = 208;
  ASSERT_GT(needed, kFirstHeight);
  EXPECT_GE(UiRect::Of(text.Object()).Height(), needed);
  EXPECT_GE(UiRect::Of(box).Height(), needed);
}

}  // namespace
}  // namespace varnex::Main::Competition
