#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "support/home_test.h"

namespace varnex::Main::Competition {
namespace {

constexpr const char* kForm = "MenuCompeCreate/Form/Content";

// The creation form's list of start times while a maintenance is planned.
class CompeStartTimesTest : public HomeTest {
 protected:
  // Ann, who may make tournaments, opens the form after the stand-in has announced a maintenance.
  void OpenFormBefore(const std::string& maintenance) {
    Do({"home Ann", "standin rank 5", "standin charge 500", "standin maintenance " + maintenance,
        "tap ButtonBattle", "wait NetworkError 10", "tap NetworkError/Frame/Body/Object/Close",
        "wait ButtonBattle 30", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
        "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20"});
  }
  // Whether each start of the list is offered, as its row marks it.
  std::vector<bool> Offered() {
    Do({fmt::format("tap {}/EntryTime/Choice", kForm), "seconds 0.5"});
    std::vector<bool> offered;
    const SceneObject& list =
        drive::RequireObject(fmt::format("{}/EntryTime/Choice/Popup/List/Content", kForm));
    for (const SceneObject* row : list.Children()) {
      if (row->IsActive()) offered.push_back(row->FindChild("On")->IsActive());
    }
    Do({"key Escape", "seconds 0.5"});
    return offered;
  }
};

// A start is offered when the present lies outside the window, the start lies further than the
// margin from it, and the result comes before the window begins; the minutes are counted from the
// opening of the form, which comes a few seconds after the announcement.
std::vector<bool> OfferedByTheRule(double fromMinutes, double lengthMinutes, int term) {
  const double margin = TunableOf(Tunables::kCompeMaintenanceMargin);
  const double aggregate = TunableOf({"COMPE_AGGREGATE_TIME", 1});
  const double until = fromMinutes + lengthMinutes;
  const double now = 0.05;
  std::vector<bool> offered;
  for (int index = 1; index <= 6 && TunableOf({"COMPE_SELECT_ENTRY_TIME", index}) >= 1; ++index) {
    const double start = now + TunableOf({"COMPE_SELECT_ENTRY_TIME", index});
    const bool presentOutside = now < fromMinutes || now > until;
    const bool startOutside = start < fromMinutes - margin || start > until + margin;
    const bool resultBefore = now >= fromMinutes || start + term + aggregate <= fromMinutes;
    offered.push_back(presentOutside && startOutside && resultBefore);
  }
  return offered;
}

TEST_F(CompeStartTimesTest, AStartThatMeetsAPlannedMaintenanceIsNotOffered) {
  struct Case {
    double fromMinutes;
    double lengthMinutes;
    const char* term;
  };
  const Case cases[] = {
      {11.5, 60, "3 min"},   // the margin before the window takes the later starts
      {15.5, 60, "3 min"},   // every start ends in time
      {12.5, 60, "10 min"},  // a longer term's result meets the window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("in {} min, for {} min, term {}", c.fromMinutes, c.lengthMinutes, c.term));
    OpenFormBefore(fmt::format("{} {}", static_cast<int>(c.lengthMinutes * 60),
                               static_cast<int>(c.fromMinutes * 60)));
    Do({fmt::format("tap {}/Term/Choice", kForm), "seconds 0.5", fmt::format("tap {}", c.term)});
    EXPECT_EQ(Offered(), OfferedByTheRule(c.fromMinutes, c.lengthMinutes, std::stoi(c.term)));
    Quit();
  }
}

}  // namespace
}  // namespace varnex::Main::Competition
