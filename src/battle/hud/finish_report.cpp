/*
 * Reports a finished battle to the server and takes in the answer. Send picks one of four requests
 * by the kind of battle, or completes at once when none applies. Each request goes through Post,
 * which marks the report complete and then lets a handler store what came back in the game status,
 * the cached user data, the save or m_battleResult. Errors from all four end in the same dialog,
 * whose return leads to the Main scene.
 */
#include "battle/hud/finish_report.h"

#include "app/fox_utility.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "app/save/save_id.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "core/game_enums.h"
#include "data/observable_user_data.h"
#include "masterdata/text/text_table.h"
#include "net/battle/network_controller.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "platform/services/jubblive_bridge.h"
#include "protocol/common/battle_score.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/card.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/single_board.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Battle = AcBattleController;
using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Report = message::ReqFinishBattle;

// The tutorial battle settles both ids together: they are sent in one request and marked finished
// by one answer.
constexpr std::array kBattleTutorials{
    static_cast<int>(structure::TutorialId::TUTORIAL_ID_DATACHIP),
    static_cast<int>(structure::TutorialId::TUTORIAL_SEQUENTIAL_ID_END)};

bool HasFinished(int tutorialId) {
  return std::ranges::count(AcGameStatus::Instance()->tutorials, tutorialId) > 0;
}

// What players and spectators both say.
Ptr<Report> BuildRoomRequest() {
  const auto request = MakePtr<Report>();
  request->roomId = Battle::RoomId();
  request->isCustomBattle = Battle::IsCustomBattle();
  request->suspendCount = AcNetworkController::GetSuspendCount();
  // Without a room the stage, battle type and event keep the values that the new message starts
  // with.
  if (const auto& room = AcGameStatus::Instance()->battleRoom) {
    request->stageId = room->stageId;
    request->battleType = room->battleType;
    request->eventId = room->eventId;
  }
  return request;
}

// The rank is one more than the number of team mates who beat the own player: with two better
// mates it is 3, with none it is 1. The own entry is skipped by id.
int TeamRank(const AcBattlePlayer& own) {
  int rank = 1;
  for (const auto& mate : AcBattlePlayerManager::GetTeamMemberList(own.GroupId())) {
    if (mate->Id() != own.Id() && AcBattlePlayerManager::IsBetterPlayer(*mate, own)) ++rank;
  }
  return rank;
}

// A null card gives a null record, so an empty slot stays empty in the request and the other cards
// keep their places. A card that does not use the battle system reports 0 uses.
Ptr<Report::Card> CardRecord(const Ptr<AcCardReal>& card) {
  if (!card) return nullptr;
  const auto record = MakePtr<Report::Card>();
  record->cardId = card->Id();
  record->useCount = card->UseBattleSystem() ? card->BattleCardSystem()->GetUseCount() : 0;
  record->exp = card->Exp();
  record->count = card->CardInfoLink()->count;
  record->limitBreak = card->CardInfoLink()->limitBreak;
  return record;
}

void AddMainHero(Report& request) {
  request.isUpdateMainDeckHero = AcGameStatus::Instance()->updateMainDeckHero;
  // The hero, deck and costume are filled in only when the flag is set. The flag itself is sent
  // either way, so the receiver can tell the two cases apart.
  if (!request.isUpdateMainDeckHero) return;
  request.mainHeroId = ObservableUserData::User()->mainHeroId;
  request.mainDeckId = ObservableUserData::User()->mainDeckNo;
  if (const auto hero = ObservableUserData::Hero().Get(request.mainHeroId))
    request.mainCostumeId = hero->costumeNo;
}

void AddOutcome(Report& request) {
  request.result = Battle::GetBattleResult();
  request.firstLandCaptureGroupId = Flow().FirstLandCaptureGroup();
  // Land held by neither Blue nor Red adds to neither count, so the two need not sum to the number
  // of lands.
  for (const AcStageLand* land : Battle::GetAllLandPoint()) {
    const GroupArg owner = land->GroupId();
    if (owner.Is(EGroupId::Blue)) ++request.blueTeamLandCount;
    if (owner.Is(EGroupId::Red)) ++request.redTeamLandCount;
  }
  for (const auto& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (!player->IsGroupId(Battle::WinnerGroupId())) continue;
    const auto member = MakePtr<Report::Member>();
    member->userId = player->Id();
    member->mainHeroId = player->GetHeroId();
    member->mainCostumeId = player->PlayerInfoLink()->heroInfo->costumeNo;
    request.winMember.push_back(member);
  }
}

void TakeRankChange(const message::ResFinishBattle& answer) {
  using RankResult = message::ResFinishBattle::RankResult;
  // The result is replaced on each online answer, before the checks below, so an answer without a
  // rise still overwrites the one from the battle before.
  AcGameStatus::Instance()->rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
      answer.isMostRankUp, answer.isMostSeasonRankUp, answer.rankResult == RankResult::Up,
      answer.rankResult == RankResult::Down);
  // The two rank records need both the rise and the user, whose battleRank is read next.
  if (!answer.isMostRankUp || !answer.user) return;
  const structure::BattleRank rank = answer.user->battleRank;
  if (rank == structure::BattleRank::BATTLE_RANK_C)
    FoxUtility::foxRecord(FoxUtility::FoxFlg::RANK_C);
  if (rank == structure::BattleRank::BATTLE_RANK_S1)
    FoxUtility::foxRecord(FoxUtility::FoxFlg::RANK_S1);
}

void TakeTimeRewards(const std::vector<Ptr<structure::TimeReward>>& rewards) {
  if (rewards.empty()) return;
  for (const auto& reward : rewards) {
    // A reward with a negative index is not cached, yet it still counts as unseen. With 2 unseen
    // in the save and three new rewards, one of them at index -1, two are cached and the saved
    // number becomes 5.
    if (reward->index >= 0) ObservableUserData::TimeReward().Put(reward);
  }
  const int unseen = AcSave::LoadHomeValue(ESaveId::HomeNewTimeRewardNum, 0);
  AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum, unseen + static_cast<int>(rewards.size()));
}

void TakeBotFlags(const message::ResFinishBattle& answer) {
  int playerIndex = 0;
  for (const bool isBot : answer.isAiPlayers) {
    // The flags come in player order and the index starts at 1, so the first flag belongs to
    // player 1. A player who is not found still uses up a flag, which keeps the later ones
    // matched.
    const auto player = AcBattlePlayerManager::GetBattlePlayerByIndex(++playerIndex);
    if (player && player->PlayerInfoLink()) player->PlayerInfoLink()->isBot = isBot;
  }
}

bool IsCleared(const Ptr<structure::SingleBoard>& board, int challengeNo) {
  // A missing board counts as not cleared. Number and state must match on the same entry; another
  // challenge being clear is not enough.
  return board && std::ranges::any_of(board->challengeList, [&](const auto& challenge) {
           return challenge->challengeNo == challengeNo &&
                  challenge->state == structure::SingleChallenge::State::CLEAR;
         });
}

void ForgetSession() {
  AcGameStatus::Instance()->user = nullptr;
  ObservableUserData::Clear();
  ObservableSocket::CancelRetry();
}

void WordFailure(CommonDialog& dialog, std::optional<packet::Result> code) {
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  // An empty code equals no result, so errors that carry none fall through to the general wording.
  if (code == packet::Result::ERROR_GAME_ROOM_LOST) {
    dialog.SetTitleText(text(TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_TITLE")));
    dialog.SetBodyText(text(TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BODY")));
    dialog.AddButton(DialogButtonRole::Home,
                     text(TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BUTTON")), 0, true);
    return;
  }
  // The code's enum name serves as the text key. When there is no code, or its text is empty, the
  // body falls back to the general finish-report message.
  const std::string reason = code ? text(TEXT_ID_NETWORK(EnumName(*code))) : "";
  dialog.SetTitleText(text(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_TITLE")));
  dialog.SetBodyText(reason.empty() ? text(TEXT_ID_NETWORK("TX_ERROR_FINISH_REPORT")) : reason);
  dialog.AddButton(DialogButtonRole::Close, text(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_CLOSE")), 0,
                   true);
}

}  // namespace

// Sends a request and routes its answer. The state turns Complete before the handler runs, so a
// handler already sees the report as done. An error leaves the state at Requesting; from there the
// way on is the failure dialog.
template <class Request, class Handler>
void BattleFinishReport::Post(Request request, Handler onAnswer) {
  ObservableSocket::Request(request).Subscribe(
      this,
      [this, onAnswer](const Ptr<packet::Rpc::ResponseOf<typename Request::element_type>>& answer) {
        m_resultRequestState = EResultRequestState::Complete;
        onAnswer(answer);
      },
      [this](const StreamError& error) { ShowFailure(error); });
}

// The cases are tried in order and the first match sends. Online and spectated battles also need
// IsServer, a single battle needs the flow to ask for a report, and a tutorial reports only while
// at least one of its ids is unfinished. With nothing to send, the state goes straight to
// Complete, so whoever waits for it is not held up.
void BattleFinishReport::Send() {
  m_resultRequestState = EResultRequestState::Requesting;
  if (Battle::IsMulti() && Battle::IsServer()) return SendOnline();
  if (Battle::IsSpectate() && Battle::IsServer()) return SendAudience();
  if (Battle::IsSingle() && Flow().NeedReportResult()) return SendSingle();
  if (Battle::IsTutorial() && !std::ranges::all_of(kBattleTutorials, HasFinished))
    return SendTutorial();
  m_resultRequestState = EResultRequestState::Complete;
}

Ptr<Report> BattleFinishReport::BuildPlayerRequest() {
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  const Ptr<Report> request = BuildRoomRequest();
  request->isHost = Battle::IsHost();
  request->useHeroId = own->GetHeroId();
  request->useCostumeId = own->PlayerInfoLink()->heroInfo->costumeNo;
  request->score = own->BattlePlayerScore()->ToBattleScoreStructure();
  // The score takes its hero from the request, so the two name the same one.
  request->score->heroId = request->useHeroId;
  request->teamRank = TeamRank(*own);
  int slotNo = 0;
  // Slots 0 to 3 fill card1 to card4 in that order; the pointers let one loop write the four
  // separate fields.
  for (auto* card : {&request->card1, &request->card2, &request->card3, &request->card4})
    *card = CardRecord(own->GetCardReal(slotNo++));
  AddMainHero(*request);
  AddOutcome(*request);
  return request;
}

void BattleFinishReport::SendOnline() {
  const Ptr<Report> request = BuildPlayerRequest();
  // The broadcast app may answer after the battle has gone.
  const auto answered = std::make_shared<Event<>>();
  // The event stands between the app's callback and this object. That callback holds the request
  // and the event but not `this`, and the shared pointer keeps the event alive until the answer
  // arrives. Subscribing before GetStatus matters, because an answer given at once would otherwise
  // find no listener.
  answered->Subscribe(this, [this, request] {
    Post(request, [this](const Ptr<message::ResFinishBattle>& answer) {
      KeepResult(answer);
      TakeRankChange(*answer);
      TakeTimeRewards(answer->newTimeReward);
      TakeBotFlags(*answer);
    });
  });
  JubbliveBridge::JubbliveBridge::Instance().GetStatus([request, answered](const auto& status) {
    // A failed status query does not hold the report back: it goes out as not publishing, with 0
    // viewers. Both fields must be set before Emit, which is what posts the request.
    request->isJubboPublishing = !status.failure && status.isPublishing;
    request->maxJubboWatchCount = status.failure ? 0 : status.viewCount;
    answered->Emit();
  });
}

void BattleFinishReport::SendAudience() {
  const Ptr<Report> request = BuildRoomRequest();
  request->isAudience = true;
  Post(request, [this](const Ptr<message::ResFinishBattle>& answer) { KeepResult(answer); });
}

// Shared by players and spectators. The header state moves to FINISH_BATTLE only here, once the
// server has answered, so a report that failed does not change it.
void BattleFinishReport::KeepResult(const Ptr<message::ResFinishBattle>& answer) {
  m_battleResult = answer;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::FINISH_BATTLE);
}

void BattleFinishReport::SendSingle() {
  const auto request = MakePtr<message::ReqFinishSingleBattle>();
  request->result = Battle::GetBattleResult();
  request->score =
      AcBattlePlayerManager::GetBattlePlayerOwner()->BattlePlayerScore()->ToBattleScoreStructure();
  request->heroId = AcGameStatus::Instance()->singleGame->heroId;
  request->challengeNo = AcGameStatus::Instance()->singleGame->challengNo;
  request->isChallengeSuccess = Flow().IsChallengeSuccess();
  // The handler keeps the request and reads the hero and challenge from it, so the clear is booked
  // under the ids that were sent, whatever singleGame holds by then. It leaves m_battleResult
  // untouched.
  Post(request, [request](const Ptr<message::ResFinishSingleBattle>& answer) {
    if (IsCleared(answer->newSingleBoard, request->challengeNo))
      ObservableUserData::SetClearedSingleBattle(request->heroId, request->challengeNo);
    if (answer->user) ObservableUserData::SetUser(answer->user);
  });
}

void BattleFinishReport::SendTutorial() {
  const auto request = MakePtr<message::ReqFinishTutorialBattle>();
  request->tutorialId.assign(kBattleTutorials.begin(), kBattleTutorials.end());
  Post(request, [this](const Ptr<message::ResFinishTutorialBattle>& answer) {
    for (const int id : kBattleTutorials) {
      // The check keeps an id that was finished earlier from being listed twice, as one of the
      // pair may already be there.
      if (!HasFinished(id)) AcGameStatus::Instance()->tutorials.push_back(id);
    }
    if (answer->newTimeReward.empty()) return;
    // The tutorial's answer is of another type, so its rewards are wrapped in an otherwise blank
    // battle result, where they can be read like those of an online battle. Without rewards no
    // result is made.
    m_battleResult = MakePtr<message::ResFinishBattle>();
    m_battleResult->newTimeReward = answer->newTimeReward;
    TakeTimeRewards(answer->newTimeReward);
  });
}

void BattleFinishReport::ShowFailure(const StreamError& error) {
  const auto* refusal = error.As<Network::WebSocket::ResultException>();
  // Only a ResultException carries a result code; for other errors the code stays empty.
  const auto code = refusal ? std::optional(refusal->Result()) : std::nullopt;
  // A refused ticket drops the user, the cached data and the socket's retry before the dialog
  // opens, so the Main scene is entered without the old session.
  if (code == packet::Result::ERROR_INVALID_TICKET_ON_BATTLE) ForgetSession();
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("BATTLE_NETWORK_ERROR",
                               [code](CommonDialog& dialog) { WordFailure(dialog, code); })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        // The scene changes only when the dialog returns, so the player gets to read the message
        // first. Both wordings, lost room and general failure, leave by this path.
        dialog->OnReturnAsObservable().Subscribe(
            this, [] { AcBattleUtility::ChangeSceneWithCloseTransitionBlack("Main", false); });
      });
}

}  // namespace varnex
