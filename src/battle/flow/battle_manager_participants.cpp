// How the battle manager turns participant records into heroes.

#include "app/game_status.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/gomi_mock_deck_table.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/presentation/battle_light_effect.h"
#include "common/game_define.h"
#include "data/observable_user_data.h"
#include "engine/render/renderers/lod_switcher.h"
#include "masterdata/single/single_tables.h"
#include "protocol/serializer.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// User ids for bots count up from here by m_cpuCount: the first one added gets 10, the next 11.
constexpr int kFirstBotUserId = 10;
// All bots carry this same sno, so it cannot tell them apart; their user ids do.
constexpr const char* kBotSerial = "12345678";
// 127.0.0.1, first octet in the lowest byte.
constexpr int kLoopbackAddress = 0x0100007F;
// For participants that ask for no AI level: one that comes alone, and one of a room's team.
constexpr int kDefaultAiLevel = 3;
constexpr int kDefaultRoomAiLevel = 1;

// A cpuLevel of zero means that none was asked for, so zero itself cannot be requested.
int AiLevelOf(const structure::Player& player, int fallback) {
  return player.cpuLevel != 0 ? player.cpuLevel : fallback;
}

// A bot is driven as Cpu on the host alone. Elsewhere the same bot is created as Other, just like
// a human participant, so that a single machine decides for it.
EUserType DriverOf(const structure::Player& player) {
  return player.isBot && AcBattleController::IsHost() ? EUserType::Cpu : EUserType::Other;
}

Ptr<structure::HeroInfo> NewHeroInfo(int heroId, int costumeNo) {
  return MakePtr<structure::HeroInfo>(
      structure::HeroInfo{.heroId = heroId, .costumeNo = costumeNo});
}

// The deck always has four cards, in the order of the row's columns, each built from an id and a
// level.
Ptr<structure::BattleDeckInfo> DeckOf(const SingleBotRow& bot) {
  using AcCardUtility::CreateCardInfoByLevel;
  return AcCardUtility::CreateBattleDeckInfo(
      AcCardUtility::CardInfos{CreateCardInfoByLevel(bot.card1_id, bot.card1_lv),
                               CreateCardInfoByLevel(bot.card2_id, bot.card2_lv),
                               CreateCardInfoByLevel(bot.card3_id, bot.card3_lv),
                               CreateCardInfoByLevel(bot.card4_id, bot.card4_lv)});
}

// Ties the model's level of detail to the player's camera. If the model, its switcher or the
// camera is absent, nothing is changed.
void JudgeDetailByPlayerCamera(const AcBattleHeroControl& control) {
  const SceneObject* model = control.Hero()->Model();
  auto* switcher = model ? model->GetComponent<LodSwitcher>() : nullptr;
  const Ref<Camera> camera = AcBattleController::GetPlayerCamera();
  if (switcher && camera) switcher->SetCustomCamera(camera);
}

}  // namespace

// For participants without an AI file: the level comes from the record, or is 3 if the record
// names none.
Routine AcBattleManagerBase::CreateHero(Ptr<structure::Player> player, EUserType userType,
                                        HeroCallback onCreated, HeroCallback onBeforeLoading) {
  return CreateHero(player, userType, "", AiLevelOf(*player, kDefaultAiLevel), std::move(onCreated),
                    std::move(onBeforeLoading));
}

// Turns the factory's callback into something that can be awaited. The arguments are taken by
// value because they must survive the suspension. onCreated runs only if a hero was made; a null
// answer ends the routine quietly.
Routine AcBattleManagerBase::CreateHero(Ptr<structure::Player> player, EUserType userType,
                                        std::string aiFileName, int aiLevel, HeroCallback onCreated,
                                        HeroCallback onBeforeLoading) {
  // Empty while the factory is still working; a null hero inside counts as an answer, so a failed
  // creation does not wait forever.
  const auto made = MakePtr<std::optional<Ref<AcBattleHeroControl>>>();
  // Raised before the request and lowered after the answer, also for a null hero, so the count is
  // the number of heroes still being created.
  ++m_heroesUnderWay;
  AcBattleFactory::Instance()->CreateHero(
      player, userType, aiFileName, aiLevel, [made](AcBattleHeroControl* hero) { *made = hero; },
      onBeforeLoading);
  co_await Until([&] { return made->has_value(); }, "a hero");
  // Lowered before onCreated, so a callback that reads the count no longer finds its own hero in
  // it.
  --m_heroesUnderWay;

  if (AcBattleHeroControl* hero = made->value_or(nullptr)) {
    JudgeDetailByPlayerCamera(*hero);
    onCreated(hero);
  }
}

// The own player is built as the first of the Blue group, at index 1. The status must hold a user,
// as the deck number is read from it. The hero is not filled in here, so the caller has to set
// heroInfo.
Ptr<structure::Player> AcBattleManagerBase::CreateOwnPlayerInfo(
    Ptr<structure::BattleDeckInfo> deck) {
  const AcGameStatus& status = *AcGameStatus::Instance();
  return MakePtr<structure::Player>(structure::Player{
      .user = status.user,
      .playerIndex = 1,
      .groupId = static_cast<int>(EGroupId::Blue),
      .groupIndex = 1,
      .deckId = status.user->mainDeckNo,
      .p2p = MakePtr<structure::P2P>(structure::P2P{.port = status.GameServerPort}),
      .battleDeckInfo = std::move(deck),
  });
}

// An owned hero comes as a deep copy, so changes during the battle do not reach the cached user
// data. The costume argument matters only for a hero that is not owned; an owned one keeps what
// its record says.
Ptr<structure::HeroInfo> AcBattleManagerBase::CopyOwnHeroInfo(int heroId, int costumeNo) {
  const auto owned = Main::CacheData::ObservableUserData::Hero().Get(heroId);
  return owned ? VnxSerializer::DeepCopy(*owned) : NewHeroInfo(heroId, costumeNo);
}

// The own hero enters m_player and the list of all heroes but not m_listOtherPlayer. It also sets
// the special light, if it has parameters.
Routine AcBattleManagerBase::StateCreateOwnHero(Ptr<structure::Player> player) {
  return CreateHero(std::move(player), EUserType::Owner, [this](AcBattleHeroControl* hero) {
    m_player = hero;
    m_allPlayerList.Add(*hero);
    if (const AcBattleHeroParam* param = hero->HeroParam()) {
      AcBattleLightEffect::SetSpecialLightRot(param->m_specialLightRot, param->m_specialLightPower);
    }
  });
}

// Creates the heroes one after another, waiting for each, so they are registered in the order of
// the records. The own player is skipped, as StateCreateOwnHero makes that hero.
Routine AcBattleManagerBase::StateCreatePlayers(int ownUserId,
                                                std::vector<Ptr<structure::Player>> players) {
  for (const Ptr<structure::Player>& player : players) {
    if (player->user->userId == ownUserId) continue;
    co_await CreateHero(player, DriverOf(*player), "", AiLevelOf(*player, kDefaultRoomAiLevel),
                        [this](AcBattleHeroControl* hero) { RegisterOtherHero(*hero); });
  }
}

// Joins a finished hero to the lists that the rest of the manager walks. It is the shared callback
// for all heroes except the own one.
void AcBattleManagerBase::RegisterOtherHero(AcBattleHeroControl& control) {
  m_listOtherPlayer.emplace_back(control);
  m_allPlayerList.Add(control);
  // A CPU hero gets its AI switched on and is listed once more among the CPU players. Any other
  // hero waits for data from outside, so its first-sync marks start out cleared.
  if (control.BattlePlayer()->IsCpu()) {
    control.SetIsBattleHeroAiEnable(true);
    m_cpuPlayers.emplace_back(control);
  } else {
    control.Marks().IsReceivedFirstSync = false;
    control.Marks().IsReceivedFirstSyncBuff = false;
  }
}

// Highest player index first: 2, 4, 3 becomes 4, 3, 2. The entries must not be null, because the
// index is read through them.
void AcBattleManagerBase::SortOtherPlayers() {
  std::ranges::stable_sort(
      m_listOtherPlayer, std::greater(),
      [](const Ref<AcBattleHeroControl>& hero) { return hero->PlayerIndex(); });
}

// Fills in what all CPU players share; user, hero and deck are left to the caller.
Ptr<structure::Player> AcBattleManagerBase::CreateCpuPlayerInfo(int teamId, int teamIndex) {
  // Counted up before use: the first CPU player gets port 1 and player index 2, since index 1
  // belongs to the own player. The ports thus differ although the address is the same for all.
  ++m_cpuCount;
  return MakePtr<structure::Player>(structure::Player{
      .playerIndex = m_cpuCount + 1,
      .groupId = teamId,
      .groupIndex = teamIndex,
      .p2p = MakePtr<structure::P2P>(structure::P2P{.ip = kLoopbackAddress, .port = m_cpuCount}),
      .isBot = true,
  });
}

// Returns without waiting for the hero, which joins the lists later through RegisterOtherHero;
// until then m_heroesUnderWay accounts for it.
void AcBattleManagerBase::StartCpuHero(Ptr<structure::Player> player, std::string aiFileName,
                                       int aiLevel) {
  StartRoutine(CreateHero(std::move(player), EUserType::Cpu, std::move(aiFileName), aiLevel,
                          [this](AcBattleHeroControl* hero) { RegisterOtherHero(*hero); }));
}

// Adds a bot from its master data row. An unknown id adds nothing and leaves m_cpuCount untouched,
// so no number is lost.
void AcBattleManagerBase::AddBotPlayer(int botId, int teamId, int teamIndex) {
  const auto bot = AcMasterDataSingleBot::GetRecordById(botId);
  if (!bot) return;
  // The user is made before CreateCpuPlayerInfo raises the count. The first bot therefore has user
  // id 10 with player index 2; in the opposite order the ids would start at 11.
  const auto user = MakePtr<structure::User>(structure::User{
      .userId = kFirstBotUserId + m_cpuCount, .name = bot->Name(), .sno = kBotSerial});
  const Ptr<structure::Player> player = CreateCpuPlayerInfo(teamId, teamIndex);
  player->user = user;
  player->heroInfo = NewHeroInfo(bot->hero_id, bot->variation_no);
  // The deck id is drawn at random, but the cards come from the bot's own row below.
  player->deckId = AcGomiMockDeckTable::GetIdRandom();
  player->battleDeckInfo = DeckOf(*bot);
  StartCpuHero(player, bot->ai_file, bot->ai_lv);
}

// Adds a friend's hero and deck under CPU control. The AI level follows from the friend's user
// level, not from the defaults above.
void AcBattleManagerBase::AddFriendCpuPlayer(const structure::FriendDeckInfo& friendDeck,
                                             int teamId, int teamIndex) {
  // Taken before the count goes up, as for bots, so both kinds share one series: after one bot,
  // the spare id is 11.
  const int spareId = kFirstBotUserId + m_cpuCount;
  const Ptr<structure::Player> player = CreateCpuPlayerInfo(teamId, teamIndex);
  player->user = friendDeck.user;
  // A partner that the server made up may come without an id, which a hero cannot be built on;
  // it plays under a bot's number instead, on a copy of its record.
  if (AcGameDefine::IsInvalidId(player->user->userId)) {
    player->user = MakePtr<structure::User>(*friendDeck.user);
    player->user->userId = spareId;
  }
  // The hero is built anew from id and costume; nothing else of the friend's hero record is
  // carried over.
  player->heroInfo = NewHeroInfo(friendDeck.heroInfo->heroId, friendDeck.heroInfo->costumeNo);
  player->deckId = friendDeck.user->friendDeckNo;
  player->battleDeckInfo = friendDeck.deckInfo;
  StartCpuHero(player, "", AcBattleUtility::GetAiLevel(friendDeck.user->level));
}

// A late participant is created alone and not awaited, so one without an AI level gets 3, where
// StateCreatePlayers would give 1.
void AcBattleManagerBase::OnAddPlayerCallback(const Ptr<structure::Player>& player) {
  StartRoutine(CreateHero(player, DriverOf(*player),
                          [this](AcBattleHeroControl* hero) { RegisterOtherHero(*hero); }));
}

// Destroys the hero of a participant who left. The own hero is not in m_listOtherPlayer and so is
// never destroyed here, but the controller drops the player's record in either case.
void AcBattleManagerBase::OnRemovePlayerCallback(int userId) {
  AcBattleHeroControl* hero = GetPlayerHero(userId);
  // The erase is both the test and the removal: a count of zero means that the hero was not among
  // the others.
  if (hero && std::erase(m_listOtherPlayer, hero) > 0) {
    // The remaining lists let go of the hero before its object is destroyed.
    m_allPlayerList.Remove(*hero);
    std::erase(m_cpuPlayers, hero);
    Destroy(&hero->Object());
  }
  AcBattleController::Instance()->RemovePlayer(userId);
}

// The first position is taken over directly, after the input sync has been reset, so the hero
// starts from where its sender has it. OnStage adjusts the received position first.
void AcBattleManagerBase::_onReceiveFirstSync(AcBattleHeroControl& control, const Vec3& position) {
  control.Marks().IsReceivedFirstSync = true;
  control.Input().ResetInputSync();
  control.Object().SetPosition(HeroRemoteSync::OnStage(position));
}

}  // namespace varnex
