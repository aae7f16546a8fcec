#include "battle/hud/panels/battle_gui_stage_and_song.h"

#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_music.h"
#include "common/game_define.h"
#include "data/observable_master_data.h"
#include "engine/base/log.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using Battle = AcBattleController;

// Songs that come with a hero's photo but are not that hero's theme.
constexpr std::array kSongsWithoutHeroName{150, 330, 340, 20010};

// The battle's music; where it has none, the song of the player's hero's id, or else the free
// music. The tables are ready by now, so a song that is not found now never will be.
Ptr<const SoundBgmRow> FindSong() {
  if (auto song = Flow().BgmRecord()) return song;
  const int heroId = AcBattlePlayerManager::GetOwnerHeroId();
  if (auto song = AcMasterDataSoundBgm::GetRecordById(heroId)) return song;
  LogWarning("the battle plays no music, and no song has the id of its hero {}", heroId);
  return AcMasterDataSoundBgm::GetById(kFreeBgmId);
}

Ptr<const AcMasterDataHeroRecord> HeroOfSong(int bgmId) {
  const auto costume = AcMasterDataHeroVariation::GetHeroIdListByBgmId(bgmId);
  return costume ? AcMasterDataHero::GetById(costume->hero_id)
                 : AcMasterDataHero::GetByBgmId(bgmId);
}

}  // namespace

void AcBattleGuiStageAndSong::Describe(Schema<AcBattleGuiStageAndSong>& schema) {
  schema.VARNEX_FIELD(m_goRoot).Required();
  schema.VARNEX_FIELD(m_songRoot).Required();
  schema.VARNEX_FIELD(m_txtStageName).Required();
  schema.VARNEX_FIELD(m_txtSongTitle).Required();
  schema.VARNEX_FIELD(m_txtSongCreatorName).Required();
  schema.VARNEX_FIELD(m_txtSongHeroName).Required();
  schema.VARNEX_FIELD(m_txtNoTheme).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_txtPrepareWait).Required();
  schema.VARNEX_FIELD(m_goPrepareWait).Required();
}
VARNEX_COMPONENT(AcBattleGuiStageAndSong);

void AcBattleGuiStageAndSong::SetIsShow(bool isShown) {
  if (IsValid()) Instance()->Object().SetActive(isShown);
}

Routine AcBattleGuiStageAndSong::Setup() {
  co_await Until([] { return Battle::IsReadyStage() && Battle::IsReadySystem(); });
  const auto stage = Battle::GetStageInfoRecord();
  if (!stage) co_return;
  // Only the battle menu loads the stage names, and a battle can begin elsewhere: in the lobby,
  // from an invitation, or on a rejoin.
  bool hasNames = true;
  try {
    co_await Main::CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::ARENATEXT);
  } catch (const std::exception&) {
    hasNames = false;
  }
  m_txtStageName->SetText(hasNames ? stage->Name() : "");
  m_goRoot->SetActive(true);
  co_await NextFrame();
  if (Battle::IsTrial()) co_return;

  if (const auto song = FindSong()) ShowSong(*song);
  if (!Battle::IsMulti() || !Battle::IsOnline() || Battle::IsCustomBattle()) co_return;
  m_goPrepareWait->SetActive(true);
  m_prepareWaitNum = AcGameDefine::MAX_MULTIPLAYER_COUNT;
}

void AcBattleGuiStageAndSong::ShowSong(const SoundBgmRow& song) {
  m_songRoot->SetActive(true);
  m_txtSongTitle->SetText(song.title);
  m_txtSongCreatorName->SetText(song.info);
  const auto hero = HeroOfSong(song.id);
  const bool isTheme = hero && std::ranges::count(kSongsWithoutHeroName, song.id) == 0;
  m_txtSongHeroName->SetText(isTheme ? hero->Name() : "");
  HudHelpers::Show(m_txtNoTheme, isTheme);
  HudHelpers::Show(m_imgHero, hero != nullptr);
  if (!hero) return;
  m_HeroPhotoPath = AcBattleGuiResourceHolder::GetHeroPhotoShortcutName(*hero, song.id);
  AcBattleGuiResourceHolder::GetHeroPhoto(m_HeroPhotoPath, HudHelpers::Into(m_imgHero));
}

// The count stands beside the battle's words, so it waits for them.
void AcBattleGuiStageAndSong::OnUpdate() {
  if (!m_goPrepareWait->IsActive() || m_prepareWaitNum <= 0 ||
      !AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::BATTLE))
    return;
  const int waiting = std::max(0, Flow().GetPrepareWaitPlayerNum());
  if (waiting == m_prepareWaitNum) return;
  m_prepareWaitNum = waiting;
  m_txtPrepareWait->SetText(std::to_string(waiting));
}

void AcBattleGuiStageAndSong::OnDisable() {
  if (!m_imgHero || !m_imgHero->Sprite()) return;
  m_imgHero->SetSprite(nullptr);
  AcBattleGuiResourceHolder::UnloadHeroPhoto(m_HeroPhotoPath);
  AssetLibrary::UnloadUnused();
}

}  // namespace varnex
