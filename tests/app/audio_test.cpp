#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/audio/audio_voice.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/reactive/observe.h"
#include "engine/scene/scene.h"
#include "masterdata/sound/sound_tables.h"
#include "net/standin_process.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Audio = AcAudioManager;

class AudioManagerTest : public testing::Test {
 protected:
  // The common sounds load over several frames. A failed assertion here also keeps the test body
  // from running, so no test goes on with half of them.
  void SetUp() override {
    EntryPoint::StartOffline();
    Audio::LoadCommon();
    ASSERT_TRUE(StepUntil(Audio::IsLoadCommonComplete));
  }

  static auto PlayingEffects() {
    return std::ranges::count_if(Audio::Instance()->AudioSePlayers(), &AcAudioPlayer::IsPlaying);
  }
  // The music players have fixed places: the intro part plays at index 0 and the loop at index 1.
  // Both are looked up anew on each call, through the present manager.
  static AcAudioPlayer& Intro() { return *Audio::Instance()->AudioBgmPlayers()[0]; }
  static AcAudioPlayer& Loop() { return *Audio::Instance()->AudioBgmPlayers()[1]; }
};

TEST_F(AudioManagerTest, DropsWhatIsMissingMutedOrTooMany) {
  // A missing clip answers 0 and takes no player, while the request made at level 0 below answers
  // -1.
  EXPECT_EQ(Audio::PlaySe("se_missing"), 0);
  EXPECT_EQ(PlayingEffects(), 0);
  // No frame is stepped between the requests, so none of the sounds can end and free its player:
  // 16 of the 20 play and four are dropped.
  for (int i = 0; i < 20; ++i) Audio::PlaySe("SE/se_ui_ok00");
  EXPECT_EQ(PlayingEffects(), 16);
  AcConfigParam::Sound().SE.Level = 0;
  EXPECT_EQ(Audio::PlaySe("se_ui_ok00"), -1);
}

TEST_F(AudioManagerTest, EachKindPlaysInItsGroupAtItsOwnLevel) {
  SoundSetting& sound = AcConfigParam::Sound();
  // Three different levels, so that a volume read later tells which setting it came from. A level
  // counts in tenths: 6 gives 0.6, 4 gives 0.4 and 2 gives 0.2.
  sound.SE.Level = 6;
  sound.Voice.Level = 4;
  sound.SystemVoice.Level = 2;
  Audio::PlaySe("se_ui_ok00");
  Audio::PlayVoice("vo_sys_battle_time_1min", 0, 0, nullptr, false, 3, 1);
  EXPECT_TRUE(Audio::PlaySystemVoice("vo_sys_battle_game_start00"));
  // The one jingle player is taken by the announcer.
  EXPECT_TRUE(Audio::PlayJingle("se_ui_ok00"));
  StepFrames();

  AcAudioManager& manager = *Audio::Instance();
  const struct {
    Ptr<MixerGroup> group;
    std::string_view clip;
    float volume;
  } kinds[] = {{manager.MixerSeGroup(), "se_ui_ok00", 0.6f},
               {manager.MixerVoiceGroup(), "vo_sys_battle_time_1min", 0.4f},
               {manager.MixerJingleGroup(), "vo_sys_battle_game_start00", 0.2f}};
  for (const auto& kind : kinds) {
    std::vector<const AcAudioPlayer*> playing;
    // Goes over the manager's children and not its lists of players, so a player is sorted by the
    // group its source really feeds.
    for (const SceneObject* object : manager.Object().Children()) {
      const auto* player = object->GetComponent<AcAudioPlayer>();
      if (player->IsPlaying() && player->Source->Group() == kind.group) playing.push_back(player);
    }
    ASSERT_EQ(playing.size(), 1u) << kind.clip;
    EXPECT_EQ(playing[0]->Source->Clip()->Name(), kind.clip);
    EXPECT_FLOAT_EQ(playing[0]->Source->Volume(), kind.volume) << kind.clip;
    // The level is applied at the source alone. Applied at the group as well, 0.6 would be heard
    // as 0.36.
    EXPECT_EQ(kind.group->Gain(), 1);
  }
  EXPECT_TRUE(Audio::IsPlayVoice(3, 1));
}

// The announcer speaks on the one jingle player: a line asked for while another speaks is dropped,
// not queued behind it, and once the first has ended the next line asked for is spoken.
TEST_F(AudioManagerTest, AnAnnouncerLineAskedForWhileAnotherSpeaksIsDropped) {
  // Gives the names of all the lines being spoken, so that a second line beside the right one
  // fails the comparison too.
  const auto speaking = [] {
    std::vector<std::string> lines;
    for (const AcAudioPlayer* player : Audio::Instance()->AudioJinglePlayers()) {
      if (player->IsPlaying()) lines.push_back(player->Source->Clip()->Name());
    }
    return lines;
  };
  const std::string first = "vo_sys_battle_game_start00";
  const std::string second = "vo_sys_battle_enemy_death10";
  EXPECT_TRUE(Audio::PlaySystemVoice(first));
  // A dropped line answers true as well, so the result does not tell whether it is heard; the
  // players have to be asked.
  EXPECT_TRUE(Audio::PlaySystemVoice(second));
  StepFrames();
  EXPECT_EQ(speaking(), std::vector{first});
  // Goes 0.2 seconds past the end of the first line, when a queued second one would be heard.
  StepSeconds(Audio::GetLength(first) + 0.2f);
  EXPECT_TRUE(speaking().empty()) << "the dropped line does not follow";

  EXPECT_TRUE(Audio::PlaySystemVoice(second));
  StepFrames();
  EXPECT_EQ(speaking(), std::vector{second});
}

TEST_F(AudioManagerTest, StopsTheLoopThatPlaysAndNotAFinishedTwin) {
  // Two loops of one clip. The first is stopped by its id and leaves a silent player behind, so
  // the stop by name has to find the second.
  const int first = Audio::PlaySe("se_ui_ok00", 0, 0, true);
  Audio::PlaySe("se_ui_ok00", 0, 0, true);
  Audio::StopSeById(first);
  Audio::StopSe("se_ui_ok00", 0.2);
  // The stop by name fades for 0.2 seconds, during which the player still counts as playing; the
  // 0.3 seconds stepped next go past that.
  EXPECT_EQ(PlayingEffects(), 1);
  StepSeconds(0.3f);
  EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(AudioManagerTest, AVoiceFollowsItsSpeakerAndReplacesTheLast) {
  SceneObject& speaker = SceneObject::Create("Speaker");
  // Both rounds use the pair 7 and 1, by which the voice is later stopped and asked about.
  for (int i = 0; i < 2; ++i) {
    Audio::PlayVoice3D("vo_sys_battle_time_1min", kZero, 0, 0, &speaker, true, 7, 1, true);
  }
  // The speaker moves only after the voice has started at kZero, so the voice can stand at kUp
  // only by following it.
  speaker.SetPosition(kUp);
  StepFrames();
  EXPECT_EQ(Audio::Instance()->AudioVoicePlayers()[0]->Object().Position(), kUp);
  Audio::StopVoice(7, 1);
  EXPECT_FALSE(Audio::IsPlayVoice(7, 1));
}

TEST_F(AudioManagerTest, FadesOfNoLengthEndOnTheirFirstFrame) {
  Audio::PlaySe("se_ui_ok00", 0, 0, true);
  StepFrames();
  AcAudioPlayer& player = *Audio::Instance()->AudioSePlayers()[0];
  // A fade of zero seconds has no span to be part of the way through, so it has to land on its end
  // value at the first frame.
  player.FadeInSeconds = 0;
  player.PlaySeWithFade();
  StepFrames();
  EXPECT_FALSE(player.IsFadePlaying());
  EXPECT_FLOAT_EQ(player.Source->Volume(), player.BaseVolume);

  player.StopFadeOut(0);
  // Even with no length the stop is carried out by the next frame, and until then the player
  // reports that it is stopping.
  EXPECT_TRUE(player.IsFadeStopping());
  StepFrames();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Source->Volume(), 0);
}

TEST_F(AudioManagerTest, HasEveryAnnouncerLine) {
  for (const EAudioVoice voice : EnumValues<EAudioVoice>()) {
    // Checks both directions at once: each value but None must have a clip with a length, and None
    // must have none.
    EXPECT_EQ(Audio::GetLength(AcAudioVoice::GetText(voice)) > 0, voice != EAudioVoice::None)
        << EnumName(voice);
  }
}

TEST_F(AudioManagerTest, ABattleLoadsTheLinesThatOnlyItSpeaks) {
  Audio::LoadVoice("game");
  ASSERT_TRUE(StepUntil([] { return Audio::IsLoadVoiceComplete("game"); }));
  for (const char* line : {"vo_sys_replay_start_00", "vo_sys_replay_start_01"}) {
    EXPECT_GT(Audio::GetLength(line), 0) << line;
  }
}

TEST_F(AudioManagerTest, PacksAreCountedAndOutliveALeavingSubscriber) {
  // The load goes on and is counted though its subscriber leaves at once. With the second load
  // below "main" is held twice, so the first release keeps its clips and only the second one ends
  // it.
  Audio::LoadSEAsObservable("main").Subscribe().Dispose();
  Audio::LoadSE("absent");
  Audio::LoadSE("main");
  ASSERT_TRUE(StepUntil([] { return Audio::IsLoadSEComplete("absent"); }));
  Audio::ReleaseSE("main");
  EXPECT_GT(Audio::GetLength("se_ui_comp_point"), 0);
  // Takes a single clip out of a pack that is still held; its neighbour keeps its length.
  Audio::ReleaseSEClips("main", {"se_ui_comp_point"});
  EXPECT_EQ(Audio::GetLength("se_ui_comp_point"), 0);
  EXPECT_GT(Audio::GetLength("se_ui_comp_vigor"), 0);
  Audio::ReleaseSE("main");
  EXPECT_FALSE(Audio::IsLoadSEComplete("main"));
}

TEST_F(AudioManagerTest, MusicGoesFromIntroToLoopAndReturnsAfterAFailedChange) {
  Audio::PlayBgm("bgm_battle01");
  ASSERT_TRUE(StepUntil([] { return Intro().IsPlaying(); }));
  ASSERT_TRUE(StepUntil([] { return !Intro().IsPlaying(); }));
  EXPECT_TRUE(Loop().IsPlaying());
  AcConfigParam::Sound().BGM.Level = 3;
  // Brings the new level to the loop that is already playing: 3 becomes a volume of 0.3.
  Audio::ApplyBgmVolume();
  EXPECT_FLOAT_EQ(Loop().Source->Volume(), 0.3f);

  // A change to missing music still ends the old music, and must not keep the next requests from
  // being carried out.
  Audio::PlayBgm("bgm_missing");
  StepSeconds(2);
  EXPECT_FALSE(Loop().IsPlaying());
  Audio::PlayBgm("bgm_battle01");
  Audio::PlayBgm("bgm_hero_rb00");
  StepSeconds(3);
  EXPECT_EQ(Loop().Source->Clip()->Name(), "bgm_hero_rb00");
  EXPECT_FALSE(Intro().IsPlaying());
}

TEST(AudioDeliveryTest, SoundAndTablesArriveFromTheContentServer) {
  // Declared first, so it is destroyed last and can serve all that is loaded below.
  const StandinProcess standin;
  AddTextAsset("scenes/Empty.scene.yaml", "children: []");
  EntryPoint::Start({});
  Scenes::Load("Empty");
  LcAssetBundleLoaderEx::Instance().SetIsApplicationReady(true);
  Audio::LoadCommon();
  Audio::PlayBgm("bgm_hero_rb00");
  // This music has no intro part, so the loop player at index 1 is the one to wait for.
  ASSERT_TRUE(StepUntil([] { return Audio::Instance()->AudioBgmPlayers()[1]->IsPlaying(); }));
  ASSERT_TRUE(StepUntil(Audio::IsLoadCommonComplete));
  EXPECT_GT(Audio::GetLength("se_ui_ok00"), 0);
  EXPECT_TRUE(StepUntil(AcMasterDataSoundBgm::IsLoaded));
}

}  // namespace

}  // namespace varnex
