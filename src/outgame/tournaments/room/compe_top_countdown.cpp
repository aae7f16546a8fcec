/*
 * Shows where a tournament stands by the server's clock, as text in the room and as a small
 * picture for a joined tournament. Both components tick every second. CompeTopCountdown takes the
 * phase from the state it's given and only counts towards that phase's target time, leaving the
 * change of phase to others. CompeProgressImage works out the phase itself in Tick, writes it into
 * the shared room record and redraws through SetState.
 */
#include "outgame/tournaments/room/compe_top_countdown.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"

namespace varnex::Main::Competition {

using common::CompetitionState;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;

namespace {

constexpr double kBlinkSeconds = 6;
constexpr const char* kZero = "0:00";

// Whole minutes, never wrapped into hours, and the seconds in two digits.
std::string Remaining(TimeSpan left) {
  // Fractions are cut off: 754.9 seconds give 12:34 and 3661 give 61:01. With 0.4 seconds left the
  // text is already 0:00, though UpdateCount still sees time left and ends the count on a later
  // tick.
  if (left.TotalSeconds() <= 0) return kZero;
  const auto seconds = static_cast<int64_t>(left.TotalSeconds());
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

CompetitionState PhaseOf(const Ptr<CompeTopState>& state) {
  return state ? state->Phase() : CompetitionState::STATE_NONE;
}

}  // namespace

void CompeTopCountdown::Describe(Schema<CompeTopCountdown>& schema) {
  schema.VARNEX_FIELD(m_txtCaption);
  // Required, because the count writes to it without a null check; the caption and the tween may
  // be missing.
  schema.VARNEX_FIELD(m_txtCountdown).Required();
  schema.VARNEX_FIELD(m_twJustBefore);
  schema.VARNEX_FIELD(m_colNormal);
  schema.VARNEX_FIELD(m_colAggregate);
}

void CompeTopCountdown::OnStart() {
  Observe::Interval(1).Subscribe(this, [this] { UpdateCount(); });
}

void CompeTopCountdown::SetTimes(const Ptr<CompeTopState>& aState) {
  const auto room = aState->RoomInfo();
  m_startTime = ServerDateTime::FromUnixTime(room ? room->competitionStartTime : 0);
  // Without a room the start and end both fall on Unix time 0, long past, so a count towards them
  // ends at its first tick.
  m_endTime = m_startTime.AddMinutes(room ? room->competitionTermMinutes : 0);
  m_resultTime = ServerDateTime::FromUnixTime(
      room ? TournamentResultTime(TunableOf, room->competitionStartTime,
                                  room->competitionTermMinutes)
           : 0);
}

void CompeTopCountdown::Init(const Ptr<CompeTopState>& aState,
                             std::function<void()> aOnFinishCount) {
  SetTimes(aState);
  m_onFinishCount = std::move(aOnFinishCount);
  m_isExec = true;
  UpdateView(aState);
}

void CompeTopCountdown::Init(const Ptr<CompeTopState>& aState, std::function<void()> aOnFinishCount,
                             DateTime aResultTime) {
  SetTimes(aState);
  // Replaces the result time that SetTimes has just worked out from the tunables, so it has to
  // come after that call.
  m_resultTime = aResultTime;
  m_onFinishCount = std::move(aOnFinishCount);
  m_isExec = true;
  UpdateView(aState);
}

// Also starts a stopped count again, which lets the callback run for the next phase too. It ends
// in UpdateCount, so if the target has already passed, the callback runs before this method, or
// the Init that called it, returns.
void CompeTopCountdown::UpdateView(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  const CompetitionState phase = PhaseOf(aState);
  TextKey caption;
  switch (phase) {
    case CompetitionState::STATE_NONE: return;
    case CompetitionState::STATE_RECRUIT:
      caption = TEXT_ID_MAIN("TX_COMPE_TOP_COUNT_TO_START");
      break;
    case CompetitionState::STATE_BATTLE: caption = TEXT_ID_MAIN("TX_COMPE_TOP_COUNT_TO_END"); break;
    case CompetitionState::STATE_AGGREGATE:
      caption = TEXT_ID_MAIN("TX_COMPE_TOP_COUNT_AGGREGATE");
      break;
    // A finished tournament lands here and the whole object is hidden.
    default: Object().SetActive(false); return;
  }
  m_isExec = true;
  Object().SetActive(true);
  if (m_txtCaption) m_txtCaption->SetText(AcMasterDataText::GetText(caption));
  UpdateCount();
}

void CompeTopCountdown::ClearCount() { m_txtCountdown->SetText(kZero); }

void CompeTopCountdown::UpdateCount() {
  if (!m_isExec) return;
  const CompetitionState phase = PhaseOf(m_state);
  DateTime target;
  switch (phase) {
    case CompetitionState::STATE_RECRUIT: target = m_startTime; break;
    case CompetitionState::STATE_BATTLE: target = m_endTime; break;
    case CompetitionState::STATE_AGGREGATE: target = m_resultTime; break;
    default:
      m_txtCountdown->SetColor(m_colNormal);
      if (m_twJustBefore) m_twJustBefore->Stop();
      return;
  }
  const TimeSpan left = target - ServerDateTime::Now();
  if (phase == CompetitionState::STATE_AGGREGATE) {
    if (m_twJustBefore) m_twJustBefore->Stop();
    m_txtCountdown->SetColor(m_colAggregate);
  } else if (left.TotalSeconds() < kBlinkSeconds && m_twJustBefore) {
    // The check keeps the ticks of the last seconds from starting a tween that's already running.
    if (!m_twJustBefore->IsEnabled()) m_twJustBefore->PlayForward();
  } else {
    if (m_twJustBefore) m_twJustBefore->Stop();
    m_txtCountdown->SetColor(m_colNormal);
  }
  m_txtCountdown->SetText(Remaining(left));
  if (left.TotalSeconds() > 0) return;
  // Cleared before the callback, which may call UpdateView and so switch the count on again; the
  // other way round, that new count would be stopped at once.
  m_isExec = false;
  if (m_onFinishCount) m_onFinishCount();
}

void CompeProgressImage::Describe(Schema<CompeProgressImage>& schema) {
  schema.VARNEX_FIELD(m_goCountdown);
  schema.VARNEX_FIELD(m_txtCountdown);
  schema.VARNEX_FIELD(m_imgJoin);
  schema.VARNEX_FIELD(m_imgStart);
  schema.VARNEX_FIELD(m_imgAggregate);
  schema.VARNEX_FIELD(m_imgFinish);
}

void CompeProgressImage::OnStart() {
  Observe::Interval(1).Subscribe(this, [this] { Tick(); });
}

void CompeProgressImage::SetState(const Ptr<CacheData::CompeJoinInfo>& aCompeJoinInfo) {
  // Everything is hidden first, so the early returns below leave no mark showing.
  for (const Ref<SceneObject>& part :
       {m_imgJoin, m_imgStart, m_imgAggregate, m_imgFinish, m_goCountdown}) {
    if (part) part->SetActive(false);
  }
  m_compeJoinInfo = aCompeJoinInfo;
  if (!aCompeJoinInfo || !aCompeJoinInfo->CompeRoom) return;
  const Ptr<common::CompetitionRoom>& room = aCompeJoinInfo->CompeRoom;
  // Called off, left or ended since the footer took it.
  if (!CacheData::ObservableUserData::IsJoinCompe(room->roomId)) return;
  if (room->competitionState != CompetitionState::STATE_RECRUIT) AskAfterStart(*room);
  const auto show = [](const Ref<SceneObject>& part) {
    if (part) part->SetActive(true);
  };
  switch (room->competitionState) {
    case CompetitionState::STATE_RECRUIT: {
      m_startTime = ServerDateTime::FromUnixTime(room->competitionStartTime);
      const double minutes = (m_startTime - ServerDateTime::Now()).TotalMinutes();
      show(m_goCountdown);
      // Rounded up, so 90 seconds before the start show as 2 and the last minute shows as 1.
      if (m_txtCountdown)
        m_txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(minutes))));
      break;
    }
    case CompetitionState::STATE_BATTLE:
      show(CompetitionRoom_Extensions::IsOwnerAndDontBattle(room) ? m_imgStart : m_imgJoin);
      break;
    case CompetitionState::STATE_AGGREGATE: show(m_imgAggregate); break;
    case CompetitionState::STATE_FINISH: show(m_imgFinish); break;
    default: break;
  }
}

void CompeProgressImage::AskAfterStart(const common::CompetitionRoom& room) {
  // The id is stored before the request goes out. The SetState in its answer comes back here,
  // finds the same id and stops, which keeps the two from calling each other for ever; a failed
  // request isn't repeated on the next tick either.
  if (std::exchange(m_askedRoomId, room.roomId) == room.roomId) return;
  CacheData::ObservableUserData::GetJoinCompeList().CatchIgnore().Subscribe(this, [this] {
    if (!m_compeJoinInfo) return;
    TakeRefund(m_compeJoinInfo->CompeRoom);
    SetState(m_compeJoinInfo);
  });
}

void CompeProgressImage::TakeRefund(const Ptr<common::CompetitionRoom>& room) {
  if (!room || CacheData::ObservableUserData::IsJoinCompe(room->roomId)) return;
  if (!CompetitionRoom_Extensions::IsOwner(room) || room->isOfficial) return;
  // An open room takes its own refund, and the list takes another's once that room is left.
  const CompeTopView* view = CompeTopView::Find();
  if (view && view->OpenRoomId() != 0) return;
  CompeUtility::FetchRefund(room->roomId).CatchIgnore().Subscribe(this, [](Unit) {});
}

void CompeProgressImage::Tick() {
  if (!m_compeJoinInfo || !m_compeJoinInfo->CompeRoom) return;
  const int now = DateTimeExt::ToUnixTime(ServerDateTime::Now());
  common::CompetitionRoom& room = *m_compeJoinInfo->CompeRoom;
  // The latest time is tested first, since a finished tournament has also passed the other two.
  // With start 1000, end 1600 and results 1660, second 1600 is still battle, 1601 is aggregate and
  // 1661 is finished.
  if (m_compeJoinInfo->ResultTime < now) {
    room.competitionState = CompetitionState::STATE_FINISH;
  } else if (m_compeJoinInfo->EndTime < now) {
    room.competitionState = CompetitionState::STATE_AGGREGATE;
  } else if (room.competitionStartTime < now) {
    room.competitionState = CompetitionState::STATE_BATTLE;
  } else {
    room.competitionState = CompetitionState::STATE_RECRUIT;
  }
  SetState(m_compeJoinInfo);
}

VARNEX_COMPONENT(CompeTopCountdown);
VARNEX_COMPONENT(CompeProgressImage);

}  // namespace varnex::Main::Competition
