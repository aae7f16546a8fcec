// A lounge hero's own sound pack keeps only the clips that the lounge plays, once it has loaded;
// a battle after the lounge has them all again.

#include "app/audio/audio_manager.h"
#include "common/dialogs/common_dialog.h"
#include "engine/base/subscription.h"
#include "engine/ui/controls/button.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_main.h"
#include "support/home_test.h"

namespace varnex {
namespace {

class LoungeHeroSoundsTest : public HomeTest {
 protected:
  // The sample hero's pack: the lounge's keep-list holds "_attack" and "_step".
  static void ExpectOnlyTheLoungesClips() {
    for (const char* kept : {"se_kz00_attack", "se_kz00_step"}) {
      EXPECT_GT(AcAudioManager::GetLength(kept), 0) << kept;
    }
    for (const char* dropped : {"se_kz00_hit", "se_kz00_special"}) {
      EXPECT_EQ(AcAudioManager::GetLength(dropped), 0) << dropped;
    }
  }
};

TEST_F(LoungeHeroSoundsTest, TheOwnHerosPackKeepsOnlyWhatTheLoungePlays) {
  Do({"home", "standin grant 42", "lounge public", "seconds 3"});
  ExpectOnlyTheLoungesClips();

  Do({"load-scene Main", "seconds 3", "home", "battle single", "seconds 5"});
  ASSERT_EQ(drive::GatherStats()["scene"].TextOr(""), "Game");
  for (const char* name : {"se_kz00_attack", "se_kz00_step", "se_kz00_hit", "se_kz00_special"}) {
    EXPECT_GT(AcAudioManager::GetLength(name), 0) << name;
  }
}

// The content server turns the hero's sound pack away until the test lets it through, and the voice
// pack loads only after it: both come after everything else that the lounge loads for the hero. A
// strip that did not wait for them would find nothing to drop, and the late pack would keep every
// clip. The driver's "lounge" waits for the hero, so the lounge is entered here.
TEST_F(LoungeHeroSoundsTest, APackThatComesLastIsStrippedToo) {
  Do({"home", "standin grant 42", "standin fault missing se_kz00_pack.bundle"});
  const Subscription entering = AcLobbyUtility::MovePublicLounge(0, 0).Subscribe([](Unit) {});
  StepSeconds(20);
  ASSERT_FALSE(AcAudioManager::IsLoadSEComplete("kz00"));
  Do({"standin fault missing off"});
  const std::vector<CommonDialog*> dialogs = FindComponents<CommonDialog>();
  ASSERT_EQ(dialogs.size(), 1u);
  // The load error's only button, Retry.
  dialogs.front()->GetComponentInChildren<UiButton>()->Clicked().Emit();
  ASSERT_TRUE(StepUntil(
      [] {
        return AcAudioManager::IsLoadSEComplete("kz00") &&
               AcAudioManager::IsLoadVoiceComplete("kz00") && AcLobbyMain::IsValid() &&
               AcLobbyMain::Instance()->IsReadyLobbySystem;
      },
      120));
  StepSeconds(1);
  ExpectOnlyTheLoungesClips();
}

}  // namespace
}  // namespace varnex
