#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config_param.h"
#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_state.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/panels/battle_gui_stage_and_song.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/skill_param_growth.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "core/time/game_timer.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/text_id.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/battle/network_controller.h"
#include "net/battle/network_manager.h"
#include "protocol/datagram/game_data.h"
#include "protocol/message/matching.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/matching.h"
#include "protocol/structure/skill_object.h"
#include "support/battle/room_battle_bed.h"
#include "support/master_data.h"

// What the player of a battle that the stand-in formed sees and hears in its first seconds, for
// every kind of match: the room's music, the stage panel's song and count of players still
// preparing, the HUD, and the figures of the first frame of play.
namespace varnex {
namespace {

using structure::ArenaType;

constexpr float kLoadSeconds = 90;

// The song that the stage lists give each stage.
const std::map<int, std::string> kSongOfStage = {
    {1, "bgm_battle01"}, {2, "bgm_battle02"}, {3, "bgm_battle03"}, {4, "bgm_battle04"}};

std::string SongOfStage(int stageId) {
  const auto found = kSongOfStage.find(stageId);
  return found == kSongOfStage.end() ? "no song for stage " + std::to_string(stageId)
                                     : found->second;
}

// Whether some active text of the screen says that.
bool ShowsText(const std::string& text) {
  return drive::Execute("tree").find(text) != std::string::npos;
}

std::string Shown(const std::string& path) {
  const SceneObject* object = drive::FindObject(path);
  if (!object || !object->IsActive()) return "";
  const auto* text = object->GetComponent<UiText>();
  return text ? drive::ShownText(*text) : "";
}

bool IsShown(const std::string& path) {
  const SceneObject* object = drive::FindObject(path);
  return object && object->IsActive();
}

std::string Music() { return drive::GatherStats()["music"]["name"].TextOr(""); }

class RoomBattleStart : public testing::Test {
 protected:
  // Plays the room until the game runs, noting what the stage panel counted meanwhile.
  void PlayUntilStart(const AcGameStatus::BattleRoom& room) {
    bed.Play(room);
    ASSERT_TRUE(bed.RunUntil(
        [this] {
          const std::string count = Shown("StageAndSong/Panel/Waiting/Count");
          if (!count.empty() && (counts.empty() || counts.back() != count)) counts.push_back(count);
          if (!Shown("StageAndSong/Panel/Song/Title").empty() && heardWhileLoading.empty()) {
            heardWhileLoading = Music();
            titleWhileLoading = Shown("StageAndSong/Panel/Song/Title");
            heroWhileLoading = Shown("StageAndSong/Panel/Song/Hero");
            themeWhileLoading = IsShown("StageAndSong/Panel/Song/Theme");
            photoWhileLoading = IsShown("StageAndSong/Panel/Song/Photo");
          }
          TakeShotOnceSeen();
          return AcBattleController::IsGameRunning();
        },
        kLoadSeconds));
  }

  // For a look at the panel, once the cover over the loading has opened.
  void TakeShotOnceSeen() {
    const char* folder = std::getenv("VARNEX_SHOTS");
    if (!folder || m_isShot || heardWhileLoading.empty() || !AcSceneManager::Instance()->IsOpened())
      return;
    m_isShot = true;
    drive::Execute(fmt::format("shot {}/{}.png", folder,
                               testing::UnitTest::GetInstance()->current_test_info()->name()));
  }

  // The song, the panel and the first frame of a battle whose room names that song.
  void ExpectTheRoomsSong(const AcGameStatus::BattleRoom& room, const std::string& file,
                          bool countsPlayers = true) {
    const auto song = AcMasterDataSoundBgm::GetById(room.bgmId);
    ASSERT_TRUE(song) << "the stand-in named the music " << room.bgmId;
    EXPECT_EQ(song->bgm_file, file);
    PlayUntilStart(room);
    EXPECT_EQ(heardWhileLoading, file);
    EXPECT_EQ(titleWhileLoading, song->title);
    if (countsPlayers) {
      // From the real count, which never is the six of a full battle, down to 0.
      ASSERT_FALSE(counts.empty());
      EXPECT_THAT(counts, testing::Not(testing::Contains("6")));
      EXPECT_EQ(counts.back(), "0");
    } else {
      EXPECT_TRUE(counts.empty()) << counts.front();
    }
    ExpectTheFirstFrame(room);
    EXPECT_EQ(Music(), file);
  }

  static void ExpectTheFirstFrame(const AcGameStatus::BattleRoom& room) {
    const Json stats = drive::GatherStats();
    const float time = stats["time"].AsFloat();
    EXPECT_GT(time, Flow().GameRule()->time - 1);
    // No team holds a land yet.
    for (const Json& land : stats["lands"].Items())
      EXPECT_THAT(land.AsInt(), testing::Not(testing::AnyOf(1, 2)));
    EXPECT_EQ(stats["scores"].Size(), room.team1.size() + room.team2.size());
    for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
      ASSERT_TRUE(player->HeroLink());
      EXPECT_EQ(player->HeroLink()->Hp(), player->HeroLink()->MaxHp()) << player->GetName();
    }
    // The HUD counts the battle down from its time.
    EXPECT_NE(Shown("TimeLimit/Time"), "--:--");
  }

  RoomBattleBed bed;
  std::vector<std::string> counts;
  std::string heardWhileLoading;
  std::string titleWhileLoading;
  std::string heroWhileLoading;
  bool themeWhileLoading = false;
  bool photoWhileLoading = false;
  bool m_isShot = false;
};

TEST_F(RoomBattleStart, ARankMatchPlaysItsStagesSongAsItsHost) {
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  EXPECT_EQ(room.hostId, bed.UserId());
  EXPECT_NE(room.stageId, 2) << "a stage for pairs";
  ExpectTheRoomsSong(room, SongOfStage(room.stageId));
}

TEST_F(RoomBattleStart, AnEnjoyMatchOfPairsPlaysTheSongOfItsStage) {
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_ENJOY, 2);
  EXPECT_EQ(room.stageId, 2);
  ExpectTheRoomsSong(room, "bgm_battle02");
}

TEST_F(RoomBattleStart, AnArenaRoomsMatchPlaysItsStagesSong) {
  const AcGameStatus::BattleRoom room = bed.ArenaRoomMatch(ArenaType::ARENA_TYPE_ENJOY, 2);
  ExpectTheRoomsSong(room, "bgm_battle02");
}

// A custom room counts nobody on the panel.
TEST_F(RoomBattleStart, ACustomRoomPlaysTheSongOfItsStage) {
  const AcGameStatus::BattleRoom room = bed.CustomRoomBattle(3);
  ExpectTheRoomsSong(room, "bgm_battle03", false);
}

// A custom room's game speed runs its battle's clock by its factor, and its capture speed the
// growth of the lands.
TEST_F(RoomBattleStart, ACustomRoomsSpeedsRunItsClockAndItsLands) {
  using Type = common::BattleRegulation::RegulationType;
  const AcGameStatus::BattleRoom room =
      bed.CustomRoomBattle(3, {{.type = Type::GAME_SPEED, .enabled = true, .valueFloat = 1.5f},
                               {.type = Type::RAND_CAPTURE, .enabled = true, .valueFloat = 2}});
  PlayUntilStart(room);
  EXPECT_FLOAT_EQ(AcGameTimer::System().timeScale(), 1.5f);
  EXPECT_FLOAT_EQ(Flow().GetLandCaptureRatio(), 2);
  const float start = drive::GatherStats()["time"].AsFloat();
  bed.relay.RunRounds(20);
  const float unscaled = 20 * RelayBed::kFramesPerRound * Time::kFrameSeconds;
  EXPECT_NEAR(start - drive::GatherStats()["time"].AsFloat(), 1.5f * unscaled, 0.1f);
}

// A custom room's rules of a role scale the attack and the defence of that role's heroes, bots
// among them, on top of what their levels and cards give; the four roles' rules, at values
// that the rule editor offers, are told apart.
TEST_F(RoomBattleStart, ACustomRoomsRoleRulesScaleThatRolesAttackAndDefence) {
  using Type = common::BattleRegulation::RegulationType;
  using namespace MASTER_HERO_ID;
  struct RoleRules {
    int role;
    Type attack;
    float attackRate;
    Type defence;
    float defenceRate;
  };
  const RoleRules roles[] = {
      {HERO_ATTACKER, Type::ATTACKER_ATTACK, 1.25f, Type::ATTACKER_DEFENSE, 0.75f},
      {HERO_DEFENDER, Type::TANK_ATTACK, 0.5f, Type::TANK_DEFENSE, 1.5f},
      {HERO_GUNNER, Type::GUNNER_ATTACK, 2, Type::GUNNER_DEFENSE, 1.25f},
      {HERO_SPRINTER, Type::SPRINTER_ATTACK, 1.5f, Type::SPRINTER_DEFENSE, 0.5f}};
  std::vector<common::BattleRegulation> rules;
  for (const auto& role : roles) {
    rules.push_back({.type = role.attack, .enabled = true, .valueFloat = role.attackRate});
    rules.push_back({.type = role.defence, .enabled = true, .valueFloat = role.defenceRate});
  }
  PlayUntilStart(bed.CustomRoomBattle(3, rules));
  struct Ruled {
    Ptr<AcBattleHeroReal> stats;
    float attack;
    float defence;
  };
  std::vector<Ruled> heroes;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    const Ptr<AcBattleHeroReal>& stats = player->BattleHeroReal();
    ASSERT_TRUE(stats && stats->HeroRecordLink());
    heroes.push_back({stats, stats->TotalAttack(), stats->TotalDefense()});
  }
  // The same heroes without the room's rules.
  AcGameStatus::ResetBattleCustomRule();
  std::set<int> seen;
  for (const auto& [stats, attack, defence] : heroes) {
    const int role = stats->HeroRecordLink()->hero_type;
    SCOPED_TRACE(testing::Message()
                 << "hero " << stats->HeroRecordLink()->id << " of role " << role);
    const auto rule = std::ranges::find(roles, role, &RoleRules::role);
    ASSERT_NE(rule, std::end(roles));
    seen.insert(role);
    ASSERT_TRUE(stats->RecalcStatus());
    EXPECT_FLOAT_EQ(attack, stats->TotalAttack() * rule->attackRate);
    EXPECT_FLOAT_EQ(defence, stats->TotalDefense() * rule->defenceRate);
  }
  // The stand-in's bots nearest a new player's strength hold every role.
  EXPECT_EQ(seen.size(), std::size(roles));
}

// Frames that come the tunables' gap apart make a stall once there are the tunables' count of them
// in a row, which costs the own hero its life and, once it is back, a stun with the stick off, as a
// trip away does; one frame fewer, or frames a little closer, cost nothing.
TEST_F(RoomBattleStart, ARowOfLongFramesIsAStallThatCostsALifeAndAStun) {
  PlayUntilStart(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  const Ref<AcBattleHeroControl> own = AcBattleController::GetLocalHeroControl();
  ASSERT_TRUE(own);
  const float gap = TunableOf({"BATTLE_PENALTY_FPSDOWN", 1});
  const int count = ToInt(TunableOf({"BATTLE_PENALTY_FPSDOWN", 2}));
  const std::string penalty =
      AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_PENALTY_TITLE"));
  const struct {
    int frames;
    float seconds;
    bool stalls;
  } cases[] = {{count - 1, gap, false}, {count, gap - 0.05f, false}, {count, gap, true}};
  for (const auto& [frames, seconds, stalls] : cases) {
    SCOPED_TRACE(testing::Message() << frames << " frames " << seconds << " s apart");
    bed.relay.RunRounds(2);
    for (int frame = 0; frame < frames; ++frame) RunFrame(seconds);
    bed.relay.RunRounds(2);
    EXPECT_EQ(ShowsText(penalty), stalls);
    EXPECT_EQ(bed.RunUntil([&] { return own->Hero()->Hp() < 1; }, 2), stalls);
  }
  ASSERT_TRUE(bed.RunUntil([] { return AcBattleController::IsInputPenalty(); }, 30));
  EXPECT_NEAR(Flow().InputPenaltyLength(), TunableOf({"BATTLE_PENALTY", 5}),
              RelayBed::kFramesPerRound * Time::kFrameSeconds);
  EXPECT_TRUE(AcBattleHudParts::Stick()->IsIgnoreInput());
  EXPECT_TRUE(bed.RunUntil([] { return !AcBattleController::IsInputPenalty(); }, 15));
  EXPECT_FALSE(AcBattleHudParts::Stick()->IsIgnoreInput());
}

// The signal icon shows once no datagram has come for param1 of "BATTLE_NETWORK_STATE" seconds,
// and stays param2 seconds after they come again. The sample holds both at 1; here they differ.
TEST_F(RoomBattleStart, TheSignalIconWarnsOfASilentLineForTheTablesSeconds) {
  constexpr float kSilent = 1.5f;
  constexpr float kStays = 2.5f;
  constexpr float kRound = RelayBed::kFramesPerRound * Time::kFrameSeconds;
  SetTunable("BATTLE_NETWORK_STATE", {kSilent, kStays});
  PlayUntilStart(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  const auto shows = [] { return IsShown("NetworkState/Signal"); };
  bed.relay.RunRounds(30);
  ASSERT_FALSE(shows());
  bed.relay.Control("fault silence on");
  float silentFor = 0;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        silentFor = AcNetworkController::GetHeartbeatTimer();
        return shows();
      },
      kSilent + 1));
  EXPECT_GT(silentFor, kSilent);
  EXPECT_LE(silentFor, kSilent + kRound);
  bed.relay.Control("fault silence off");
  ASSERT_TRUE(bed.RunUntil([] { return AcNetworkController::GetHeartbeatTimer() < kRound; }, 2));
  const float heard = Time::UnscaledNow();
  ASSERT_TRUE(bed.RunUntil([&] { return !shows(); }, kStays + 1));
  EXPECT_NEAR(Time::UnscaledNow() - heard, kStays, kRound);
}

// A tournament's teams are drawn at random or by guild; either way its battle names a song.
class TournamentBattleStart : public RoomBattleStart, public testing::WithParamInterface<bool> {};

TEST_P(TournamentBattleStart, PlaysItsSong) {
  const AcGameStatus::BattleRoom room = bed.TournamentBattle(GetParam());
  ExpectTheRoomsSong(room, SongOfStage(room.stageId));
}

INSTANTIATE_TEST_SUITE_P(RandomOrByGuild, TournamentBattleStart, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByGuild" : "Random"; });

// A gate of the lobby holds an arena room as the battle menu does, and its match is announced and
// written the same way.
TEST_F(RoomBattleStart, AGatesRankArenaRoomPlaysItsStagesSong) {
  const AcGameStatus::BattleRoom room = bed.ArenaRoomMatch(ArenaType::ARENA_TYPE_RANK, 0);
  ExpectTheRoomsSong(room, SongOfStage(room.stageId));
}

// A rank match whose host is Bob, a whole client that queued first; this player joins it.
AcGameStatus::BattleRoom MatchHostedByAnother(RoomBattleBed& bed, int bob) {
  bed.relay.Send(bob, "home Bob");
  bed.relay.Send(bob, "tap ButtonBattle");
  bed.relay.Send(bob, "wait Rank/Random 60");
  bed.relay.Send(bob, "tap Rank/Random");
  EXPECT_TRUE(bed.RunUntil([&] { return !bed.relay.Control("queued").empty(); }, 10));
  bed.client.Ask(message::ReqJoinRankMatching{
      .heroId = Main::CacheData::ObservableUserData::User()->mainHeroId,
      .deckNo = Main::CacheData::ObservableUserData::User()->mainDeckNo,
      .matchingTime = 1});
  return bed.AwaitMatch(0);
}

// The host is a whole client that queued first; this player takes the rule from it.
TEST_F(RoomBattleStart, AGuestOfAMatchHearsTheSameSongAsItsHost) {
  const int bob = bed.relay.AddPlayer("Bob");
  const AcGameStatus::BattleRoom room = MatchHostedByAnother(bed, bob);
  ASSERT_NE(room.hostId, bed.UserId());
  ExpectTheRoomsSong(room, SongOfStage(room.stageId));
  EXPECT_EQ(bed.relay.Stats(bob)["music"]["name"].TextOr(""), SongOfStage(room.stageId));
}

// What the engine's 32-bit clock loses in a difference of times, far less than a frame.
constexpr float kClockSlack = 1e-3f;

// The median of the times between one send and the next, or since the last of another kind.
float MedianGap(const std::vector<double>& sends, const std::vector<double>& after = {}) {
  std::vector<double> gaps;
  for (size_t i = 0; i < sends.size(); ++i) {
    if (after.empty()) {
      if (i > 0) gaps.push_back(sends[i] - sends[i - 1]);
      continue;
    }
    const auto last = std::ranges::upper_bound(after, sends[i]);
    if (last != after.begin()) gaps.push_back(sends[i] - *std::prev(last));
  }
  if (gaps.empty()) return 0;
  std::ranges::nth_element(gaps, gaps.begin() + std::ssize(gaps) / 2);
  return static_cast<float>(gaps[gaps.size() / 2]);
}

float LongestGap(const std::vector<double>& sends) {
  float longest = 0;
  for (size_t i = 1; i < sends.size(); ++i)
    longest = std::max(longest, static_cast<float>(sends[i] - sends[i - 1]));
  return longest;
}

// What the host of a room sends the others on a pace of its clock, from the room's loading to
// well into the battle: hero snapshots every 2 s until the countdown and at least every 0.3 s from
// then on (sooner while a hero moves or jumps); buff snapshots 0.1 s after hero snapshots; the
// countdown, and in play the game state, once more than half a second has passed; the scores of
// the host and its bots every five seconds. Each goes in the first frame at or past its time,
// within a frame above it, as the clock counts. (Buffs are told apart from the hero snapshots since
// the host drives several bots.)
TEST_F(RoomBattleStart, AHostSendsItsSnapshotsGameStateAndScoresAtTheirPace) {
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  ASSERT_EQ(room.hostId, bed.UserId());
  std::vector<double> heroesBefore;
  std::vector<double> heroes;
  std::vector<double> buffs;
  std::vector<double> countdowns;
  std::vector<double> gameStates;
  std::vector<double> scores;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        const double now = Time::UnscaledNow();
        const bool isCounting = Flow().IsCountdown() || AcBattleController::IsGameRunning();
        if (data.mltSyncHero) (isCounting ? heroes : heroesBefore).push_back(now);
        if (data.mltSyncHeroBuff && isCounting) buffs.push_back(now);
        if (data.pshGameCountdown) countdowns.push_back(now);
        if (data.pshSyncGame && AcBattleController::IsGameRunning()) gameStates.push_back(now);
        if (data.mltSyncBattleScore) scores.push_back(now);
      });
  PlayUntilStart(room);
  bed.relay.RunRounds(260);

  // The first hero snapshot of the countdown may come on the timer of the loading's pace.
  ASSERT_GE(heroes.size(), 2U);
  heroes.erase(heroes.begin());
  // A buff snapshot goes with hero snapshots of several heroes, several at once.
  buffs.erase(std::ranges::unique(buffs).begin(), buffs.end());
  struct Pace {
    const char* what;
    float gap;
    float seconds;
  };
  for (const Pace& pace :
       {Pace{"hero snapshots before the countdown", LongestGap(heroesBefore), 2},
        Pace{"hero snapshots from the countdown", LongestGap(heroes), 0.3f},
        Pace{"buffs after hero snapshots", MedianGap(buffs, heroes), 0.1f},
        Pace{"countdown", MedianGap(countdowns), 0.5f},
        Pace{"game state", MedianGap(gameStates), 0.5f}, Pace{"scores", MedianGap(scores), 5}}) {
    EXPECT_GE(pace.gap, pace.seconds - kClockSlack) << pace.what;
    EXPECT_LE(pace.gap, pace.seconds + Time::kFrameSeconds + kClockSlack) << pace.what;
  }
  EXPECT_GE(scores.size(), 4U);
  EXPECT_GE(buffs.size(), 20U);
}

// While the player walks its hero on a held stick, its device sends the hero's snapshot every tenth
// of a second, in the first frame at or past it.
TEST_F(RoomBattleStart, AHeroWalkingOnAHeldStickIsSentEveryTenthOfASecond) {
  PlayUntilStart(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  const Ref<AcBattleHeroControl> own = AcBattleController::GetLocalHeroControl();
  ASSERT_TRUE(own);
  ASSERT_TRUE(bed.RunUntil([] { return !AcBattleHudParts::Stick()->IsIgnoreInput(); }, 10));
  std::vector<double> walking;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.mltSyncHero && own->State().IsPosSyncFast()) {
          walking.push_back(Time::UnscaledNow());
        }
      });
  constexpr int kFinger = 1;
  const Vec2 centre = UiRect::Of(*Ref(SceneObject::Find("DragArea"))).ScreenRect().Center();
  const Vec3 start = own->Hero()->Position();
  InputFeed::Press(kFinger, centre);
  InputFeed::Move(kFinger, centre + Vec2(0, 80));
  bed.relay.RunRounds(20);
  InputFeed::Release(kFinger);
  bed.relay.RunRounds(2);
  EXPECT_GT(Distance(own->Hero()->Position(), start), 1);
  // The first snapshot of the walk comes on the pace of standing.
  ASSERT_GE(walking.size(), 10U);
  walking.erase(walking.begin());
  for (size_t i = 1; i < walking.size(); ++i) {
    EXPECT_GE(walking[i] - walking[i - 1], 0.1f - kClockSlack) << i;
    EXPECT_LE(walking[i] - walking[i - 1], 0.1f + Time::kFrameSeconds + kClockSlack) << i;
  }
}

// Once its own hero has laid a war banner, a device sends its skill objects on the pace of its hero
// snapshots, a fifth of a second after them, in the first frame at or past it, for as long as the
// banner stands.
TEST_F(RoomBattleStart, AHostSendsItsSkillObjectsAFifthOfASecondAfterItsHeroes) {
  PlayUntilStart(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  const Ref<AcBattleHeroControl> own = AcBattleController::GetLocalHeroControl();
  ASSERT_TRUE(own);
  const AcMasterDataCardSkill::List& records = AcMasterDataCardSkill::GetList();
  const auto banner = std::ranges::find_if(records, [](const auto& record) {
    return record->HasSkillType(MASTER_CARD_ID::SKILL_SET_UP_ATTACK);
  });
  ASSERT_NE(banner, records.end());
  const auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParamAndCalcGrowth(*banner, 1, MASTER_HERO_ID::GROWTH_MEDIOCRE,
                               AcSkillParamGrowth::Type::Skill, (*banner)->id);
  const auto isOwn = [&](const Ptr<structure::SyncSkillObjInfo>& object) {
    return object && object->ownerId && object->ownerId->id == bed.UserId();
  };
  std::vector<double> heroes;
  std::vector<double> objects;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.mltSyncHero) heroes.push_back(Time::UnscaledNow());
        if (data.mltSyncSkillObject && std::ranges::any_of(data.mltSyncSkillObject->objs, isOwn)) {
          objects.push_back(Time::UnscaledNow());
        }
      });
  AttackParam attack = AcBattleUtility::CreateAttackParamFromSkillParam(*own, skill, 1, nullptr);
  attack.attr |= battle::ATK_ATTR::SKILL;
  AcBattleController::NotifySkillAttack(*own, attack, skill, {own->Hero()}, own->Hero());
  bed.relay.RunRounds(30);
  ASSERT_GE(objects.size(), 8U);
  const float gap = MedianGap(objects, heroes);
  EXPECT_GE(gap, 0.2f - kClockSlack);
  EXPECT_LE(gap, 0.2f + Time::kFrameSeconds + kClockSlack);
}

// The host of a room whose players are all ready at once shows the stage for six seconds from when
// the cover opens on it, and then the teams.
TEST_F(RoomBattleStart, TheStageShowsForSixSecondsBeforeTheTeams) {
  bed.Play(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  const AcSceneManager& cover = *AcSceneManager::Instance();
  ASSERT_TRUE(bed.RunUntil([&] { return !cover.IsOpened(); }, kLoadSeconds));
  ASSERT_TRUE(bed.RunUntil([&] { return cover.IsOpened(); }, kLoadSeconds));
  const double opened = Time::Real();
  ASSERT_TRUE(bed.RunUntil([] { return Flow().IsTeamAppearance(); }, 10));
  const double seconds = Time::Real() - opened;
  const double round = RelayBed::kFramesPerRound * Time::kFrameSeconds;
  EXPECT_GE(seconds, 6 - round);
  EXPECT_LE(seconds, 6 + round + Time::kFrameSeconds);
}

// A guest waiting in the stage view for the host's teams tells it that it is ready once more than
// half a second has passed since it last did.
TEST_F(RoomBattleStart, AGuestSaysItIsReadyEveryHalfSecondUntilTheTeamsAppear) {
  const int bob = bed.relay.AddPlayer("Bob");
  const AcGameStatus::BattleRoom room = MatchHostedByAnother(bed, bob);
  ASSERT_NE(room.hostId, bed.UserId());
  std::vector<double> readies;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.pshGameReady) readies.push_back(Time::Real());
      });
  PlayUntilStart(room);
  ASSERT_GE(readies.size(), 5U);
  const float gap = MedianGap(readies);
  EXPECT_GE(gap, 0.5f - kClockSlack);
  EXPECT_LE(gap, 0.5f + Time::kFrameSeconds + kClockSlack);
}

// A host whose stage view has outlasted its six seconds waiting for a late player shows the teams
// a second after that player says that it is ready. The second runs on the host, so the guest sees
// it later by the relay's way there and back, a round each at most.
TEST_F(RoomBattleStart, AHostShowsTheTeamsASecondAfterALatePlayerIsReady) {
  const int bob = bed.relay.AddPlayer("Bob");
  const AcGameStatus::BattleRoom room = MatchHostedByAnother(bed, bob);
  ASSERT_NE(room.hostId, bed.UserId());
  std::optional<double> ready;
  std::optional<double> teams;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.pshGameReady && !ready) ready = Time::Real();
      });
  const Subscription heard =
      Global<AcNetworkManager>().Received().Subscribe([&](const datagram::GameData& datagram) {
        if (datagram.data && datagram.data->pshGameTeamAppearance && !teams) teams = Time::Real();
      });
  // The host loads and shows its stage well past six seconds before this player even begins.
  bed.relay.RunRounds(150);
  bed.Play(room);
  ASSERT_TRUE(bed.RunUntil([&] { return teams.has_value(); }, kLoadSeconds));
  ASSERT_TRUE(ready);
  const double round = RelayBed::kFramesPerRound * Time::kFrameSeconds;
  EXPECT_GE(*teams - *ready, 1 - kClockSlack);
  EXPECT_LE(*teams - *ready, 1 + 2 * round + Time::kFrameSeconds + kClockSlack);
}

// A guest that the relay has timed out asks its host, once it is back, for its hero's state, and
// then for its hero, every half second until the host answers; here the host hangs meanwhile.
TEST_F(RoomBattleStart, AGuestBackFromATimeOutAsksForItsHeroEveryHalfSecond) {
  const int bob = bed.relay.AddPlayer("Bob");
  const AcGameStatus::BattleRoom room = MatchHostedByAnother(bed, bob);
  ASSERT_NE(room.hostId, bed.UserId());
  PlayUntilStart(room);
  bed.relay.RunRounds(10);
  std::vector<double> asks;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.pshRequestSyncHero) asks.push_back(Time::Real());
      });
  // Well past the relay's five seconds of silence, so that the host takes the hero meanwhile.
  bed.relay.StepThisProcess(false);
  bed.relay.RunRounds(70);
  bed.relay.Freeze(bob, true);
  bed.relay.StepThisProcess(true);
  ASSERT_TRUE(bed.RunUntil([&] { return asks.size() >= 5; }, 4));
  for (size_t i = 1; i < asks.size(); ++i) {
    EXPECT_GE(asks[i] - asks[i - 1], 0.5f - kClockSlack) << i;
    EXPECT_LE(asks[i] - asks[i - 1], 0.5f + Time::kFrameSeconds + kClockSlack) << i;
  }
}

// A guest asks its host for the battle's rule as it joins, and again each time more than a second
// has passed without an answer; here the host hangs from the match on.
TEST_F(RoomBattleStart, AGuestAsksAgainForTheRuleEachSecondThatItsHostDoesNotAnswer) {
  const int bob = bed.relay.AddPlayer("Bob");
  const AcGameStatus::BattleRoom room = MatchHostedByAnother(bed, bob);
  ASSERT_NE(room.hostId, bed.UserId());
  std::vector<double> requests;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.reqGameRule) requests.push_back(Time::Real());
      });
  bed.relay.Freeze(bob, true);
  bed.Play(room);
  ASSERT_TRUE(bed.RunUntil([&] { return requests.size() >= 4; }, 10));
  for (size_t i = 1; i < requests.size(); ++i) {
    EXPECT_GE(requests[i] - requests[i - 1], 1 - kClockSlack) << i;
    EXPECT_LE(requests[i] - requests[i - 1], 1 + Time::kFrameSeconds + kClockSlack) << i;
  }
}

// A stage with no camera clips of its own shows each team's top hero for three seconds, and then
// the countdown begins.
TEST_F(RoomBattleStart, WithoutCameraClipsEachTeamIsShownForThreeSeconds) {
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  ASSERT_EQ(room.hostId, bed.UserId());
  AcMasterDataArenaStageInfo::List stages = AcMasterDataArenaStageInfo::GetList();
  for (AcMasterDataArenaStageInfo::RecordPtr& stage : stages) {
    auto withoutClips = MakePtr<AcMasterDataArenaStageInfoRecord>(*stage);
    withoutClips->camera_id = 99;
    stage = withoutClips;
  }
  AcMasterDataArenaStageInfo::Instance()->SetRecords(stages);
  bed.Play(room);
  const AcSceneManager& cover = *AcSceneManager::Instance();
  ASSERT_TRUE(bed.RunUntil([] { return Flow().IsTeamAppearance(); }, kLoadSeconds));
  // The cover closes over the stage, and opens on the first team.
  ASSERT_TRUE(bed.RunUntil([&] { return !cover.IsOpened(); }, 2));
  ASSERT_TRUE(bed.RunUntil([&] { return cover.IsOpened(); }, 2));
  const double shown = Time::Real();
  ASSERT_TRUE(bed.RunUntil([] { return Flow().IsCountdown(); }, 10));
  const double seconds = Time::Real() - shown;
  const double round = RelayBed::kFramesPerRound * Time::kFrameSeconds;
  EXPECT_GE(seconds, 2 * 3 - round);
  EXPECT_LE(seconds, 2 * 3 + round + Time::kFrameSeconds);
}

// Once a battle is over, its host sends the heroes' state as it stands at the end three times, a
// second apart, as each may be lost.
TEST_F(RoomBattleStart, AHostSendsTheHeroesAtTheEndThreeTimesASecondApart) {
  using Type = common::BattleRegulation::RegulationType;
  const AcGameStatus::BattleRoom room =
      bed.CustomRoomBattle(3, {{.type = Type::BATTLE_TIME, .enabled = true, .valueInt = 60}});
  ASSERT_EQ(room.hostId, bed.UserId());
  std::vector<double> atTheEnd;
  const Subscription sent =
      Global<AcNetworkManager>().Sent().Subscribe([&](const datagram::Data& data, int) {
        if (data.mltSyncHero && Flow().IsGameEnded()) atTheEnd.push_back(Time::UnscaledNow());
      });
  PlayUntilStart(room);
  ASSERT_TRUE(bed.RunUntil([] { return Flow().IsGameEnded(); }, 70));
  bed.relay.RunRounds(40);
  ASSERT_EQ(atTheEnd.size(), 3U);
  for (size_t i = 1; i < atTheEnd.size(); ++i) {
    EXPECT_GE(atTheEnd[i] - atTheEnd[i - 1], 1 - kClockSlack) << i;
    EXPECT_LE(atTheEnd[i] - atTheEnd[i - 1], 1 + Time::kFrameSeconds + kClockSlack) << i;
  }
}

// Notes, in the middle of each frame, when the input penalty is set anew and for how long.
class PenaltyWatch : public Component {
 public:
  std::vector<std::pair<double, float>> settings;

 private:
  void OnUpdate() override {
    const float length = Flow().InputPenaltyLength();
    if (length > 0 && (settings.empty() || settings.back().second != length)) {
      settings.emplace_back(Time::Real(), length);
    }
  }
};

// A stun lasts by the device's own clock, where the input penalty's timer runs with the game's:
// once that timer has run more than a tenth of a second ahead, in the first frame past it, the
// penalty is set back to what is left of the stun. A stall costs a stun only outside custom rooms,
// whose rules alone run the game faster, so here the test runs it faster itself.
TEST_F(RoomBattleStart, AStunsPenaltyIsSetBackOnceItsTimerRunsATenthOfASecondAhead) {
  constexpr float kSpeed = 1.5f;
  PlayUntilStart(bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
  AcBattleTimeScaleManager::SetCustomRuleSpeedRatio(kSpeed);
  const float gap = TunableOf({"BATTLE_PENALTY_FPSDOWN", 1});
  const int count = ToInt(TunableOf({"BATTLE_PENALTY_FPSDOWN", 2}));
  bed.relay.RunRounds(2);
  for (int frame = 0; frame < count; ++frame) RunFrame(gap);
  const auto& watch = SceneObject::Create("PenaltyWatch").AddComponent<PenaltyWatch>();
  ASSERT_TRUE(bed.RunUntil([] { return AcBattleController::IsInputPenalty(); }, 30));
  bed.relay.RunRounds(20);
  ASSERT_GE(watch.settings.size(), 5U);
  const float mostAhead = 0.1f + (kSpeed - 1) * Time::kFrameSeconds;
  for (size_t i = 1; i < watch.settings.size(); ++i) {
    const double ahead = (kSpeed - 1) * (watch.settings[i].first - watch.settings[i - 1].first);
    EXPECT_GE(ahead, 0.1f - kClockSlack) << i;
    EXPECT_LE(ahead, mostAhead + kClockSlack) << i;
  }
}

// A room that names no song, or one that the tables lack, plays the free music, and the panel
// shows it and goes on to count the players.
class RoomWithoutAKnownSong : public RoomBattleStart, public testing::WithParamInterface<int> {};

TEST_P(RoomWithoutAKnownSong, PlaysTheFreeMusic) {
  AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  room.bgmId = GetParam();
  const auto free = AcMasterDataSoundBgm::GetById(90);
  ASSERT_TRUE(free);
  PlayUntilStart(room);
  EXPECT_EQ(heardWhileLoading, free->bgm_file);
  EXPECT_EQ(titleWhileLoading, free->title);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), "0");
  ExpectTheFirstFrame(room);
}

INSTANTIATE_TEST_SUITE_P(NoneOrUnknown, RoomWithoutAKnownSong, testing::Values(0, 777));

// Tables without the free music either: the panel has no song to show, and still counts the
// players.
TEST_F(RoomBattleStart, WithoutAnySongThePanelStillCountsThePlayers) {
  AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  room.bgmId = 777;
  SetRows<AcMasterDataSoundBgm>("id,bgm_file,title\n1,bgm_main01,Home Base");
  PlayUntilStart(room);
  EXPECT_EQ(titleWhileLoading, "");
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), "0");
  ExpectTheFirstFrame(room);
}

// The count of players preparing stands beside the battle's words: while they are not there it
// shows nothing, and once they are it starts at the real count and goes down to 0.
TEST_F(RoomBattleStart, ThePanelCountsThePlayersOnlyWithTheBattlesWords) {
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  bed.Play(room);
  // Before the stage is ready for the panel.
  ASSERT_TRUE(bed.RunUntil([] { return drive::FindObject("StageAndSong"); }, kLoadSeconds));
  ASSERT_FALSE(IsShown("StageAndSong/Panel"));
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::BATTLE);
  ASSERT_TRUE(bed.RunUntil([] { return IsShown("StageAndSong/Panel/Waiting"); }, kLoadSeconds));
  for (int round = 0; round < 10; ++round) {
    bed.relay.RunRounds(1);
    EXPECT_EQ(Shown("StageAndSong/Panel/Waiting/Count"), "") << round;
  }
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::BATTLE);
  ASSERT_TRUE(bed.RunUntil(
      [this] {
        const std::string count = Shown("StageAndSong/Panel/Waiting/Count");
        if (!count.empty() && (counts.empty() || counts.back() != count)) counts.push_back(count);
        return AcBattleController::IsGameRunning();
      },
      kLoadSeconds));
  ASSERT_FALSE(counts.empty());
  EXPECT_THAT(counts, testing::Not(testing::Contains("6")));
  EXPECT_EQ(counts.back(), "0");
}

// Closing the panel gives back the photo of the song's hero, and with it whatever else nothing
// holds any more.
TEST_F(RoomBattleStart, ClosingThePanelLetsGoOfWhatNothingHolds) {
  AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  // The theme of the player's hero, which comes with its photo.
  room.bgmId = 2;
  bed.Play(room);
  const auto photo = [] {
    const SceneObject* object = drive::FindObject("StageAndSong/Panel/Song/Photo");
    return object ? object->GetComponent<UiImage>() : nullptr;
  };
  ASSERT_TRUE(bed.RunUntil([&] { return photo() && photo()->Sprite(); }, kLoadSeconds));
  UiImage& image = *photo();
  AcBattleGuiStageAndSong::SetIsShow(false);
  EXPECT_FALSE(image.Sprite());
  EXPECT_EQ(AssetLibrary::UnloadUnused(), 0u);
}

// In distributor mode a room's song that may not be broadcast gives way to the theme of one of the
// battle's heroes that may, or else to the free music; out of it the room's song plays regardless.
// Every hero of these battles is the player's, whose theme is the song 2.
struct DistributorCase {
  const char* name;
  bool isDistributor;
  bool stageSongAllowed;
  bool themeAllowed;
  const char* heard;  // "stage", or the file of the song
};

class DistributedSong : public RoomBattleStart,
                        public testing::WithParamInterface<DistributorCase> {};

std::string SongRow(const SoundBgmRow& song, bool allowed) {
  return fmt::format("{},{},{},{}\n", song.id, song.bgm_file, song.title, allowed ? 1 : 0);
}

TEST_P(DistributedSong, PlaysWhatMayBeBroadcast) {
  const DistributorCase& c = GetParam();
  const AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  const auto stageSong = AcMasterDataSoundBgm::GetById(room.bgmId);
  const auto theme = AcMasterDataSoundBgm::GetById(2);
  ASSERT_TRUE(stageSong && theme);
  const int heroId = Main::CacheData::ObservableUserData::User()->mainHeroId;
  ASSERT_EQ(AcMasterDataHeroVariation::ThemeMusicId(heroId, 0), 2);
  AddRows<AcMasterDataSoundBgm>("id,bgm_file,title,use_distributor\n" +
                                SongRow(*stageSong, c.stageSongAllowed) +
                                SongRow(*theme, c.themeAllowed));
  AcConfigParam::SetDistributorMode(c.isDistributor);
  PlayUntilStart(room);
  AcConfigParam::SetDistributorMode(false);
  const std::string expected = std::string(c.heard) == "stage" ? stageSong->bgm_file : c.heard;
  EXPECT_EQ(heardWhileLoading, expected);
  EXPECT_EQ(AcMasterDataSoundBgm::GetById(Flow().GameRule()->bgmId)->bgm_file, stageSong->bgm_file)
      << "the rule keeps the room's song";
  // The theme's panel names its hero; the others belong to nobody.
  const bool isTheme = expected == theme->bgm_file;
  EXPECT_EQ(heroWhileLoading.empty(), !isTheme) << heroWhileLoading;
  EXPECT_EQ(themeWhileLoading, isTheme);
  EXPECT_EQ(photoWhileLoading, isTheme);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistributedSong,
    testing::Values(DistributorCase{"OffPlaysABarredSong", false, false, false, "stage"},
                    DistributorCase{"OnPlaysAnAllowedSong", true, true, false, "stage"},
                    DistributorCase{"OnTurnsToAnAllowedTheme", true, false, true, "bgm_hero_kz00"},
                    DistributorCase{"OnWithNoAllowedThemePlaysTheFreeMusic", true, false, false,
                                    "bgm_free01"}),
    [](const auto& info) { return std::string(info.param.name); });

// A few songs come with a hero's photo without being that hero's theme: their panel shows the
// photo and names no hero.
class SongOfAHeroCostume : public RoomBattleStart, public testing::WithParamInterface<int> {};

TEST_P(SongOfAHeroCostume, ShowsThePhotoAndNamesTheHeroUnlessItIsNoTheme) {
  const int songId = GetParam();
  AcGameStatus::BattleRoom room = bed.RankMatch(ArenaType::ARENA_TYPE_RANK);
  room.bgmId = songId;
  const int heroId = Main::CacheData::ObservableUserData::User()->mainHeroId;
  AddRows<AcMasterDataSoundBgm>(fmt::format(
      "id,bgm_file,title,info,use_distributor\n{},bgm_battle01,Guest Tune,Someone,1", songId));
  AddRows<AcMasterDataHeroVariation>(
      fmt::format("hero_id,costume_id,display_flag,bgm_id\n{},7,1,{}", heroId, songId));
  PlayUntilStart(room);
  EXPECT_EQ(titleWhileLoading, "Guest Tune");
  EXPECT_TRUE(photoWhileLoading);
  const bool isTheme = songId != 150 && songId != 330 && songId != 340;
  EXPECT_EQ(heroWhileLoading, isTheme ? AcMasterDataHero::GetById(heroId)->Name() : "");
  EXPECT_EQ(themeWhileLoading, isTheme);
}

INSTANTIATE_TEST_SUITE_P(Songs, SongOfAHeroCostume, testing::Values(150, 330, 340, 331));

}  // namespace
}  // namespace varnex
