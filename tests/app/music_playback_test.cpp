/*
 * Follows music through the audio manager: requests queue up and are carried out one at a time, an
 * intro hands over to its loop, and a change fades the old music out before the new one starts.
 * The tests ask for music, step time, and read the two music players, the name being changed to
 * and the queue. Some add clips of their own with a chosen length, so that the moments they look
 * at are known. The music level is 5 throughout, so a finished fade-in stands at 0.5.
 */
#include "app/audio/music_playback.h"

#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "engine/audio/audio_clip.h"
#include "engine/reactive/observe.h"
#include "masterdata/sound/sound_tables.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Audio = AcAudioManager;
using Part = AcAudioManager::EBgmIndex;
using Names = std::vector<std::string>;

constexpr int kRate = 8000;

// Adds a clip of equal samples that lasts the given time, one second being 8000 samples. The path
// comes without its ending, and the clip has to be added before its music is asked for.
void AddClip(const std::string& path, float seconds) {
  const AudioClip clip(std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 100), kRate);
  AddTextAsset(path + ".wav", clip.ToWav());
}

class MusicPlaybackTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    AcConfigParam::Sound().BGM.Level = 5;
  }

  static AcAudioPlayer& Intro() { return Audio::Instance()->BgmPlayer(Part::Intro); }
  static AcAudioPlayer& Loop() { return Audio::Instance()->BgmPlayer(Part::Main); }
  // Gives the name of the clip in the loop player, or an empty string when it holds none. A clip's
  // name can differ from the player's Key, the name the music was asked for by: with Key
  // "bgm_long" the intro's clip is "bgm_long_intro".
  static std::string LoopClip() {
    const Ptr<AudioClip>& clip = Loop().Source->Clip();
    return clip ? clip->Name() : "";
  }
  // Both have to be asked, since a request leaves the queue when its change begins.
  static bool IsIdle() { return !Audio::ChangingBgm() && Audio::QueuedBgm().empty(); }
  static bool Plays(const std::string& name) {
    // Idle is part of the condition because the old music still plays while a change away from it
    // is under way.
    return IsIdle() && Loop().Key == name && Loop().IsPlaying();
  }
};

TEST_F(MusicPlaybackTest, RequestsAreCarriedOutOneAfterAnotherInOrder) {
  Audio::PlayBgm("bgm_main01");
  Audio::PlayBgm("bgm_battle01");
  Audio::PlayBgm("bgm_hero_rb00");
  // The first request begins within its call and is no longer in the queue, so only the other two
  // wait there.
  EXPECT_EQ(Audio::ChangingBgm(), "bgm_main01");
  EXPECT_EQ(Audio::QueuedBgm(), (Names{"bgm_battle01", "bgm_hero_rb00"}));

  std::vector<std::string> heard;
  ASSERT_TRUE(StepUntil([&] {
    const bool isAudible = Intro().IsPlaying() || Loop().IsPlaying();
    // Notes a name once, when it differs from the last one noted, however many frames it plays.
    // Silent frames are passed over.
    if (isAudible && (heard.empty() || heard.back() != Loop().Key)) {
      heard.push_back(Loop().Key);
    }
    return Plays("bgm_hero_rb00");
  }));
  EXPECT_EQ(heard, (Names{"bgm_main01", "bgm_battle01", "bgm_hero_rb00"}));
  EXPECT_EQ(LoopClip(), "bgm_hero_rb00");
  EXPECT_EQ(Intro().Source->Clip(), nullptr);
}

TEST_F(MusicPlaybackTest, MusicPlaysInTheMusicGroupAndFadesInToTheMusicLevel) {
  Audio::PlayBgm("bgm_hero_rb00");
  ASSERT_TRUE(StepUntil([] { return Loop().IsPlaying(); }));
  EXPECT_LT(Loop().Source->Volume(), 0.1f);
  const auto& music = Audio::Instance()->AudioBgmPlayers();
  EXPECT_NE(std::ranges::find(music, &Loop()), music.end());
  EXPECT_EQ(std::ranges::count_if(Audio::Instance()->AudioSePlayers(), &AcAudioPlayer::IsPlaying),
            0);

  // Half of the one-second fade-in gives half of 0.5, with some room for the frames since the
  // start. The next step brings the time to 1.1 seconds, past the end of the fade.
  StepSeconds(0.5f);
  EXPECT_NEAR(Loop().Source->Volume(), 0.25f, 0.03f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Loop().Source->Volume(), 0.5f);
  EXPECT_FALSE(Loop().IsFadePlaying());
}

TEST_F(MusicPlaybackTest, AskingForTheMusicThatPlaysLeavesItAlone) {
  Audio::PlayBgm("bgm_hero_rb00");
  ASSERT_TRUE(StepUntil([] { return Plays("bgm_hero_rb00"); }));
  StepSeconds(2);
  const float position = Loop().Source->PlayPosition();
  Audio::PlayBgm("bgm_hero_rb00");
  // Read before any frame is stepped: the request was neither queued nor begun, so no fade-out can
  // follow from it.
  EXPECT_TRUE(IsIdle());
  StepFrames();
  EXPECT_FALSE(Loop().IsFadeStopping());
  EXPECT_GT(Loop().Source->PlayPosition(), position);
}

TEST_F(MusicPlaybackTest, TheLoopIsScheduledToFollowTheIntro) {
  Audio::PlayBgm("bgm_main01");
  ASSERT_TRUE(StepUntil([] { return Intro().IsPlaying(); }));
  const float introLength = Intro().Source->Clip()->Length();
  // Waiting for its start, the loop counts as playing, and its fade-in runs meanwhile.
  EXPECT_TRUE(Loop().IsPlaying());
  EXPECT_EQ(Loop().Source->PlayPosition(), 0.0f);
  // The loop is due INTRO_END_MARGINE before the intro ends; 0.1 seconds after that point it must
  // have moved on from position 0.
  StepSeconds(introLength - MusicPlayback::INTRO_END_MARGINE + 0.1f);
  EXPECT_GT(Loop().Source->PlayPosition(), 0.0f);
  EXPECT_FLOAT_EQ(Loop().Source->Volume(), 0.5f);
  EXPECT_TRUE(Loop().Source->IsLooping());
}

TEST_F(MusicPlaybackTest, AnIntroShorterThanTheMarginIsCutByItsLoop) {
  // With 0.01 seconds the intro is shorter than the margin, so the loop is due before the intro
  // could even begin.
  AddClip("BGM/bgm_blip_intro", 0.01f);
  AddClip("BGM/bgm_blip_loop", 1);
  Audio::PlayBgm("bgm_blip");
  ASSERT_TRUE(StepUntil([] { return Loop().IsPlaying(); }));
  EXPECT_FALSE(Intro().IsPlaying());
  // The intro's clip is in its player though it is silent, which tells an intro that was cut from
  // one that was not found.
  EXPECT_EQ(Intro().Source->Clip()->Name(), "bgm_blip_intro");
}

// A playing part fades out for a second; the loop waiting behind a playing intro is cut at once.
TEST_F(MusicPlaybackTest, AChangeReleasesThePlayingMusicOverOneSecond) {
  AddClip("BGM/bgm_long_intro", 4);
  AddClip("BGM/bgm_long_loop", 2);
  AddClip("BGM/bgm_plain", 3);
  Audio::PlayBgm("bgm_long");
  ASSERT_TRUE(StepUntil([] { return Intro().IsPlaying(); }));
  // 1.5 seconds into an intro of 4, so the loop is still waiting for its turn.
  StepSeconds(1.5f);
  Audio::PlayBgm("bgm_plain");
  EXPECT_TRUE(Intro().IsFadeStopping());
  EXPECT_FALSE(Loop().IsPlaying());
  // At 0.9 seconds the old clip is still held; the 0.4 added next make 1.3, past the one-second
  // fade, and the new music plays.
  StepSeconds(0.9f);
  EXPECT_EQ(Intro().Source->Clip()->Name(), "bgm_long_intro");
  StepSeconds(0.4f);
  EXPECT_TRUE(Plays("bgm_plain"));
  EXPECT_EQ(Intro().Source->Clip(), nullptr);

  // Lets the fade-in end first, so that this second change starts from full volume. Here the loop
  // is the part that sounds, so it fades where it was cut before.
  StepSeconds(1.5f);
  Audio::PlayBgm("bgm_long");
  EXPECT_TRUE(Loop().IsFadeStopping());
  StepSeconds(0.9f);
  EXPECT_EQ(LoopClip(), "bgm_plain");
  EXPECT_GT(Loop().Source->Volume(), 0.0f);
  StepSeconds(0.4f);
  EXPECT_TRUE(Intro().IsPlaying());
  EXPECT_EQ(Intro().Key, "bgm_long");
}

TEST_F(MusicPlaybackTest, AMusicWithOnePartPlaysItsWholeClipAndNothingWhenThatIsMissing) {
  // There is an intro but no "bgm_half_loop", so the pair is incomplete: the intro stays unused
  // and the clip with the plain name plays.
  AddClip("BGM/bgm_half_intro", 1);
  AddClip("BGM/bgm_half", 1);
  Audio::PlayBgm("bgm_half");
  ASSERT_TRUE(StepUntil([] { return Plays("bgm_half"); }));
  EXPECT_EQ(LoopClip(), "bgm_half");
  EXPECT_EQ(Intro().Source->Clip(), nullptr);
}

TEST_F(MusicPlaybackTest, AfterAFailedChangeTheOldMusicCanBeAskedForAgain) {
  Audio::PlayBgm("bgm_hero_rb00");
  Audio::PlayBgm("bgm_missing");
  ASSERT_TRUE(StepUntil(IsIdle));
  EXPECT_FALSE(Loop().IsPlaying());
  // The key is cleared together with the sound. A request for the music that plays is ignored, so
  // the old name must not linger once it is silent.
  EXPECT_EQ(Loop().Key, "");

  Audio::PlayBgm("bgm_hero_rb00");
  EXPECT_TRUE(StepUntil([] { return Plays("bgm_hero_rb00"); }));
}

TEST_F(MusicPlaybackTest, StopSilencesAtOnceButAChangeUnderWayStillStarts) {
  Audio::PlayBgm("bgm_hero_rb00");
  ASSERT_TRUE(StepUntil([] { return Plays("bgm_hero_rb00"); }));
  Audio::PlayBgm("bgm_battle01");
  // Comes while the change is under way: the stop ends the sound and clears the key, but does not
  // call the change off.
  Audio::StopBgm();
  EXPECT_FALSE(Loop().IsPlaying());
  EXPECT_EQ(Loop().Key, "");
  EXPECT_EQ(Audio::ChangingBgm(), "bgm_battle01");
  EXPECT_TRUE(StepUntil([] { return Plays("bgm_battle01"); }));
}

TEST_F(MusicPlaybackTest, DistributorModePlaysOnlyTheTracksThatAllowIt) {
  AcConfigParam::SetDistributorMode(true);
  const auto allowed =
      MakePtr<SoundBgmRow>(SoundBgmRow{.bgm_file = "bgm_hero_rb00", .use_distributor = true});
  const auto barred = MakePtr<SoundBgmRow>(SoundBgmRow{.bgm_file = "bgm_main01"});
  EXPECT_FALSE(Audio::PlayBgm(barred));
  EXPECT_FALSE(Audio::PlayBgm(Ptr<const SoundBgmRow>()));
  // Checked before the allowed row is asked for, so that a barred or null row that had been queued
  // would show.
  EXPECT_TRUE(IsIdle());
  EXPECT_TRUE(Audio::PlayBgm(allowed));
  EXPECT_EQ(Audio::ChangingBgm(), "bgm_hero_rb00");
}

TEST_F(MusicPlaybackTest, WithoutAManagerNothingIsQueued) {
  // The static calls have to bear a missing manager. From here on only those may be used, as
  // Loop() and Intro() go through the instance.
  DestroyNow(Audio::Instance());
  StepFrames();
  EXPECT_FALSE(Audio::PlayBgm("bgm_main01"));
  Audio::StopBgm();
  EXPECT_TRUE(IsIdle());
}

// The same routine serves a clip of any kind that is not in a pack.
TEST_F(MusicPlaybackTest, AClipLoadedAloneIsKeptAndSharedByASecondLoad) {
  AddClip("SE/se_alone", 2);
  AcAudioManager& manager = *Audio::Instance();
  int calls = 0;
  const auto count = [&calls] { ++calls; };
  // Both routines start before a frame is stepped, so the second asks for the clip while the first
  // is still fetching it. The callback must come once for each.
  for (int i = 0; i < 2; ++i) {
    manager.StartRoutine(manager.LoadAndPlay("se_alone", Audio::EAudioType::Se, 0, 0, kZero,
                                             Audio::EPlaySpace::TwoD, true, count));
  }
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  StepFrames();
  std::vector<AcAudioPlayer*> playing;
  for (AcAudioPlayer* player : manager.AudioSePlayers()) {
    if (player->IsPlaying()) playing.push_back(player);
  }
  ASSERT_EQ(playing.size(), 2u);
  // A sound started this way carries -1 in place of an effect id.
  EXPECT_EQ(playing[0]->SeId, -1);
  // Only the load that fetched the clip keeps its loop; the one that waited plays it once.
  EXPECT_NE(playing[0]->Source->IsLooping(), playing[1]->Source->IsLooping());
  // The clip stays known to the manager after the load, so its length can be asked for.
  EXPECT_GT(Audio::GetLength("se_alone"), 0);
}

}  // namespace
}  // namespace varnex
