/*
 * Turns ranks, official marks and timed rewards into image paths, texts and sounds. Ranks index a
 * table of names that builds both the icon path and the text key. For a reward, a chip record
 * comes first and the look of the reward's type is the fallback, in the same order for picture,
 * text and sound, so the three agree.
 */
#include "app/presentation/enume_ext.h"

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/time_reward.h"

namespace varnex::EnumeExt {
namespace {

// The position is the rank's number: 0 is F, 6 is S1 and 14 is S9. Names go into asset paths and
// text keys, so a new one needs both to exist.
constexpr std::array kRankNames = {"F",  "E",  "D",  "C",  "B",  "A",  "S1", "S2",
                                   "S3", "S4", "S5", "S6", "S7", "S8", "S9"};

struct RewardLook {
  const char* icon;
  TextKey text;
  void (*playSound)();
};

// By the reward's type.
constexpr std::array<RewardLook, 6> kRewardLooks = {{
    {"ui_menu_datacard00", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_N"),
     AcAudioManager::ScriptOnlyPlayGetRewardBronze},
    {"ui_menu_datacard01", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_R"),
     AcAudioManager::ScriptOnlyPlayGetRewardSilver},
    {"ui_menu_datacard02", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_SR"),
     AcAudioManager::ScriptOnlyPlayGetRewardGold},
    {"ui_menu_datacard03", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_SSR"),
     AcAudioManager::ScriptOnlyPlayGetRewardPlatinum},
    {"ui_menu_datacard04", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_EXT1"),
     AcAudioManager::ScriptOnlyPlayGetRewardEvent},
    {"ui_menu_datacard05", TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_EXT2"),
     AcAudioManager::ScriptOnlyPlayGetRewardEvent},
}};

bool IsRank(int rank) { return rank >= 0 && rank < std::ssize(kRankNames); }

const RewardLook* LookOf(const structure::TimeReward& reward) {
  // A negative type turns into a huge unsigned number, so the single comparison below rejects it
  // along with types past the end. Callers must expect null.
  const auto index = static_cast<size_t>(reward.type);
  return index < kRewardLooks.size() ? &kRewardLooks[index] : nullptr;
}

}  // namespace

std::string RankPath(int rank) {
  // Rank 6 gives "Icon/ui_icon_BattleRank_S1". A number outside the table gives the bare folder,
  // not an empty string.
  return IsRank(rank) ? fmt::format("Icon/ui_icon_BattleRank_{}", kRankNames[rank]) : "Icon/";
}

std::string RankPath(structure::BattleRank rank) { return RankPath(static_cast<int>(rank)); }

std::string RankLabel(int rank) {
  if (!IsRank(rank)) return "";
  const std::string key = fmt::format("TX_COMMON_BATTLE_RANK_{}_1", kRankNames[rank]);
  return AcMasterDataText::GetText(TEXT_ID_COMMON(key));
}

std::string RankLabel(structure::BattleRank rank) { return RankLabel(static_cast<int>(rank)); }

std::string ImagePath(common::OfficialPlayer official) {
  // The empty path is a signal: SetOfficialIcon hides the image on it.
  return official == common::OfficialPlayer::COMMON ? "Profile/Official/ui_icon_official_001" : "";
}

Subscription SetOfficialIcon(common::OfficialPlayer official, UiImage& image) {
  const std::string path = ImagePath(official);
  // Switched on before the load ends, so until the badge arrives the image shows whatever sprite
  // it had.
  image.Object().SetActive(!path.empty());
  if (path.empty()) return {};
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path, true)
      .Subscribe([target = Ref<UiImage>(&image)](const Ptr<Texture>& badge) {
        if (target) target->SetSprite(badge);
      });
}

std::string ImagePath(const structure::TimeReward& reward) {
  if (const auto chip = AcMasterDataChip::GetRecordById(reward.chip_id)) return chip->Image();
  const RewardLook* look = LookOf(reward);
  return std::string("Icon/") + (look ? look->icon : "");
}

std::string TextGet(const structure::TimeReward& reward) {
  if (const auto chip = AcMasterDataChip::GetRecordById(reward.chip_id)) {
    // Chips share one sentence, into which the chip's name is set; the fallback texts below are
    // used as they stand.
    return Format(AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_GET_COMMON")),
                  chip->Name());
  }
  const RewardLook* look = LookOf(reward);
  return look ? AcMasterDataText::GetText(look->text) : "";
}

void PlayGetSE(const structure::TimeReward& reward) {
  if (const auto chip = AcMasterDataChip::GetRecordById(reward.chip_id)) {
    AcAudioManager::PlaySe(chip->sound_file);
  } else if (const RewardLook* look = LookOf(reward)) {
    look->playSound();
  }
}

}  // namespace varnex::EnumeExt
