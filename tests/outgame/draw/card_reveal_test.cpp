#include "drive/driver.h"
#include "engine/base/paths.h"
#include "engine/io/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/rect.h"
#include "masterdata/card/card_table.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;

constexpr int kSeededCard = 110001;   // What the free draw brings with the seed below.
constexpr int kCommonCards = 199999;  // The last id of the lowest rarity.

// A client whose tables are older than the server's: it knows nothing of the card drawn.
class CardRevealTest : public HomeTest {
 protected:
  static void ForgetCardsUpTo(int last) {
    auto cards = AcMasterDataCard::GetList();
    std::erase_if(cards, [last](const auto& card) { return card->id <= last; });
    AcMasterDataCard::Instance()->SetRecords(cards);
  }

  // The swipe up that opens the pack; places are device pixels, y up.
  void OpenThePack(const std::string& start = "SingleGachaStartRoot") {
    Do({"wait " + start + "/CardButtonRoot/CardButton00 15", "seconds 2", "press 540 360",
        "move 540 450", "move 540 650", "move 540 950", "release"});
  }

  TemporaryFolder m_profile;
};

// How opaque the most opaque part of the object's own box is drawn, with the groups above it.
float DrawnOpacity(SceneObject& object) {
  float groups = 1;
  for (SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const auto* group = at->GetComponent<UiGroup>()) groups *= group->Alpha();
  }
  UiMesh mesh(1);
  object.RequireComponent<UiImage>().Build(mesh, UiRect::Of(object).LocalRect());
  float most = 0;
  for (const Vertex2D& vertex : mesh.Vertices()) most = std::max(most, vertex.color.a);
  return groups * most;
}

// The swiped pack flies off and fades whole, its border with its face, and leaves no outline
// where it stood while the reveal begins.
TEST_F(CardRevealTest, TheSwipedPackLeavesNoOutline) {
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1",
      "wait SingleCardGachaSequence"});
  SceneObject& pack = drive::RequireObject("SingleGachaStartRoot/CardButtonRoot/CardButton00/Pack");
  Do({"wait SingleGachaStartRoot/CardButtonRoot/CardButton00 15", "seconds 2"});
  EXPECT_EQ(DrawnOpacity(pack), 1);
  OpenThePack();
  Do({"seconds 0.6"});
  ASSERT_TRUE(pack.IsActive());
  EXPECT_EQ(DrawnOpacity(pack), 0);
}

// The pack follows the finger up as far as the swipe may take it, and no way else, where it stood
// still under an upward drag and could be pulled down.
TEST_F(CardRevealTest, ThePackFollowsTheFingerUpOnly) {
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1",
      "wait SingleGachaStartRoot/CardButtonRoot/CardButton00 15", "seconds 2"});
  SceneObject& pack = drive::RequireObject("SingleGachaStartRoot/CardButtonRoot/CardButton00/Pack");
  const float start = pack.LocalPosition().y;
  // Device pixels, y up, each a canvas unit, the device being the canvas's size.
  Do({"press 540 360", "move 540 400", "move 540 700"});
  EXPECT_NEAR(pack.LocalPosition().y - start, 700 - 360, 1);
  Do({"move 540 1400"});
  EXPECT_NEAR(pack.LocalPosition().y - start, 480, 1) << "at most as far as the swipe goes";
  Do({"move 600 100"});
  EXPECT_NEAR(pack.LocalPosition().y, start, 1) << "never below where it stands";
  EXPECT_NEAR(pack.LocalPosition().x, 0, 1);
  Do({"release"});
}

TEST_F(CardRevealTest, ACardThatTheTablesLackShowsAsUnknownAndTheRevealEnds) {
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1 10"});
  ForgetCardsUpTo(kSeededCard);
  Do({"tap MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1",
      "wait SingleCardGachaSequence"});
  OpenThePack();
  Do({"wait GachaCardViewRoot/NextButton 15", "seconds 2"});
  EXPECT_THAT(Do({"tree CardDisplay/Front"}), HasSubstr("Unknown card"));
  Do({"tap GachaCardViewRoot/NextButton", "wait CardGachaResultRoot 10", "seconds 1"});
  EXPECT_EQ(View(), "CardGachaResultRoot");
  EXPECT_THAT(Do({"tree CardGachaResultRoot/Info"}), HasSubstr("\"-\""));
  EXPECT_EQ(Blocks(), 0);
}

// The new card's mark is read with its card: just under it, and clear of the next button, which the
// home tour's hand points at.
TEST_F(CardRevealTest, TheNewMarkSitsUnderItsCardClearOfTheNextButton) {
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1",
      "wait SingleCardGachaSequence"});
  OpenThePack();
  Do({"wait GachaCardViewRoot/NextButton 15", "seconds 2"});
  SceneObject& mark = drive::RequireObject("GachaCardViewRoot/Counts/New");
  ASSERT_TRUE(mark.IsActive());
  const Rect shown = UiRect::Of(mark).ScreenRect();
  const Rect card = UiRect::Of(drive::RequireObject("CardDisplay/Front")).ScreenRect();
  const Rect next = UiRect::Of(drive::RequireObject("GachaCardViewRoot/NextButton")).ScreenRect();
  EXPECT_LE(shown.Max().y, card.Min().y);
  EXPECT_LT(card.Min().y - shown.Max().y, card.height / 10);
  EXPECT_GT(shown.Min().x, card.Min().x);
  EXPECT_LT(shown.Max().x, card.Max().x);
  EXPECT_FALSE(shown.Overlaps(next));
}

// The reveal's light and rings shine behind the card, so the card's name reads in them: beside
// the name, its plate is drawn as dark as it is on the card's page, however the light turns.
TEST_F(CardRevealTest, TheCardsNameReadsInTheRevealsLight) {
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/Cell0/Buttons/Button1",
      "wait SingleCardGachaSequence"});
  OpenThePack();
  Do({"wait GachaCardViewRoot/NextButton 15"});
  const Rect plate = UiRect::Of(drive::RequireObject("CardDisplay/Front/Plate")).ScreenRect();
  // Inside the plate's rounded corner, left of the name.
  const Vec2 point(plate.x + plate.height * 0.5f, plate.Center().y);
  for (int step = 0; step < 12; ++step) {
    Do({"seconds 0.2"});
    const Bitmap picture = Graphics::Screenshot();
    // Both count rows from the bottom.
    const Vec2 at = point * Vec2(picture.width, picture.height) / Vec2(Screen::Size());
    const uint8_t* pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_LT(std::max({pixel[0], pixel[1], pixel[2]}), 0x50) << fmt::format(
        "the plate {:02x} after {:.1f} s", fmt::join(std::span(pixel, 3), ""), (step + 1) * 0.2);
  }
}

// Each unknown card of a ten-draw is shown in turn, and the tiles of the result stand for them.
TEST_F(CardRevealTest, UnknownCardsOfATenDrawAreRevealedOneByOne) {
  // Paid before a restart, so that the client knows of it.
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "standin charge 300"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/Cell1/Buttons/Button2 10"});
  ForgetCardsUpTo(kCommonCards);
  Do({"tap MenuGacha/CardGachaList/Content/GachaList/Cell1/Buttons/Button2", "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok"});
  OpenThePack("MultipleGachaStartRoot");
  int unknown = 0;
  for (bool last = false; !last;) {
    Do({"wait GachaCardViewRoot/NextButton 15", "seconds 2"});
    if (Do({"tree CardDisplay/Front"}).find("Unknown card") != std::string::npos) ++unknown;
    last = Do({"tree GachaCardViewRoot/Counts/Page"}).find("\"0\"") != std::string::npos;
    Do({"tap GachaCardViewRoot/NextButton"});
  }
  EXPECT_GT(unknown, 0);
  Do({"wait MultipleGachaResultRoot 10", "seconds 1"});
  EXPECT_EQ(View(), "MultipleGachaResultRoot");
  EXPECT_EQ(Blocks(), 0);
}

// The exchange is taken once the server answers it: a failed fetch of the line-up after it must
// not keep its card from being shown.
TEST_F(CardRevealTest, AnExchangedCardIsRevealedWhenTheLineUpFailsToComeAgain) {
  const std::string cells =
      "MenuGacha/CardGachaList/Content/GachaList/{gacha 7}/SelectionTemplate(Clone)/Cards/";
  // Tickets given before a restart, so that the client knows of them.
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "standin grant 23"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "tap ButtonGacha", "wait " + cells + "Cell0/Exchange 10"});
  std::string cell;
  for (int i = 0; i < 3 && cell.empty(); ++i) {
    const std::string at = cells + "Cell" + std::to_string(i) + "/Exchange";
    if (drive::FindObject(at + "/Flash")) cell = at;
  }
  ASSERT_FALSE(cell.empty());
  Do({"standin fault refuse reqGetDailyExchangeCard", "tap " + cell, "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "wait NetworkError/Frame/Body/Object/Close 10",
      "tap NetworkError/Frame/Body/Object/Close", "standin fault refuse off",
      "wait GachaCardViewRoot/NextButton 15"});
  EXPECT_EQ(View(), "GachaCardViewRoot");
}

}  // namespace
}  // namespace varnex
