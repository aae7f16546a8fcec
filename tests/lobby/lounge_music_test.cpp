// The song of a lounge that no player chose: the first that the lounge's music picker offers,
// which is "Home Base" (1, bgm_main01) in the sample tables.

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "engine/base/strings.h"
#include "support/home_test.h"

namespace varnex {
namespace {

constexpr int kFirstLoungeSong = 1;
constexpr const char* kFirstLoungeMusic = "bgm_main01";
// What a member may still hear as it comes in, such as the music of a battle it comes back from.
constexpr const char* kEarlierMusic = "bgm_battle02";

class LoungeMusicTest : public HomeTest, public testing::WithParamInterface<const char*> {
 protected:
  // The lounge to enter: a public one, or one that the stand-in's console makes for the player.
  std::string Lounge(int user) {
    if (std::string(GetParam()) == "public") return "public";
    return Trim(drive::Execute(fmt::format("standin lounge-make {}", user)));
  }
};

TEST_P(LoungeMusicTest, ALoungeWhoseSongNobodyChosePlaysThePickersFirstWhateverPlayedBefore) {
  Do({"home", "standin grant 42"});
  const int user = drive::GatherStats()["user"].AsInt();
  AcAudioManager::PlayBgm(kEarlierMusic);
  Do({fmt::format("wait-music {}", kEarlierMusic)});

  Do({"lounge " + Lounge(user), fmt::format("wait-music {} 10", kFirstLoungeMusic)});
  const Json stats = drive::GatherStats();
  EXPECT_EQ(stats["lobby"]["song"].IntOr(0), kFirstLoungeSong);
  EXPECT_EQ(stats["music"]["name"].TextOr(""), kFirstLoungeMusic);
}

INSTANTIATE_TEST_SUITE_P(Lounges, LoungeMusicTest, testing::Values("public", "made"));

}  // namespace
}  // namespace varnex
