// The factory's camera clips and card images.

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_utility.h"
#include "battle/players/factory/battle_factory.h"
#include "engine/anim/clip.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "masterdata/card/card_table.h"
#include "protocol/structure/card.h"

namespace varnex {
namespace {

// The camera records' reset kinds that play a hero's first, second and third clip.
constexpr std::array kClipResets = {11, 60, 61};
// This hero has a second clip for its changed mode.
constexpr std::string_view kTwoModeHero = "tt00";
// Its keys are dn00, dn00_01 and dn00_02.
constexpr std::string_view kThreeClipHero = "dn00";

int CameraClipCount(std::string_view shortName) {
  if (shortName == kThreeClipHero) return 3;
  return shortName == kTwoModeHero ? 2 : 1;
}

// Loads an asset into `store` unless its key is there. A failure is logged and not stored, so a
// later call tries again, and callers learn of it by looking the key up. The strings are taken by
// value because they are used after the wait; the store is a pointer and must outlive the load.
template <class T>
Routine LoadInto(std::map<std::string, Ptr<T>, std::less<>>* store, std::string key,
                 std::string assetPrefix) {
  if (store->contains(key)) co_return;
  const Ptr<T> asset = co_await LcAssetBundleLoaderEx::LoadAssetAsObservable<T>(assetPrefix + key);
  if (asset) {
    store->emplace(key, asset);
  } else {
    LogWarning("{}{} could not be loaded.", assetPrefix, key);
  }
}

template <class Map>
typename Map::mapped_type FindIn(const Map& store, std::string_view key) {
  const auto found = store.find(key);
  return found == store.end() ? nullptr : found->second;
}

}  // namespace

// The first clip has no number: for "tt00", index 0 gives "tt00" and index 1 gives "tt00_01".
// Loading and lookup both build their keys here, so they have to agree.
std::string AcBattleFactory::GetAnimationCameraKey(const std::string& shortName, int index) {
  return index == 0 ? shortName : fmt::format("{}_{:02}", shortName, index);
}

// The position in kClipResets is the clip's index: 11 gives 0, 60 gives 1, 61 gives 2, and 12
// gives -1, for which GetHeroCameraAnimation returns null.
int AcBattleFactory::GetAnimCameraIndex(int cameraReset) {
  const auto* found = std::ranges::find(kClipResets, cameraReset);
  return found == kClipResets.end() ? -1 : static_cast<int>(found - kClipResets.begin());
}

void AcBattleFactory::LoadHeroCameraAnimation(std::string shortName, Done done) {
  StartRoutine(StateLoadHeroCameraAnimations(std::move(shortName), std::move(done)));
}

// Loads the clips one after another and passes `done` on with the last index alone, so it is
// called once, after every clip has been tried.
Routine AcBattleFactory::StateLoadHeroCameraAnimations(std::string shortName, Done done) {
  const int last = CameraClipCount(shortName) - 1;
  for (int index = 0; index <= last; ++index) {
    co_await StateLoadHeroCameraAnimation(GetAnimationCameraKey(shortName, index),
                                          index == last ? done : Done());
  }
}

// One clip is loaded at a time across all callers. A key that is already stored skips the wait.
// One that was stored during the wait is caught by LoadInto, which looks again before loading.
Routine AcBattleFactory::StateLoadHeroCameraAnimation(std::string key, Done done) {
  if (!m_HeroCameraAnimationContainer.contains(key)) {
    co_await Until([this] { return !m_isHeroCameraWorking; });
    m_isHeroCameraWorking = true;
    co_await LoadInto(&m_HeroCameraAnimationContainer, key, "Camera/ch_cam_anim_special_");
    m_isHeroCameraWorking = false;
  }
  if (done) done(m_HeroCameraAnimationContainer.contains(key));
}

Ptr<Clip> AcBattleFactory::GetHeroCameraAnimation(AcBattleHeroControl* control, int index) const {
  if (!control || index < 0) return nullptr;
  const std::string shortName = control->BattlePlayer()->GetHeroShortcutName();
  const bool isChanged = shortName == kTwoModeHero && control->Hero()->param_mode_change() >= 1;
  // In its changed mode the two-clip hero plays clip 1 where clip 0 was asked for; other indexes
  // and heroes keep theirs.
  if (index == 0 && isChanged) index = 1;
  return FindIn(m_HeroCameraAnimationContainer, GetAnimationCameraKey(shortName, index));
}

// The clip is not kept in the container: it goes straight to `onLoaded`, and each call asks the
// loader anew.
void AcBattleFactory::LoadHeroResultCameraAnimation(const std::string& shortName, bool isOtherWin,
                                                    std::function<void(Ptr<Clip>)> onLoaded) {
  const char* prefix = isOtherWin ? "Camera/ch_cam_anim_win_other_" : "Camera/ch_cam_anim_win_";
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>(prefix + shortName)
      .Subscribe(this, [onLoaded = std::move(onLoaded)](const Ptr<Clip>& clip) { onLoaded(clip); });
}

void AcBattleFactory::LoadCardImage(Ptr<structure::BattleDeckInfo> deck, Done done) {
  StartRoutine(StateLoadCardImage(std::move(deck), std::move(done)));
}

// Holds the flag for the whole deck, so a second deck waits until the first is done and then finds
// shared images in the store. Empty slots and cards without a record are passed over and do not
// count as failures. An image that is missing makes the result false, but the rest are still
// loaded.
Routine AcBattleFactory::StateLoadCardImage(Ptr<structure::BattleDeckInfo> deck, Done done) {
  co_await Until([this] { return !m_isCardWorking; });
  m_isCardWorking = true;
  bool isSuccess = true;
  for (const Ptr<structure::CardInfo>& card : AcCardUtility::CardsOf(deck)) {
    const auto record = card ? AcMasterDataCard::GetRecordById(card->cardId) : nullptr;
    if (!record) continue;
    co_await StateLoadCardImage(record->file);
    if (!GetCardImage(record->file)) isSuccess = false;
  }
  m_isCardWorking = false;
  if (done) done(isSuccess);
}

Routine AcBattleFactory::StateLoadCardImage(std::string key) {
  return LoadInto(&m_CardImageContainer, std::move(key), "Card/ui_game_skill_");
}

Ptr<Texture> AcBattleFactory::GetCardImage(std::string_view key) const {
  return FindIn(m_CardImageContainer, key);
}

}  // namespace varnex
