/*
 * Small widgets of the tournament room: the team counts, the guild icons, the list of newcomers
 * and the matching banner. The first three read the shared room state and decide from its phase
 * whether they are visible, while the banner is switched by direct calls. The entry circle and the
 * newcomer list also take member updates between redraws. The circle needs its Init first, since
 * the team limit that caps its counts is set there.
 */
#include "outgame/tournaments/room/compe_top_widgets.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/widgets/flowing_txt.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/tournaments/room/compe_top_state.h"

namespace varnex::Main::Competition {

using common::CompetitionState;
using common::CompetitionTeam;

namespace {

// The scene may leave a reference unbound; these two helpers then do nothing.
void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetNumber(const Ref<UiText>& label, int number) {
  if (label) label->SetText(std::to_string(number));
}

}  // namespace

void CompeTopEntryCircle::Describe(Schema<CompeTopEntryCircle>& schema) {
  schema.VARNEX_FIELD(m_txtEntryNumTotal);
  schema.VARNEX_FIELD(m_txtEntryLimitTotal);
  schema.VARNEX_FIELD(m_txtEntryNumBlue);
  schema.VARNEX_FIELD(m_txtEntryNumRed);
  schema.VARNEX_FIELD(m_goYourTeamMarkBlue);
  schema.VARNEX_FIELD(m_goYourTeamMarkRed);
  schema.VARNEX_FIELD(m_txtDivisionNotice);
}

// Sets the team limit before counting, because UpdateMember caps both teams with it. The division
// is by whole numbers: a capacity of 30 gives 15 a team, and a missing room gives 0.
void CompeTopEntryCircle::Init(const Ptr<CompeTopState>& aState) {
  const auto room = aState->RoomInfo();
  m_teamCapacity = room ? room->capacity / 2 : 0;
  m_blueTeamNum = 0;
  m_redTeamNum = 0;
  CountMembers(*aState);
  SetNumber(m_txtEntryLimitTotal, room ? room->capacity : 0);
  ShowMyTeam(*aState);
  Object().SetActive(false);
}

// Recounts from the member list on each redraw, which replaces numbers set by an earlier
// UpdateMember. The notice appears only for a room that distributes its teams at random.
void CompeTopEntryCircle::UpdateView(const Ptr<CompeTopState>& aState) {
  const bool isRecruiting = aState->Phase() == CompetitionState::STATE_RECRUIT;
  Object().SetActive(isRecruiting);
  CountMembers(*aState);
  ShowMyTeam(*aState);
  const auto room = aState->RoomInfo();
  if (m_txtDivisionNotice) {
    m_txtDivisionNotice->Object().SetActive(room && room->distType ==
                                                        common::TeamDistributeType::DIST_RANDOM);
  }
}

// Each team is capped before the total is formed, so the total is the sum of what is shown. With a
// capacity of 10 the limit is 5: 7 blue and 3 red show as 5, 3 and a total of 8. Before Init the
// limit is 0 and everything shows as 0.
void CompeTopEntryCircle::UpdateMember(int aBlueTeamNum, int aRedTeamNum) {
  m_blueTeamNum = std::min(aBlueTeamNum, m_teamCapacity);
  m_redTeamNum = std::min(aRedTeamNum, m_teamCapacity);
  SetNumber(m_txtEntryNumTotal, m_blueTeamNum + m_redTeamNum);
  SetNumber(m_txtEntryNumBlue, m_blueTeamNum);
  SetNumber(m_txtEntryNumRed, m_redTeamNum);
}

// A missing list counts as no members. Null entries and members of neither team are left out of
// both counts, and so out of the total.
void CompeTopEntryCircle::CountMembers(const CompeTopState& state) {
  int blue = 0;
  int red = 0;
  if (const auto* members = state.Member()) {
    for (const auto& member : *members) {
      if (!member) continue;
      blue += member->team == CompetitionTeam::TEAM_BLUE ? 1 : 0;
      red += member->team == CompetitionTeam::TEAM_RED ? 1 : 0;
    }
  }
  UpdateMember(blue, red);
}

// Both marks go off when the player is in neither team.
void CompeTopEntryCircle::ShowMyTeam(const CompeTopState& state) {
  SetActive(m_goYourTeamMarkBlue, state.MyTeam() == CompetitionTeam::TEAM_BLUE);
  SetActive(m_goYourTeamMarkRed, state.MyTeam() == CompetitionTeam::TEAM_RED);
}

void CompeTopGuild::Describe(Schema<CompeTopGuild>& schema) {
  schema.VARNEX_FIELD(m_blueTeamGuildIcon);
  schema.VARNEX_FIELD(m_redTeamGuildIcon);
}

// Fills the icons once; UpdateView later changes only visibility. The guilds are dereferenced
// below, so a room that is invalid or no guild battle returns first and leaves the icons as they
// were.
void CompeTopGuild::Init(const Ptr<CompeTopState>& aState) {
  if (!aState->IsValid() || !aState->IsGuildBattle()) return;
  const auto show = [](const Ref<Community::UserGuild::GuildMiniIconComponent>& cell,
                       const common::CompeGuildInfo& guild) {
    if (cell) cell->SetData({guild.iconId, guild.shortName, true, guild.rankGrade});
  };
  show(m_blueTeamGuildIcon, *aState->BlueTeamGuild());
  show(m_redTeamGuildIcon, *aState->RedTeamGuild());
}

void CompeTopGuild::UpdateView(const Ptr<CompeTopState>& aState) {
  const CompetitionState phase = aState->Phase();
  // The icons stay up while the battles are being aggregated, not just while they are fought.
  const bool isFighting =
      phase == CompetitionState::STATE_BATTLE || phase == CompetitionState::STATE_AGGREGATE;
  Object().SetActive(isFighting && aState->IsGuildBattle());
}

void CompeTopJustJoinList::Describe(Schema<CompeTopJustJoinList>& schema) {
  schema.VARNEX_FIELD(m_justJoinList);
}

void CompeTopJustJoinList::OnStart() {
  // The timer runs from start on, whether or not anyone waits; Step returns at once on an empty
  // queue.
  Observe::Interval(1).Subscribe(this, [this] { Step(); });
}

// Clears the waiting queue too, or joins left from before would still appear one by one.
void CompeTopJustJoinList::Init() {
  m_queMemberInfoView.clear();
  m_queMemberInfoWait.clear();
  if (m_justJoinList) m_justJoinList->SetData({});
}

void CompeTopJustJoinList::UpdateMember(const message::PshMemberListUpdate& aMemberInfo) {
  // Other member events are dropped here, so someone who leaves is not taken off the list.
  if (aMemberInfo.eventType != message::PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN) return;
  // Queues a copy, because the push is only borrowed for this call and may be shown seconds later.
  m_queMemberInfoWait.push_back(MakePtr<message::PshMemberListUpdate>(aMemberInfo));
}

// Shown only while recruiting and only to a player who has not joined; a missing room hides it.
void CompeTopJustJoinList::UpdateView(const Ptr<CompeTopState>& aState) {
  const auto room = aState->RoomInfo();
  Object().SetActive(room && room->competitionState == CompetitionState::STATE_RECRUIT &&
                     !room->isJoined);
}

void CompeTopJustJoinList::Step() {
  if (m_queMemberInfoWait.empty()) return;
  m_queMemberInfoView.push_back(m_queMemberInfoWait.front());
  m_queMemberInfoWait.pop_front();
  // Drops the oldest once the limit is passed: with 5 on display, a sixth pushes out the first.
  // One entry is added per step, so removing one is enough.
  if (m_queMemberInfoView.size() > COMPE_JUST_JOIN_DISP_NUM) m_queMemberInfoView.pop_front();
  if (m_justJoinList) m_justJoinList->SetData(m_queMemberInfoView);
}

void CompeTopMatchingEffect::Describe(Schema<CompeTopMatchingEffect>& schema) {
  schema.VARNEX_FIELD(m_txtMatching);
  schema.VARNEX_FIELD(m_colBattleMatching);
  schema.VARNEX_FIELD(m_colWatchMatching);
}

void CompeTopMatchingEffect::PlayBattleMatching() {
  Play(EEffectState::PlayBattleMatching, TEXT_ID_MAIN("TX_COMPE_TOP_MATCHING_EFFECT"),
       m_colBattleMatching);
}

void CompeTopMatchingEffect::PlayWatchMatching() {
  Play(EEffectState::PlayWatchMatching, TEXT_ID_MAIN("TX_COMPE_TOP_WAIT_WATCH_EFFECT"),
       m_colWatchMatching);
}

// A repeated call for the state already playing returns early, so the text is not set and started
// again. Switching between battle and watch goes through, with no Stop needed between them.
void CompeTopMatchingEffect::Play(EEffectState state, TextKey text, Color color) {
  if (m_effectState == state) return;
  m_effectState = state;
  Object().SetActive(true);
  if (!m_txtMatching) return;
  m_txtMatching->SetTxt(AcMasterDataText::GetText(text), color);
  m_txtMatching->Play();
}

// Resetting the state matters as much as hiding: otherwise the next Play of the same kind would
// return early and the banner would stay hidden.
void CompeTopMatchingEffect::Stop() {
  m_effectState = EEffectState::Stop;
  Object().SetActive(false);
}

VARNEX_COMPONENT(CompeTopEntryCircle);
VARNEX_COMPONENT(CompeTopGuild);
VARNEX_COMPONENT(CompeTopJustJoinList);
VARNEX_COMPONENT(CompeTopMatchingEffect);

}  // namespace varnex::Main::Competition
