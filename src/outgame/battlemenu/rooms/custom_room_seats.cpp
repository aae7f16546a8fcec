// The seat refresh of a custom room: both teams from the push, the warnings of the team rules, the
// host's start buttons and the team change.
#include "data/observable_user_data.h"
#include "engine/base/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/battlemenu/rooms/custom_friend_decks.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Custom {
namespace {

using message::PshCustomRoom;

// A seat without a user counts as id 0, the same value that stands for nobody asking. IsRequest
// rules out 0 first, so such a seat never gets the request mark.
int UserIdOf(const structure::Player& player) { return player.user ? player.user->userId : 0; }

// The last such player's team; 0 when there is none.
int TeamOf(const PshCustomRoom& push, int userId) {
  int team = 0;
  for (const Ptr<structure::Player>& player : push.player) {
    if (UserIdOf(*player) == userId) team = player->groupId;
  }
  return team;
}

// A hero that the table lacks has no role, and so repeats none.
int RoleOf(const Ptr<structure::HeroInfo>& hero) {
  const auto record = hero ? AcMasterDataHero::GetById(hero->heroId) : nullptr;
  return record ? record->RoleType() : 0;
}

// A deck gives four ids in card order, with 0 for a missing card; no deck gives an empty list.
std::vector<int> CardIdsOf(const Ptr<structure::BattleDeckInfo>& deck) {
  std::vector<int> ids;
  if (!deck) return ids;
  for (const auto& card : {deck->card1, deck->card2, deck->card3, deck->card4}) {
    ids.push_back(card ? card->cardId : 0);
  }
  return ids;
}

// The values that occur more than once, in the order of their first occurrence.
std::vector<int> Repeated(const std::vector<int>& values) {
  std::vector<int> repeated;
  for (size_t at = 0; at < values.size(); ++at) {
    const int value = values[at];
    // Without this skip a value that occurs three times would be added twice: {3, 5, 3, 5, 3}
    // gives {3, 5}, though another 3 still follows the second one.
    if (std::ranges::count(repeated, value) > 0) continue;
    if (std::count(values.begin() + at + 1, values.end(), value) > 0) repeated.push_back(value);
  }
  return repeated;
}

}  // namespace

std::vector<int> CustomRoomView::DuplicateRoleList(const PshCustomRoom& push, int team) {
  std::vector<int> roles;
  for (const Ptr<structure::Player>& player : push.player) {
    const int role = RoleOf(player->heroInfo);
    if (player->groupId == team && role != 0) roles.push_back(role);
  }
  return Repeated(roles);
}

// The ids of the whole team go into one list before the count, so a card is repeated whether it
// sits in two players' decks or twice in one.
std::vector<int> CustomRoomView::DuplicateCardList(const PshCustomRoom& push, int team) {
  std::vector<int> cards;
  for (const Ptr<structure::Player>& player : push.player) {
    if (player->groupId != team) continue;
    const std::vector<int> ids = CardIdsOf(player->battleDeckInfo);
    cards.insert(cards.end(), ids.begin(), ids.end());
  }
  return Repeated(cards);
}

// The empty test spares the table lookup when nothing repeats. DuplicateRoleList leaves out role
// 0, so a hero without a role gets no warning from its list.
bool CustomRoomView::isWarning207(const Ptr<structure::HeroInfo>& hero,
                                  const std::vector<int>& roles) {
  return !roles.empty() && std::ranges::count(roles, RoleOf(hero)) > 0;
}

bool CustomRoomView::isWarning208(const Ptr<structure::BattleDeckInfo>& deck,
                                  const std::vector<int>& cards) {
  if (cards.empty()) return false;
  return std::ranges::any_of(CardIdsOf(deck),
                             [&](int id) { return std::ranges::count(cards, id) > 0; });
}

void CustomRoomView::SetFriendDeck(const PshCustomRoom& push) {
  // Before the own join push there are no rules, and so no team rule is in force.
  std::array<std::vector<int>, 2> sameRoles;
  std::array<std::vector<int>, 2> sameCards;
  // Index 0 is team 1 and index 1 is team 2, matching groupId - 1 in the loop below. A rule that
  // is not in force leaves its lists empty, which means no warning and no bar to the start.
  if (IsInForce(Type::TEAM_SAME_ROLE_LIMITED)) {
    sameRoles = {DuplicateRoleList(push, 1), DuplicateRoleList(push, 2)};
  }
  if (IsInForce(Type::TEAM_SAME_CARD_LIMITED)) {
    sameCards = {DuplicateCardList(push, 1), DuplicateCardList(push, 2)};
  }
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  const int me = user ? user->userId : 0;
  // The start buttons are touched for the host alone; for the other members they stay as they are.
  if (push.hostId == me) {
    const bool clean = sameRoles[0].empty() && sameRoles[1].empty() && sameCards[0].empty() &&
                       sameCards[1].empty();
    // teamMaxNum counts one team. With 3, six players without a repeat bring up btnStart; five
    // leave btnStartForce, enabled; six with a forbidden repeat show btnStartForce, but disabled.
    const int players = static_cast<int>(push.player.size());
    btnStartForce->SetInteractable(players >= 1 && clean);
    const bool isFull = players == 2 * teamMaxNum && clean;
    btnStart->SetInteractable(isFull);
    btnStart->Object().SetActive(isFull);
    btnStartForce->Object().SetActive(!isFull);
  }
  friendDeckListPanel1->InitData(teamMaxNum);
  friendDeckListPanel2->InitData(teamMaxNum);

  const int ownTeam = TeamOf(push, me);
  const int askerTeam = TeamOf(push, push.changeTeamId);
  const TeamChangeMarks marks =
      TeamChangeButtons{*btnChangeTeamReq, *btnChangeTeamRes, *btnChangeTeamCancel, *imgChangeTeam}
          .Show(joinAsAudience, push.changeTeamId, askerTeam, me, ownTeam);

  for (const Ptr<structure::Player>& player : push.player) {
    // Other group ids have no panel here, and 0 - 1 as a size_t would index far outside the
    // two-element arrays.
    if (player->groupId != 1 && player->groupId != 2) continue;
    const size_t team = player->groupId - 1;
    const bool select = marks.IsRequest(UserIdOf(*player));
    const bool change = marks.IsAnswer(player->groupId);
    FriendDeckListPanel& panel = team == 0 ? *friendDeckListPanel1 : *friendDeckListPanel2;
    panel.SetFriendDeck(player->user, player->heroInfo, player->battleDeckInfo, select, change,
                        hideRoomUserInfo, isWarning207(player->heroInfo, sameRoles[team]),
                        isWarning208(player->battleDeckInfo, sameCards[team]));
  }
  txtAudienceNum->SetText(std::to_string(push.audiences.size()));
}

// A dropped tap leaves m_takenAt alone, so steady tapping still gets through: after a tap taken at
// frame 100, those up to 109 are dropped and 110 counts. The start value of -10 lets a tap at
// frame 0 count.
bool TeamChangeThrottle::Take() {
  if (Time::FrameCount() - m_takenAt < kFrames) return false;
  m_takenAt = Time::FrameCount();
  return true;
}

TeamChangeMarks TeamChangeButtons::Show(bool joinAsAudience, int asker, int askerTeam, int me,
                                        int myTeam) const {
  if (joinAsAudience) {
    request.Object().SetActive(false);
    return {};
  }
  // Tested before the own id, which is 0 while no user is known and would otherwise match a room
  // without a request.
  if (asker == 0) {
    request.Object().SetActive(true);
    answer.Object().SetActive(false);
    cancel.Object().SetActive(false);
    asked.SetActive(false);
    return {};
  }
  if (asker == me) {
    request.Object().SetActive(false);
    answer.Object().SetActive(false);
    cancel.Object().SetActive(true);
    asked.SetActive(false);
  } else {
    // The asker's team-mates see the answer button too, but disabled and without the picture: with
    // an asker on team 1, team 2's players can press it.
    const bool mayAnswer = askerTeam != myTeam;
    request.Object().SetActive(false);
    answer.Object().SetActive(true);
    answer.SetInteractable(mayAnswer);
    cancel.Object().SetActive(false);
    asked.SetActive(mayAnswer);
  }
  return {.asker = asker, .askerTeam = askerTeam};
}

}  // namespace varnex::Main::Battle::Custom
