// The questions that the player manager answers.

#include "assets/presentation/ac_color_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "engine/base/log.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using Manager = AcBattlePlayerManager;

// Gives a copy of the pointers in order of registration, so a caller can register or unregister
// players while walking it. Doing that while walking the live list would invalidate its iterators.
template <class Test>
Manager::PlayerList PlayersWhere(Test test) {
  Manager::PlayerList players;
  for (const Ptr<AcBattlePlayer>& player : Manager::BattlePlayerList()) {
    if (test(*player)) players.push_back(player);
  }
  return players;
}

// What the owner answers, or zero without one.
template <class Answer>
Answer AskOwner(Answer (AcBattlePlayer::*question)() const) {
  const Ptr<AcBattlePlayer> owner = Manager::GetBattlePlayerOwner();
  // Answer() is value-initialised, so without an owner an int question gives 0 and a bool question
  // gives false.
  return owner ? (*owner.*question)() : Answer();
}

// Null without an owner, and also while the owner's link holds no hero control, so callers test
// the result before using it.
const AcBattleHeroControl* OwnHero() {
  const Ptr<AcBattlePlayer> owner = Manager::GetBattlePlayerOwner();
  return owner ? owner->HeroControlLink().Get() : nullptr;
}

float Average(int (AcBattlePlayerScore::*points)() const) {
  const Manager::PlayerList& players = Manager::BattlePlayerList();
  // Covers a missing manager too, since the list is then empty; 0 / 0 in floats would give NaN.
  if (players.empty()) return 0;
  // Summed in 64 bits because several large int scores could overflow an int. Points of 10, 20 and
  // 40 give 70 / 3, about 23.3.
  int64_t sum = 0;
  for (const Ptr<AcBattlePlayer>& player : players) sum += (*player->BattlePlayerScore().*points)();
  return static_cast<float>(sum) / static_cast<float>(players.size());
}

}  // namespace

const Manager::PlayerList& Manager::BattlePlayerList() {
  // Static because the function returns a reference, which must outlive the call.
  static const PlayerList none;
  return IsValid() ? Instance()->m_battlePlayerList : none;
}

// The id compared is that of the hero, so the link is tested before HeroLink() is dereferenced. A
// registered player without a hero is passed over.
Ptr<AcBattlePlayer> Manager::GetBattlePlayerByUserId(int userId) {
  for (const Ptr<AcBattlePlayer>& player : BattlePlayerList()) {
    if (player->IsHeroControllerLinked() && player->HeroLink()->Id() == userId) return player;
  }
  return nullptr;
}

// Needs only the room record, not a hero, so it can find a player that the search by user id still
// misses.
Ptr<AcBattlePlayer> Manager::GetBattlePlayerByIndex(int playerIndex) {
  for (const Ptr<AcBattlePlayer>& player : BattlePlayerList()) {
    const Ptr<structure::Player>& info = player->PlayerInfoLink();
    if (info && info->playerIndex == playerIndex) return player;
  }
  return nullptr;
}

// Two different fallbacks: 0 without a manager, the free group when there is a manager but no
// linked player with this id.
int Manager::GetGroupIdByUserId(int userId) {
  if (!IsValid()) return 0;
  const Ptr<AcBattlePlayer> player = GetBattlePlayerByUserId(userId);
  return player ? player->GroupId() : static_cast<int>(EGroupId::Free);
}

bool Manager::IsOurTeamByUserId(int userId) {
  const Ptr<AcBattlePlayer> player = GetBattlePlayerByUserId(userId);
  // An unknown user is on nobody's team. Without an owner the group compared with is 0.
  return player && player->IsGroupId(GetBattlePlayerOwnerGroupId());
}

std::string Manager::GetUserNameByUserId(int userId) {
  const Ptr<AcBattlePlayer> player = GetBattlePlayerByUserId(userId);
  return player ? player->GetName() : "";
}

Vec3 Manager::GetBattlePlayerHeroPosition(int userId) {
  const Ptr<AcBattlePlayer> player = GetBattlePlayerByUserId(userId);
  // HeroLink() needs no test here because the search returns only players whose hero is linked.
  return player ? player->HeroLink()->Position() : kZero;
}

Manager::PlayerList Manager::GetTeamMemberList(int groupId, bool isRemoveDeath) {
  return PlayersWhere([&](const AcBattlePlayer& player) {
    // Dead members drop out only if the caller asks for it; by default the whole group is
    // returned.
    return player.IsGroupId(groupId) && !(isRemoveDeath && player.IsDead());
  });
}

// Goes by the side that each player reports, not by comparing group ids as GetTeamMemberList does.
Manager::PlayerList Manager::GetEnemyTeamBattlePlayerArray() {
  return PlayersWhere(
      [](const AcBattlePlayer& player) { return player.GetTeamSide() == ETeamSide::Enemy; });
}

Ptr<AcBattlePlayer> Manager::GetBattlePlayerOwner() {
  return IsValid() ? Instance()->m_battlePlayerOwner : nullptr;
}

Ptr<AcBattlePlayer> Manager::GetBattlePlayerForcus() {
  return IsValid() ? Instance()->m_battlePlayerForcus : nullptr;
}

bool Manager::IsBattlePlayerOwnerSetted() { return GetBattlePlayerOwner() != nullptr; }

// Read from the hero control, not from the player, so it stays 0 until the owner has one.
int Manager::GetBattlePlayerOwnerUserId() { return OwnHero() ? OwnHero()->UserId() : 0; }

int Manager::GetBattlePlayerOwnerGroupId() { return AskOwner(&AcBattlePlayer::GroupId); }

int Manager::GetBattlePlayerOwnerTargetObjectId() {
  return AskOwner(&AcBattlePlayer::GetTargetBattleObjectId);
}

// Asks for the friend side's colour whatever the owner's group is, and does not need an owner to
// be set.
Color Manager::GetBattlePlayerOwnerTeamColor() {
  return IsValid() ? AcColorDefine::GetTeamSideColorIcon(ETeamSide::Friend) : kBlack;
}

int Manager::GetCardLevelTotalOwner() { return AskOwner(&AcBattlePlayer::GetCardLevelTotal); }

int Manager::GetOwnerHeroId() { return AskOwner(&AcBattlePlayer::GetHeroId); }

int Manager::GetMyGroupSideIndex() {
  // The condition is the whole && expression: 0 for the blue group or without a manager, 1 for
  // every other group.
  return IsValid() && GetBattlePlayerOwnerGroupId() != static_cast<int>(EGroupId::Blue) ? 1 : 0;
}

bool Manager::IsBattlePlayerOwnerDead() { return AskOwner(&AcBattlePlayer::IsDead); }

bool Manager::IsBattlePlayerOwnerEnableAI() {
  return AskOwner(&AcBattlePlayer::GetIsEnableBattleAI);
}

bool Manager::IsBattlePlayerOwnerDash() { return OwnHero() && OwnHero()->IsInputDash(); }

bool Manager::IsBattlePlayerOwnerCapturing() { return OwnHero() && OwnHero()->IsInCapturing(); }

bool Manager::IsForcusPlayerSilent() {
  const Ptr<AcBattlePlayer> player = GetBattlePlayerForcus();
  // Without a linked hero the answer is false even during frozen time or an input penalty, which
  // are asked of the battle as a whole and not of this player.
  if (!player || !player->IsHeroControllerLinked()) return false;
  return player->HeroLink()->IsSkillDisabledDebuff() || AcBattleTimeScaleManager::IsFreezeTime() ||
         AcBattleController::IsInputPenalty();
}

bool Manager::IsBetterPlayer(const AcBattlePlayer& a, const AcBattlePlayer& b) {
  // Tuples compare from left to right, so kills matter only on equal scores and the index only on
  // equal kills. The index is negated to let the lower one win: with all else equal, index 1 beats
  // index 4 because -1 > -4. It is widened first, as negating the smallest int would overflow.
  // Both players need their room record.
  const auto merit = [](const AcBattlePlayer& player) {
    return std::tuple(player.BattlePlayerScore()->BattleScore(), player.GetKillCount(),
                      -int64_t{player.PlayerInfoLink()->playerIndex});
  };
  return merit(a) > merit(b);
}

// Dead members compete too, and a group without members gives null. Since the comparison is
// strict, a full tie keeps the player registered first.
Ptr<AcBattlePlayer> Manager::GetMvpPlayer(int groupId) {
  Ptr<AcBattlePlayer> best;
  for (const Ptr<AcBattlePlayer>& player : GetTeamMemberList(groupId)) {
    if (!best || IsBetterPlayer(*player, *best)) best = player;
  }
  return best;
}

float Manager::GetScoreAverageBaseCapture() {
  return Average(&AcBattlePlayerScore::GetBattlePointBaseCapture);
}

float Manager::GetScoreAverageKill() { return Average(&AcBattlePlayerScore::GetBattlePointKill); }

float Manager::GetScoreAverageSupport() {
  return Average(&AcBattlePlayerScore::GetBattlePointAssist);
}

float Manager::GetScoreAverageGood() { return Average(&AcBattlePlayerScore::GetBattlePointGood); }

float Manager::GetScoreAverageBattlePoint() { return Average(&AcBattlePlayerScore::BattleScore); }

void Manager::PlotBattleScore() {
  // Counts positions in the list; it is not the playerIndex of the room record.
  int index = 0;
  for (const Ptr<AcBattlePlayer>& player : BattlePlayerList()) {
    const AcBattlePlayerScore& score = *player->BattlePlayerScore();
    LogDebug(
        "{} {} : (bp){}/(k){}/(d){}/(a){}/(c){}/(sd){}/(rd){}/(h){}/(m){}/(ka){}/(cu){}/(su){}/"
        "(ea){}/(ca){}/(sc){}/(ck){}/",
        index++, player->GetName(), score.BattleScore(), score.KillCount(), score.DeathCount(),
        score.AssistCount(), score.CaptureCount(), score.SentDamage(), score.ReceivedDamage(),
        score.Heal(), score.MovingDistance(), score.KillAssistCount(), score.CardSkillCount(),
        score.SpecialSkillCount(), score.ExpandingAreaTimeSeconds(), score.ChangeAttrCount(),
        score.SpecialSkillCount(), score.ContinuousKillMax());
  }
}

}  // namespace varnex
