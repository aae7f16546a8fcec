#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "support/own_tournament_room.h"

namespace varnex::Main {
namespace {

constexpr const char* kMark = "ButtonBattle/CompeMark";

float Apart(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The colour that a shown object paints first, its own or else that of its first shown child that
// paints one.
const UiGraphic* OuterPaint(const SceneObject& object) {
  if (!object.IsActive()) return nullptr;
  if (const auto* graphic = object.GetComponent<UiGraphic>();
      graphic && graphic->GetColor().a > 0) {
    return graphic;
  }
  for (const SceneObject* child : object.Children()) {
    if (const UiGraphic* paint = OuterPaint(*child)) return paint;
  }
  return nullptr;
}

// Whether the mark's shape meets the eye on the colour it lies on: some shown picture or box in it
// that is not that colour. Its words alone are not a mark.
bool StandsOut(const SceneObject& object, Color beneath) {
  if (!object.IsActive()) return false;
  if (const auto* graphic = object.GetComponent<UiImage>();
      graphic && graphic->GetColor().a > 0 && Apart(graphic->GetColor(), beneath) > 0.5f) {
    return true;
  }
  return std::ranges::any_of(object.Children(),
                             [&](const SceneObject* child) { return StandsOut(*child, beneath); });
}

class FooterCompeMarkTest : public OwnTournamentRoomTest {};

// The joined tournament's mark on the Battle button stands out from the button's face in each of
// its phases whichever tab is chosen, the Battle tab too, where the chosen face is the accent that
// the mark's minutes and icons are painted in.
TEST_F(FooterCompeMarkTest, TheTournamentsMarkStandsOutOnTheChosenBattleButton) {
  OpenOwnRoom("Mark Cup");
  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeList 10",
      "tap MenuCloseButtons/OneHierarchy/ButtonClose", "wait MenuListView 10"});
  for (const char* tab : {"ButtonBattle", "ButtonHero"}) {
    const bool chosen = std::string(tab) == "ButtonBattle";
    if (!chosen) Do({fmt::format("tap {}", tab), "seconds 2"});
    const SceneObject& face =
        drive::RequireObject(chosen ? "ButtonBattle/Selected" : "FooterRoot/Buttons");
    const UiGraphic* under = OuterPaint(face);
    ASSERT_NE(under, nullptr);
    SceneObject& mark = drive::RequireObject(kMark);
    // The room is recruiting, so the minutes show; the other phases are each shown alone in turn.
    for (const char* phase : {"Minutes", "Join", "Start", "Aggregate", "Finish"}) {
      SCOPED_TRACE(fmt::format("{} {}", tab, phase));
      for (SceneObject* part : mark.Children()) part->SetActive(part->Name() == phase);
      if (const char* folder = std::getenv("VARNEX_SHOTS")) {
        Do({fmt::format("shot {}/compe_mark_{}_{}.png", folder, tab, phase)});
      }
      EXPECT_TRUE(StandsOut(mark, under->GetColor()));
    }
  }
}

}  // namespace
}  // namespace varnex::Main
