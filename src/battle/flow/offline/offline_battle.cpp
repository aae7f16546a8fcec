/*
 * Turns a description of an offline battle into game status, and for a challenge also into rows of
 * the bot and challenge tables, and then loads the battle scene. A trial fills only the trial
 * entry of the status. Any other battle adds its bots, then the challenge row that holds their
 * ids, then a single game that names the row by hero id and challenge number. The ids are fixed,
 * so the next battle reuses them. Once the scene loads, PassBattleIntro is polled until the game
 * runs.
 */
#include "battle/flow/offline/offline_battle.h"

#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "battle/flow/offline/battle_manager_single.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/players/cards/gomi_mock_deck_table.h"
#include "battle/rules/battle_controller.h"
#include "data/observable_user_data.h"
#include "engine/scene/scene.h"
#include "masterdata/records/vocabulary/single_ids.h"
#include "masterdata/single/single_tables.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Fighter = OfflineBattle::Fighter;

// Clear of the boards' challenges and bots, and of the user ids that bots get.
constexpr int kChallengeNo = 1000;
// A bot's id is this plus its seat, so the five seats take 1000000 to 1000004.
constexpr int kFirstBotId = 1'000'000;
constexpr int kGuestUserId = 1000;
// One name for each seat: PIP and DOT for the allies, NIB, ROOK and WREN for the enemies. AddBot
// reads it with at(), which throws for a seat beyond the last name.
constexpr std::array kBotNames = {"PIP", "DOT", "NIB", "ROOK", "WREN"};

// Only a deck whose ids are all 0 is replaced. A deck with a single nonzero id is used as given,
// zeros included.
AcCardUtility::CardIds CardsOf(const Fighter& fighter) {
  return fighter.cards == AcCardUtility::CardIds{} ? AcGomiMockDeckTable::kDeck : fighter.cards;
}

Ptr<structure::BattleDeckInfo> DeckOf(const Fighter& fighter) {
  AcCardUtility::CardInfos cards;
  std::ranges::transform(CardsOf(fighter), cards.begin(), [&](int cardId) {
    return AcCardUtility::CreateCardInfoByLevel(cardId, fighter.cardLevel);
  });
  return AcCardUtility::CreateBattleDeckInfo(cards);
}

// What finds a row in its table.
int KeyOf(const AcMasterDataSingleBotRecord& row) { return row.bot_id; }
// The hero is part of the key, so made-up challenges of two heroes stand side by side, and only
// one for the same hero is replaced.
std::pair<int, int> KeyOf(const AcMasterDataSingleChallengeRecord& row) {
  return {row.hero_id, row.challenge_no};
}

// Puts the row first, in place of an earlier battle's row with its key, so that the table does not
// grow with every battle.
template <class Table>
void PutInFront(const typename Table::Record& row) {
  typename Table::List rows = Table::GetList();
  // Reads the key through each pointer, so the list must hold no null rows.
  std::erase_if(rows, [&](const auto& kept) { return KeyOf(*kept) == KeyOf(row); });
  rows.insert(rows.begin(), MakePtr<typename Table::Record>(row));
  Table::Instance()->SetRecords(std::move(rows));
}

// Gives the bot's id, or 0 if the team has no such member. `seat` counts over both teams.
int AddBot(const std::vector<Fighter>& team, size_t member, int seat) {
  // The 0 goes straight into the challenge row as the id of an empty slot. With one ally,
  // support_bot_id_2 is 0.
  if (member >= team.size()) return 0;
  const Fighter& fighter = team[member];
  const auto [card1, card2, card3, card4] = CardsOf(fighter);
  PutInFront<AcMasterDataSingleBot>({{
      .bot_id = kFirstBotId + seat,
      .name_id = TextHash(std::string("TX_SINGLE_BOT_") + kBotNames.at(seat)),
      .hero_id = fighter.heroId,
      .variation_no = fighter.costumeNo,
      .ai_file = fighter.aiFile,
      .ai_lv = fighter.aiLevel,
      .card1_id = card1,
      .card1_lv = fighter.cardLevel,
      .card2_id = card2,
      .card2_lv = fighter.cardLevel,
      .card3_id = card3,
      .card3_lv = fighter.cardLevel,
      .card4_id = card4,
      .card4_lv = fighter.cardLevel,
  }});
  return kFirstBotId + seat;
}

// A slot keeps its seat however many fighters there are: allies have 0 and 1, enemies 2 to 4. A
// lone enemy without allies is still seat 2, with id 1000002 and the name NIB. The bots are added
// while the row is being built, so they are in their table before the challenge that refers to
// them is in its own. Fighters beyond the second ally or third enemy are not read.
void AddChallenge(const OfflineBattle& battle) {
  PutInFront<AcMasterDataSingleChallenge>({{
      .hero_id = battle.own.heroId,
      .challenge_no = kChallengeNo,
      .stage_id = battle.stageId,
      .rule_id = battle.ruleId,
      .rule_text_id = TextHash(fmt::format("TX_CHALLENGE_RULE_{}", battle.ruleId)),
      .rule_text_id_in_game = TextHash(fmt::format("TX_BATTLE_CHALLENGE_RULE_{}", battle.ruleId)),
      .rule_param_1 = battle.seconds,
      .rule_param_2 = battle.ruleTarget,
      .rule_param_3 = battle.ruleSkillState,
      .support_type = MASTER_SINGLE_ID::SUPPORT_FIXED,
      .support_bot_id_1 = AddBot(battle.allies, 0, 0),
      .support_bot_id_2 = AddBot(battle.allies, 1, 1),
      .enemy_bot_id_1 = AddBot(battle.enemies, 0, 2),
      .enemy_bot_id_2 = AddBot(battle.enemies, 1, 3),
      .enemy_bot_id_3 = AddBot(battle.enemies, 2, 4),
  }});
}

void SignInGuest(AcGameStatus& status) {
  const auto guest = MakePtr<structure::User>(
      structure::User{.userId = kGuestUserId, .name = "Guest", .level = 1});
  Main::CacheData::ObservableUserData::SetUser(guest);
  status.userId = guest->userId;
  status.userName = guest->name;
}

}  // namespace

void PrepareOfflineBattle(const OfflineBattle& battle) {
  AcGameStatus& status = *AcGameStatus::Instance();
  if (!status.user) SignInGuest(status);
  const Fighter& own = battle.own;
  if (battle.isTrial) {
    status.battleMode = AcGameStatus::EBattleMode::Trial;
    status.trialGame = MakePtr<AcGameStatus::TrialGame>(own.heroId, own.costumeNo, DeckOf(own));
  } else {
    AddChallenge(battle);
    status.battleMode = AcGameStatus::EBattleMode::Single;
    // Hero id and challenge number must equal the key of the row that AddChallenge has just added.
    status.singleGame =
        MakePtr<AcGameStatus::SingleGame>(own.heroId, own.costumeNo, kChallengeNo, DeckOf(own));
    status.singleGame->reportResult = false;
  }
}

// Tables and status are filled before the load is asked for, so the scene cannot start on the
// previous battle's settings.
void StartOfflineBattle(const OfflineBattle& battle) {
  PrepareOfflineBattle(battle);
  Scenes::Load(AcSceneNameDefine::Game);
}

bool PassBattleIntro() {
  const auto* single = AcBattleController::BattleManager().As<AcBattleManagerSingle>();
  // In a battle without a single-battle manager the pointer is null, and the call only reports
  // whether the game runs.
  if (single && single->IsWaitingForStart()) AcBattleGuiController::NotifyCloseChallengeStart();
  return AcBattleController::IsGameRunning();
}

}  // namespace varnex
