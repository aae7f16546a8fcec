// SNSHomeView: which buttons show a badge, and what the home hero says.

#include <algorithm>
#include <climits>

#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/main_control.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "protocol/common/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns {
namespace {

using Network::WebSocket::ServerDateTime;

constexpr int kTournamentRoomType = 2;
// Ids handed to the hero's PlayVoice. kGreeting is the general one, which SelectAndPlayVoice swaps
// for a more specific id when there is something to tell.
enum VoiceGroup {
  kGreeting = 80,
  kBestRankUp = 86,
  kRankDown = 87,
  kMissionBadge = 88,
  kRewardBoxBadge = 89,
  kHighlightBadge = 90,
};

// A view without this badge widget is skipped, so callers need not test for it.
void SetBadge(const Ref<UiImage>& badge, bool shown) {
  if (badge) badge->Object().SetActive(shown);
}

// Reads the badge's own active flag, not that of its parents, so it tells what the last update
// decided.
bool IsShown(const Ref<UiImage>& badge) { return badge && badge->Object().IsActiveSelf(); }

// Tournament rooms count once the best rank ever reached, not the current one, meets the tunable.
// With a limit of 5 and a best rank of 4, a room of type 2 is passed over, while other arena rooms
// and custom rooms still count. Without the tunable the limit is 0.
bool HasBattleInvitation(const message::ResGetHighlight& summary) {
  const auto& user = CacheData::ObservableUserData::User();
  const int bestRank = user ? static_cast<int>(user->mostBattleRank) : 0;
  const bool countsTournaments = bestRank >= ToInt(TunableOr(Tunables::kCompeLowestRank, 0));
  const bool hasArenaRoom = std::ranges::any_of(summary.arenaRoom, [&](const auto& room) {
    return countsTournaments || room->roomType != kTournamentRoomType;
  });
  return hasArenaRoom || !summary.customRoom.empty();
}

bool HasNewGuildPost(const message::ResGetHighlight& summary) {
  const std::map<int, int> viewed = AcSave::LoadHomeLastCheckDateGuildTimeLineAll();
  for (const auto& tweet : summary.guildTweetInfo) {
    const auto found = viewed.find(tweet->guildId);
    // A guild with no saved view date gets INT_MAX, so nothing in it counts as new until a date
    // has been saved for it.
    const int last = found == viewed.end() ? INT_MAX : found->second;
    if (tweet->date > last) return true;
    // A new reply lights the badge even when the post it belongs to was already seen.
    if (std::ranges::any_of(tweet->reply, [&](const auto& reply) { return reply->date > last; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Brings the saved unread list in line with the news visible now, then lights the badge if
// anything is left. With 3 and 7 saved, and 7 and 9 visible where 9 started after the last check,
// the list becomes 7 and 9.
void SNSHomeView::UpdateHighlight() {
  const AcMasterDataInfomation::List records = AcMasterDataInfomation::GetVisibleList();
  std::vector<int> unread = AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  const auto isVisible = [&](int id) {
    return std::ranges::any_of(records, [id](const auto& record) { return record->id == id; });
  };
  const size_t removed = std::erase_if(unread, [&](int id) { return !isVisible(id); });
  size_t added = 0;
  if (!records.empty()) {
    const DateTime last = HubRules::DecodeSavedDate(
        AcSave::LoadHomeValue<int64_t>(ESaveId::HomeLastCheckDateHighlight, 0));
    for (const auto& record : records) {
      // The last check date is not moved here, so the same record passes the date test on the next
      // refresh too; the search in unread keeps its id from being added twice.
      if (record->StartDate() <= last || std::ranges::count(unread, record->id) > 0) continue;
      unread.push_back(record->id);
      ++added;
    }
  }
  if (removed > 0 || added > 0) AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, unread);
  SetBadge(m_ButtonManager->Highlight().m_Badge, !unread.empty());
}

// A battle invitation outranks the other two badges. The lounge badge and the plain one can show
// together.
void SNSHomeView::UpdateTimeLine() {
  const SNSHomeView::TimeLine widgets = m_ButtonManager->TimeLine();
  const message::ResGetHighlight empty;
  // Until the summary arrives an empty one stands in, so the checks below find no rooms or posts
  // and put the badges out.
  const message::ResGetHighlight& summary = m_ResGetHighlight ? *m_ResGetHighlight : empty;
  const bool battle = HasBattleInvitation(summary);
  SetBadge(widgets.m_BadgeBattle, battle);
  SetBadge(widgets.m_BadgeLounge, !battle && m_ResCheckJoinedChatRoom &&
                                      !m_ResCheckJoinedChatRoom->invitedInfoList.empty());
  if (battle) {
    SetBadge(widgets.m_Badge, false);
    return;
  }
  const std::vector<HubRules::TimelineEntry> entries = HubRules::TimelineEntries(summary);
  const int lastViewed = AcSave::LoadHomeValue<int>(ESaveId::HomeLastCheckDateTimeLine, INT_MIN);
  // Looks at the first entry alone, which relies on TimelineEntries putting the newest first. With
  // no saved date INT_MIN makes that entry new, the opposite of the guild rule above.
  const bool hasNewPost = !entries.empty() && lastViewed < entries.front().date;
  SetBadge(widgets.m_Badge, hasNewPost || HasNewGuildPost(summary));
}

void SNSHomeView::UpdateMission(int newMissionNum, int achievedMissionNum) {
  // The counts go back into the summary so that a later AlreadyReadMission works from the current
  // achieved count.
  if (m_ResGetHighlight) {
    m_ResGetHighlight->newMissionCnt = newMissionNum;
    m_ResGetHighlight->achievedMissionCnt = achievedMissionNum;
  }
  SetBadge(m_ButtonManager->Mission().m_Badge, newMissionNum > 0 || achievedMissionNum > 0);
}

// Clears the new missions but keeps the achieved ones, so the badge stays lit while any of those
// remain.
void SNSHomeView::AlreadyReadMission() {
  UpdateMission(0, m_ResGetHighlight ? m_ResGetHighlight->achievedMissionCnt : 0);
}

void SNSHomeView::UpdateRewardBox(int rewardNum) {
  if (m_ResGetHighlight) m_ResGetHighlight->rewardCnt = rewardNum;
  SetBadge(m_ButtonManager->RewardBox().m_Badge, rewardNum > 0);
}

// No data feeds this badge; a refresh just puts it out.
void SNSHomeView::UpdateCommunity() { SetBadge(m_ButtonManager->Community().m_Badge, false); }

void SNSHomeView::UpdateJubbo() {
  const Ref<UiImage> badge = m_ButtonManager->Jubbo().m_Badge;
  if (!HubRules::IsHomeTutorialDone()) {
    SetBadge(badge, false);
    return;
  }
  const AcMasterDataJubbo::List records = AcMasterDataJubbo::GetValidRecords();
  const DateTime last =
      HubRules::DecodeSavedDate(AcSave::LoadHomeValue<int64_t>(ESaveId::HomeLastCheckDateJubbo, 0));
  // A record whose text is 0 does not light the badge, however new it is.
  SetBadge(badge, std::ranges::any_of(records, [&](const auto& record) {
             return record->text != 0 && record->StartDate() > last;
           }));
}

void SNSHomeView::UpdateLounge() {
  const SNSHomeView::Lounge lounge = m_ButtonManager->Lounge();
  // Without the lounge, its badge or the server's answer, the badge is left as it was rather than
  // put out.
  if (!isLoungeEnabled || !lounge.m_Badge || !m_ResCheckJoinedChatRoom) return;
  const DateTime now = ServerDateTime::Now();
  bool lights = false;
  for (const auto& room : m_ResCheckJoinedChatRoom->joinedChatRoomList) {
    // A joined room lights the badge if it has no return limit (0 or less) or if its limit is
    // still ahead. One whose limit has passed lights it only through an invitation. The flag is
    // never set back to false, so the order of rooms does not matter.
    if (room->joinedFlg && room->returnJoinLimitDate <= 0) lights = true;
    if (room->joinedFlg && room->returnJoinLimitDate > 0 &&
        ServerDateTime::FromUnixTime(room->returnJoinLimitDate) > now) {
      lights = true;
      break;
    }
    if (room->invitedFlg) {
      lights = true;
      break;
    }
  }
  SetBadge(lounge.m_Badge, lights);
}

void SNSHomeView::SelectAndPlayVoice() {
  // Taking the request out makes it play at most once, and it is used up even when there is no
  // hero to speak.
  const int pending = std::exchange(PlayVoiceGroupId, 0);
  if (pending == 0) return;
  int id = pending;
  // Only the greeting is replaced; another id plays as asked. The first match wins, from battle
  // result down to news. The badges are read as they stand, so their updates must run first, and
  // the battle result must be read before ShowRankUp takes it away.
  if (id == kGreeting) {
    const auto& result = AcGameStatus::Instance()->rankBattleResult;
    if (result && (result->isMostRankUp || result->isMostSeasonRankUp)) {
      id = kBestRankUp;
    } else if (result && result->isRankDown) {
      id = kRankDown;
    } else if (IsShown(m_ButtonManager->Mission().m_Badge)) {
      id = kMissionBadge;
    } else if (IsShown(m_ButtonManager->RewardBox().m_Badge)) {
      id = kRewardBoxBadge;
    } else if (IsShown(m_ButtonManager->Highlight().m_Badge)) {
      id = kHighlightBadge;
    }
  }
  if (!MainControl::IsValid() || !MainControl::Instance()->HeroManager()) return;
  if (const auto& hero = MainControl::Instance()->HeroManager()->CurrentHomeHero()) {
    hero->PlayVoice(id);
  }
}

}  // namespace varnex::Main::Sns
