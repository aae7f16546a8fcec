/*
 * Shows the chosen hero and deck while the player waits for a match, and keeps track of whether
 * the player is in the queue. BeforeDisplay clears the old attempt and fills the view; once the
 * view is complete, Join measures the connection and sends the join request. From then on
 * joinedMatching decides what back does: leave at once, or ask the server first. Pushes and a lost
 * connection can close the view as well, and leaveMatching keeps a push from closing it while a
 * leave request is under way.
 */
#include "outgame/battlemenu/matching/waiting_rank_match.h"

#include "app/audio/audio_manager.h"
#include "app/in_game_profiler.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "common/matching_progress.h"
#include "data/hero_pictures.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_manager.h"
#include "net/battle/network_controller.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/result_exception.h"
#include "outgame/battlemenu/rooms/room_requests.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/message/matching.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/matching.h"

namespace varnex::Main::Battle::Rank {
namespace {

using Common::FadeType;
using Common::MainViewArgs;
using Common::RankMatchMode;
using message::PshRankMatch;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using Util::SoundSystemVoice;
using EventType = PshRankMatch::EventType;

bool IsEnjoy() { return MainViewArgs::Instance()->RankMatchMode == RankMatchMode::ENJOY; }

structure::ArenaType ArenaTypeOfMode() {
  return IsEnjoy() ? structure::ArenaType::ARENA_TYPE_ENJOY : structure::ArenaType::ARENA_TYPE_RANK;
}

// The arena is looked up for enjoy matches alone, as ArenaId names no enjoy arena in a rank match.
bool IsTwoOnTwo() {
  return IsEnjoy() && AcMasterDataArenaEnjoyMatch::Is2on2(MainViewArgs::Instance()->ArenaId);
}

void PlayVoiceOfMatch() {
  // The menu's own voice is stopped first so that it does not talk over the one chosen below.
  AcAudioManager::StopSystemVoice(
      Util::SoundSystemVoiceExt::Name(SoundSystemVoice::VO_SYS_HOME_MENU_BATTLE00), 0);
  SoundSystemVoice voice = SoundSystemVoice::VO_SYS_HOME_ARENA_BATTLE00;
  if (IsEnjoy()) {
    voice = IsTwoOnTwo() ? SoundSystemVoice::VO_SYS_HOME_ARENA_2ON200
                         : SoundSystemVoice::VO_SYS_HOME_ARENA_FREE00;
  }
  Util::HomeUtilBase::PlaySystemVoiceStatic(voice);
}

// Reads the shared arguments as they are now, so Join settles ArenaId before the call. The
// connection and ping scores are left for Measured to fill in.
message::ReqJoinRankMatching JoinRequest() {
  MainViewArgs& args = *MainViewArgs::Instance();
  return {.heroId = args.HeroId,
          .deckNo = args.DeckIndex,
          .arenaId = args.ArenaId,
          .useBot = false,
          .matchingTime = ToInt(TunableOf({"HOME_MATCHING", 1})),
          .costumeId = args.VariationNo,
          .deviceScore = InGameProfiler::Instance()->GetLastPerformanceScore(),
          .arenaType = ArenaTypeOfMode()};
}

// Fails when the measurement is on and nothing came back.
Observable<Ptr<message::ReqJoinRankMatching>> Measured(message::ReqJoinRankMatching request) {
  return AcNetworkController::BeginPingAsObservable(false, false)
      .Select([request](const Ptr<structure::PingScoreInfo>& ping) {
        // Enabled with 0 replies fails, enabled with 1 passes, and a disabled measurement passes
        // whatever the count is.
        if (ping->isEnable && ping->receiveCount < 1) {
          AcNetworkController::CloseUdpClientForPing();
          // Thrown inside the stream, this reaches the subscriber as an error, so Join handles it
          // in OnJoinFailed like a refused request.
          throw ResultException(packet::Result::ERROR_BAD_PING_SCORE);
        }
        auto measured = MakePtr<message::ReqJoinRankMatching>(request);
        measured->connectionScore = ping->average;
        measured->pingScore = ping;
        return measured;
      });
}

std::string MainText(const char* key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

}  // namespace

void WaitingRankMatch::Describe(Schema<WaitingRankMatch>& schema) {
  schema.Extends<MainContentView>();
  schema.Requires<Network::WebSocket::ObservableSocketTrigger>();
  schema.VARNEX_FIELD(btnTerminate);
  schema.VARNEX_FIELD(txtArenaType).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(card1).Required();
  schema.VARNEX_FIELD(card2).Required();
  schema.VARNEX_FIELD(card3).Required();
  schema.VARNEX_FIELD(card4).Required();
}
VARNEX_COMPONENT(WaitingRankMatch);

void WaitingRankMatch::OnStart() {
  MainContentView::OnStart();
  // The join waits for the completed view, so that a quick failure finds this view in place when
  // it goes back.
  OnViewComplate.Subscribe(this, [this] { Join(); });
  OnViewBack.Subscribe(this, [this] {
    // The callback is looked up when the view is left, so one handed to Ready after OnStart still
    // counts.
    if (m_onCancelCallback) m_onCancelCallback();
  });
}

Observable<bool> WaitingRankMatch::BeforeDisplay(MainContentView* preview) {
  leaveMatching = false;
  // Dropping the subscription keeps an answer to an earlier attempt from reaching this display.
  joinMatching = {};
  // Deferred, so the view is filled from the arguments as they stand when the stream is subscribed
  // to.
  return Observe::Defer([this] {
    FillSet();
    return Observe::Return(true);
  });
}

void WaitingRankMatch::FillSet() {
  const MainViewArgs& args = *MainViewArgs::Instance();
  const char* arenaKey = "TX_MAIN_BATTLE_UI_BATTLE_ARENA";
  if (IsEnjoy()) arenaKey = IsTwoOnTwo() ? "TX_MAIN_BATTLE_2ON2" : "TX_MAIN_BATTLE_UI_ENJOY_BATTLE";
  txtArenaType->SetText(MainText(arenaKey));
  // The hero that goes into the queue, in the costume that the queue names for it.
  Windows::LoadedImage::Load(*imgHero, HeroInfoExt::WornPicture(args.HeroId, args.VariationNo));

  using CacheData::ObservableUserData;
  const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(args.DeckIndex);
  const std::array<Ref<Common::CardIcon>, 4> icons{card1, card2, card3, card4};
  // Without a deck in the cache all four places ask for card number 0.
  const std::array<int, 4> cards =
      deck ? std::array{deck->card1, deck->card2, deck->card3, deck->card4}
           : std::array{0, 0, 0, 0};
  // A card that the cache lacks leaves its place empty.
  for (size_t slot = 0; slot < icons.size(); ++slot) {
    const Ptr<structure::CardInfo> card = ObservableUserData::Card().Get(cards[slot]);
    icons[slot]->Object().SetActive(card != nullptr);
    if (card) icons[slot]->SetData(card);
  }
}

void WaitingRankMatch::SetVisible(FadeType fadeType) {
  MainContentView::SetVisible(fadeType);
  if (Common::IsFadeIn(fadeType)) {
    auto* trigger = GetComponent<Network::WebSocket::ObservableSocketTrigger>();
    // Assigning replaces an earlier subscription, so a second fade-in does not make each push
    // arrive twice.
    m_pushes = trigger->OnRankMatchAsObservable().Subscribe(
        [this](const Ptr<PshRankMatch>& push) { OnPush(*push); });
  } else {
    m_pushes = {};
  }
  if (!AcMiniGameManager::IsValid()) return;
  AcMiniGameManager::Instance()->SetVisible(fadeType, IsEnjoy() ? 1 : 0);
  AcMatchingProgress::SetVisible(fadeType == FadeType::FOWARD_IN);
  AcMatchingProgress::Clear();
}

void WaitingRankMatch::Join() {
  PlayVoiceOfMatch();
  joinedMatching = false;
  MainViewArgs& args = *MainViewArgs::Instance();
  if (args.ArenaRoomMatch) {
    // The room is in the queue already. Marking it as joined makes back send the leave request,
    // though this view sent no join.
    joinedMatching = true;
    return;
  }
  // Rank matches have no arena of their own. The 0 goes into the shared arguments, from which
  // MainSocketTrigger later takes the source id of the battle.
  if (!IsEnjoy()) args.ArenaId = 0;
  const message::ReqJoinRankMatching request = JoinRequest();
  // The request can go out only after the measurement, as it carries the scores. It is paired with
  // its answer so that OnJoined judges by the arena that was sent and not by arguments changed
  // since.
  joinMatching = Measured(request)
                     .SelectMany([](const Ptr<message::ReqJoinRankMatching>& measured) {
                       return ObservableSocket::Request(measured).Select(
                           [measured](const Ptr<message::ResJoinRankMatching>& answer) {
                             return std::pair(measured, answer);
                           });
                     })
                     .Subscribe([this](const auto& sent) { OnJoined(*sent.first, *sent.second); },
                                [this](const StreamError& error) { OnJoinFailed(error); });
}

void WaitingRankMatch::OnJoined(const message::ReqJoinRankMatching& request,
                                const message::ResJoinRankMatching& answer) {
  const bool isEnjoy = request.arenaType == structure::ArenaType::ARENA_TYPE_ENJOY;
  // An enjoy arena can refuse the deck or hero by listing broken rules. Then the player is not in
  // the queue: joinedMatching stays false, the rules are shown and the view closes.
  if (!isEnjoy || answer.ngList.empty()) {
    joinedMatching = true;
    return;
  }
  Rooms::ShowArenaBrokenRules(request.arenaId, answer.ngList);
  Manager()->BackwardView();
}

// Takes failures of the measurement and of the join request alike.
void WaitingRankMatch::OnJoinFailed(const StreamError& error) {
  ShowErrorDialog(error);
  Manager()->BackwardView();
}

Observable<bool> WaitingRankMatch::OnBackButton(MainContentView* preview) {
  // Dropped before anything else, so that a late join answer cannot mark the player as joined or
  // close a view that is already going.
  joinMatching = {};
  if (!joinedMatching) return MainContentView::OnBackButton(preview);
  return Leave();
}

// The view goes once the server has let the player go; the cancel callback runs after that.
Observable<bool> WaitingRankMatch::Leave() {
  Manager()->SetBlocking(true);
  // Makes LeaveWithMessage ignore pushes that the leaving itself may cause; the view would
  // otherwise be sent back twice.
  leaveMatching = true;
  // Shared, because the callbacks run after this method has returned and the last one has to know
  // whether the first one ran.
  const auto hasLeft = std::make_shared<bool>(false);
  const message::ReqLeaveRankMatching request{.arenaType = ArenaTypeOfMode()};
  return ObservableSocket::Request(request)
      .Select([hasLeft](const auto&) { return *hasLeft = true; })
      .Catch([this](const StreamError& error) {
        // The player is still in the queue, so pushes count again, and the false answer keeps the
        // view open.
        leaveMatching = false;
        ShowErrorDialog(error);
        return Observe::Return(false);
      })
      .Finally([this, hasLeft] {
        // A match found meanwhile may have changed the scene, and taken the view manager along.
        if (!Common::MainContentViewManager::IsValid()) return;
        Manager()->SetBlocking(false);
        if (!*hasLeft) return;
        // Cleared before the event, so that a cancel callback asking IsJoined gets false.
        joinedMatching = false;
        OnViewBack.Emit();
      });
}

bool WaitingRankMatch::IsCurrent() const { return Manager()->CurrentView() == this; }

void WaitingRankMatch::OnPush(const PshRankMatch& push) {
  switch (push.type) {
    case EventType::EVENT_NONE:
    case EventType::EVENT_ERROR:
    case EventType::EVENT_DELETE: LeaveWithMessage("TX_ARENA_WAITING_MSG_01"); return;
    case EventType::EVENT_CANCEL: LeaveWithMessage("TX_ARENA_WAITING_MSG_02"); return;
    case EventType::EVENT_DELETE_FOR_MAINTENANCE:
      AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
      return;
    // A completed match lands here on purpose: MainSocketTrigger takes it and changes the scene.
    default: return;
  }
}

// Only while this view is on top: a push that comes late must not close another view.
void WaitingRankMatch::LeaveWithMessage(const char* messageKey) {
  if (leaveMatching || !IsCurrent()) return;
  // A push can arrive before the join answer, which then must not mark the player as joined again.
  joinMatching = {};
  joinedMatching = false;
  Manager()->BackwardView();
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText("TX_HOME_COMMON_INFO"),
                                                         MainText(messageKey));
}

void WaitingRankMatch::OnConnect(bool connect) {
  if (connect) return;
  // With the connection gone there is no leave request to send; the wait is simply forgotten and
  // the view closed.
  joinMatching = {};
  joinedMatching = false;
  Manager()->BackwardView();
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText("TX_HOME_COMMON_INFO"),
                                                         MainText("TX_ARENA_WAITING_MSG_01"));
}

}  // namespace varnex::Main::Battle::Rank
