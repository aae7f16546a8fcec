// A lounge hero's own sound pack keeps only the clips that the lounge plays, once it has loaded;
// a battle after the lounge has them all again.

#include "app/audio/audio_manager.h"
#include "engine/base/subscription.h"
#include "support/home_test.h"

namespace varnex {
namespace {

class LoungeHeroSoundsTest : public HomeTest {};

TEST_F(LoungeHeroSoundsTest, TheOwnHerosPackKeepsOnlyWhatTheLoungePlays) {
  Do({"home", "standin grant 42", "lounge public", "seconds 3"});
  // The sample hero's pack: the lounge's keep-list holds "_attack" and "_step".
  for (const char* kept : {"se_kz00_attack", "se_kz00_step"}) {
    EXPECT_GT(AcAudioManager::GetLength(kept), 0) << kept;
  }
  for (const char* dropped : {"se_kz00_hit", "se_kz00_special"}) {
    EXPECT_EQ(AcAudioManager::GetLength(dropped), 0) << dropped;
  }

  Do({"load-scene Main", "seconds 3", "home", "battle single", "seconds 5"});
  ASSERT_EQ(drive::GatherStats()["scene"].TextOr(""), "Game");
  for (const char* name : {"se_kz00_attack", "se_kz00_step", "se_kz00_hit", "se_kz00_special"}) {
    EXPECT_GT(AcAudioManager::GetLength(name), 0) << name;
  }
}

}  // namespace
}  // namespace varnex
