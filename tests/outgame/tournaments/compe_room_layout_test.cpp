#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/io/screen.h"
#include "engine/ui/rect.h"
#include "outgame/tournaments/room/compe_chat_list.h"
#include "outgame/tournaments/room/compe_top_btn_expansion.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "support/layout_checks.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

using LayoutChecks::Box;
using LayoutChecks::Meet;

constexpr const char* kTabMenu = "MenuCompeTop/Tabs/TabMenu";
constexpr const char* kExpand = "MenuCompeTop/Tabs/TabMenu/Bar/Expand";
constexpr const char* kInput = "MenuCompeTop/Tabs/TabMenu/Area/Chat/Input";
constexpr const char* kChat = "MenuCompeTop/Tabs/TabMenu/Area/Chat/List";
constexpr const char* kFootButtons = "MenuCompeTop/Foot/Buttons";
constexpr const char* kBackBar = "MenuCloseButtons";
constexpr int kLines = 12;

// The tournament room of its organiser, with the chat of a lively room, as the tabs open and close.
class CompeRoomLayoutTest : public OwnTournamentRoomTest {
 protected:
  // Ann makes a tournament, stands in its room and says a dozen lines in its chat.
  void OpenTalkingRoom() {
    OpenOwnRoom("Chat Cup");
    for (int line = 1; line <= kLines; ++line) {
      Do({fmt::format("tap {}/Text", kInput), fmt::format("type line {}", line),
          fmt::format("tap {}/Send", kInput), fmt::format("expect {} line {}", kChat, line)});
    }
  }

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/{}.png", folder, name)});
  }

  // Opens or closes the tabs by their arrow and lets the move end.
  void Toggle() {
    Do({fmt::format("tap {}", kExpand)});
    StepSeconds(1);
  }

  static const CompeTopBtnExpansion& Expansion() {
    return *LayoutChecks::At(kTabMenu).GetComponent<CompeTopBtnExpansion>();
  }
};

// The row that shows the newest line, as its list has placed it.
Rect NewestRow() {
  const std::string newest = fmt::format("line {}", kLines);
  for (const CompeChatComponent* row :
       LayoutChecks::At(kChat).GetComponentsInChildren<CompeChatComponent>()) {
    if (row->Item.Message == newest) return UiRect::Of(row->Object()).ScreenRect();
  }
  ADD_FAILURE() << "no row shows " << newest;
  return {};
}

bool Inside(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 1;
  return inner.y >= outer.y - kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// The chat's input and its newest line lie in sight: inside the list and the screen, and clear of
// the room's buttons and of the bar of the ways out below them. The tabs stay under the tournament.
void ExpectTheChatInSight(const std::string& when) {
  SCOPED_TRACE(when);
  const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
  const Rect input = Box(kInput);
  const Rect row = NewestRow();
  const Rect list = Box(kChat);
  for (const char* bar : {kFootButtons, kBackBar}) {
    EXPECT_FALSE(Meet(input, Box(bar)))
        << "the input at " << input.y << " meets " << bar << " at " << Box(bar).y;
    EXPECT_FALSE(Meet(row, Box(bar))) << "the newest line at " << row.y << " meets " << bar;
  }
  EXPECT_TRUE(Inside(screen, input)) << "the input at " << input.y << " leaves the screen";
  EXPECT_TRUE(Inside(list, row)) << "the newest line at " << row.y << " lies out of the list from "
                                 << list.y << " to " << list.Max().y;
  EXPECT_FALSE(Meet(Box(kTabMenu), Box("MenuCompeTop/Head/Card")));
}

// Opened, the tabs grow over the room's middle up to the tournament's card, with the room's buttons
// still below them and the chat's newest line in sight; closed, the room is as it was.
TEST_F(CompeRoomLayoutTest, TheOpenedTabsGrowOverTheRoomAndKeepTheChatInSight) {
  OpenTalkingRoom();
  const Rect tabs = Box(kTabMenu);
  const Rect entry = Box("MenuCompeTop/Middle/Entry");
  const Rect area = Box("MenuCompeTop/Tabs/TabMenu/Area");
  Shot("room_tabs_closed");
  ExpectTheChatInSight("closed");

  Toggle();
  Shot("room_tabs_open");
  ASSERT_TRUE(Expansion().IsExpand());
  ExpectTheChatInSight("open");
  const Rect open = Box(kTabMenu);
  EXPECT_GT(Box("MenuCompeTop/Tabs/TabMenu/Area").height, area.height);
  // Screen heights go upwards.
  EXPECT_GT(open.Max().y, tabs.Max().y) << "the tabs grow upwards";
  EXPECT_EQ(open.y, tabs.y) << "the tabs' foot stays where it was";

  Toggle();
  Shot("room_tabs_closed_again");
  ASSERT_FALSE(Expansion().IsExpand());
  ExpectTheChatInSight("closed again");
  EXPECT_EQ(Box(kTabMenu), tabs);
  EXPECT_EQ(Box("MenuCompeTop/Middle/Entry"), entry);

  // Every tab's list opens just as far, above the room's buttons.
  for (const char* tab : {"Member", "Mission"}) {
    Do({fmt::format("tap {}/Bar/{}", kTabMenu, tab)});
    Toggle();
    Shot(fmt::format("room_tabs_open_{}", tab));
    const Rect list = Box(fmt::format("{}/Area/{}/List", kTabMenu, tab));
    EXPECT_FALSE(Meet(list, Box(kFootButtons))) << tab;
    EXPECT_FALSE(Meet(list, Box(kBackBar))) << tab;
    Toggle();
  }
}

}  // namespace
}  // namespace varnex::Main::Competition
