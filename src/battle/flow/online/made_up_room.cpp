/*
 * Builds a relay room from short team texts and starts it as a battle, a spectated battle or a
 * replay. Parse makes the players of both teams with one running player index and takes the music
 * from the stage tables. Each of the three start functions signs the user in, puts the battle mode
 * and the room or replay record into the shared game status, and loads the battle scene last. They
 * take a room from any source, not only from Parse.
 */
#include "battle/flow/online/made_up_room.h"

#include <stdexcept>

#include "app/scene_name_define.h"
#include "battle/players/cards/card_utility.h"
#include "battle/players/cards/gomi_mock_deck_table.h"
#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "protocol/structure/player.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

constexpr int kCardLevel = 1;
constexpr int kStageId = 1;

// Four card ids joined by "-", or the first test deck.
Ptr<structure::BattleDeckInfo> DeckOf(const std::string& text) {
  // Starts from the test deck, so an empty text needs no case of its own.
  AcCardUtility::CardIds ids = AcGomiMockDeckTable::kDeck;
  if (!text.empty()) {
    const std::vector<std::string> words = Split(text, '-');
    // The count is checked before the loop indexes the words. "200003-100001" gives two words and
    // throws.
    if (words.size() != ids.size()) throw std::invalid_argument("a deck has four cards");
    for (size_t i = 0; i < ids.size(); ++i) {
      const auto id = ParseInt(words[i]);
      if (!id) throw std::invalid_argument("a card is a number");
      ids[i] = *id;
    }
  }
  AcCardUtility::CardInfos cards;
  std::ranges::transform(ids, cards.begin(), [](int cardId) {
    return AcCardUtility::CreateCardInfoByLevel(cardId, kCardLevel);
  });
  return AcCardUtility::CreateBattleDeckInfo(cards);
}

// The caller's playerIndex runs on from team to team, while groupIndex starts at 1 in each. If
// blue is "1:40,b11:41", its members get player indices 1 and 2, and the first of red gets player
// index 3 and group index 1.
std::vector<Ptr<structure::Player>> ParseTeam(const std::string& text, int groupId,
                                              int& playerIndex) {
  std::vector<Ptr<structure::Player>> team;
  for (const std::string& entry : Split(text, ',')) {
    // Passes over a stray comma, and lets an empty text give an empty team. It also keeps front()
    // from being called on an empty string.
    if (entry.empty()) continue;
    const bool isBot = entry.front() == 'b';
    // The mark is cut off before the split, so "b11:41" gives "11" and "41" and the id parses as a
    // number.
    const std::vector<std::string> parts = Split(isBot ? entry.substr(1) : entry, ':');
    // The parts are read only when their count fits. Otherwise both ids stay empty and the test
    // below throws, so one message covers a wrong count, a bad number and user id 0.
    const bool isWellFormed = parts.size() == 2 || parts.size() == 3;
    const auto userId = isWellFormed ? ParseInt(parts[0]) : std::nullopt;
    const auto heroId = isWellFormed ? ParseInt(parts[1]) : std::nullopt;
    if (!userId || !heroId || *userId == 0) {
      throw std::invalid_argument("a team member is USER:HERO[:DECK] or bUSER:HERO[:DECK]");
    }
    const auto user = MakePtr<structure::User>(structure::User{
        .userId = *userId, .name = (isBot ? "BOT " : "PLAYER ") + parts[0], .level = 1});
    team.push_back(MakePtr<structure::Player>(structure::Player{
        .user = user,
        .playerIndex = ++playerIndex,
        .groupId = groupId,
        .groupIndex = static_cast<int>(team.size()) + 1,
        .deckId = 1,
        .battleDeckInfo = DeckOf(parts.size() == 3 ? parts[2] : ""),
        .isBot = isBot,
        .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = *heroId}),
    }));
  }
  return team;
}

// The music of the stage's first row in the stage lists, which a server's room names for it; 0
// where the lists lack the stage.
int MusicOfStage(int stageId) {
  // The first match wins, so the order of the list matters when a stage has several rows. Null
  // rows are passed over.
  for (const Ptr<const ArenaStageRow>& row : AcMasterDataArenaStage::GetList()) {
    if (row && row->stage_id == stageId) return row->bgm_id;
  }
  return 0;
}

// A signed-in player keeps the account, so that the result can be reported.
void SignIn(int userId) {
  AcGameStatus& status = *AcGameStatus::Instance();
  // Both must hold: a user is signed in and is the one asked for. Any other user is replaced by a
  // made-up one of level 1.
  if (status.user && status.userId == userId) return;
  const auto user = MakePtr<structure::User>(
      structure::User{.userId = userId, .name = "PLAYER " + std::to_string(userId), .level = 1});
  Main::CacheData::ObservableUserData::SetUser(user);
  status.userId = userId;
  status.userName = user->name;
}

}  // namespace

AcGameStatus::BattleRoom MadeUpRoom::Parse(const std::string& battleId, int hostId,
                                           const std::string& blue, const std::string& red) {
  int playerIndex = 0;
  AcGameStatus::BattleRoom room{
      .battleId = battleId, .stageId = kStageId, .bgmId = MusicOfStage(kStageId), .hostId = hostId};
  // Blue has to come before red, since both calls advance the same player index.
  room.team1 = ParseTeam(blue, 1, playerIndex);
  room.team2 = ParseTeam(red, 2, playerIndex);
  return room;
}

void StartRoomBattle(const AcGameStatus::BattleRoom& room, int userId) {
  SignIn(userId);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Multi;
  // The status gets a room object of its own, so the caller's may go away. The players in it are
  // still shared through their pointers.
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(room);
  Scenes::Load(AcSceneNameDefine::Game);
}

void StartRoomSpectating(const AcGameStatus::BattleRoom& room, int userId) {
  SignIn(userId);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Spectate;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(room);
  // The watcher is added to the status's room, as the caller's is const and stays as it was.
  status.battleRoom->audiences.push_back(MakePtr<structure::Profile>(
      structure::Profile{.userId = userId, .name = "WATCHER " + std::to_string(userId)}));
  Scenes::Load(AcSceneNameDefine::Game);
}

// Rewrites the room as a replay record, with both teams in one list, blue first. groupId and
// groupIndex keep each player's place. Every player needs a user and a hero info, which are read
// without a null check; Parse sets both.
void StartRoomReplay(const AcGameStatus::BattleRoom& room, int date, int userId, bool isAr) {
  SignIn(userId);
  auto info = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
      .battleId = room.battleId, .date = date, .stageId = room.stageId, .bgmId = room.bgmId});
  info->battleType = room.battleType;
  for (const auto* team : {&room.team1, &room.team2}) {
    for (const Ptr<structure::Player>& player : *team) {
      info->players.push_back(MakePtr<structure::BattleReplayPlayer>(structure::BattleReplayPlayer{
          .userId = player->user->userId,
          .groupId = player->groupId,
          .heroId = player->heroInfo->heroId,
          .isCpu = player->isBot,
          .deckInfo = player->battleDeckInfo,
          .name = player->user->name,
          .playerIndex = player->playerIndex,
          .groupIndex = player->groupIndex,
      }));
    }
  }
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode =
      isAr ? AcGameStatus::EBattleMode::ARReplay : AcGameStatus::EBattleMode::Replay;
  // A new object each time, so nothing of an earlier replay is left in it.
  status.replayGame = MakePtr<AcGameStatus::ReplayGame>();
  status.replayGame->replayInfo = info;
  Scenes::Load(AcSceneNameDefine::Game);
}

}  // namespace varnex
