/*
 * Fills the rank-up window from the new rank. BeforeOpen loads the two rank images and hides the
 * optional parts, then goes on to the unlocked cards and mode only for a highest-ever rank. The
 * tournament banner is set at once, while the enjoy banner waits for master data and a download,
 * so its title and image appear later or not at all.
 */
#include "outgame/windows/notices/battle_rank_up.h"

#include "app/presentation/enume_ext.h"
#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/text/web_addresses.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "platform/web/web_texture_cache.h"

namespace varnex::Main::Windows {
namespace {

// Filters a local list down to the non-event cards gained at exactly this rank, highest star_max
// first. The sort is stable, so star_max values 3, 5, 3 become 5, 3, 3 with the two 3s in their
// table order.
AcMasterDataCard::List CardsUnlockedAt(int rank) {
  AcMasterDataCard::List cards = AcMasterDataCard::GetList();
  std::erase_if(cards,
                [rank](auto& card) { return card->get_rank != rank || card->is_event != 0; });
  std::ranges::stable_sort(cards, std::greater(), [](auto& card) { return card->star_max; });
  return cards;
}

Observable<Ptr<Texture>> LoadEnjoyBanner(bool is2on2) {
  using Data = CacheData::ObservableMasterData;
  const Observable<> loaded = Observe::WhenAllDone(
      Data::Load<AcMasterDataArenaEnjoyMatch, AcMasterDataArenaCustomRule,
                 AcMasterDataCustomRule>(),
      Data::LoadText(TEXT_GROUP_INDEX::ARENA), Data::LoadText(TEXT_GROUP_INDEX::ARENATEXT),
      Data::LoadText(TEXT_GROUP_INDEX::MAIN));
  // The arena and its banner text are looked up only here, after the tables and texts have loaded.
  return loaded.SelectMany([is2on2] {
    const auto arena = AcMasterDataArenaEnjoyMatch::CurrentArena(is2on2);
    return WebTextureCache::Instance()->LoadTextureAsObservable(
        arena ? WebAddresses::OfText(TEXT_GROUP_INDEX::ARENA, arena->banner_url) : "");
  });
}

}  // namespace

void BattleRankUp::BeforeOpen(const RankUp& rankUp) {
  const auto [newRank, isHighestEver, isSeasonHighest] = rankUp;
  const int rank = static_cast<int>(newRank);
  // Rank 5 shows images 4 and 5; the max keeps rank 0 from asking for -1, so it shows 0 twice.
  LoadedImage::Load(*imgRankBefore, EnumeExt::RankPath(std::max(rank - 1, 0)));
  LoadedImage::Load(*imgRankAfter, EnumeExt::RankPath(rank));
  // Lets go of an earlier opening's banner load, so that a late banner can't appear for this rank.
  m_bannerLoad = {};
  imgBattleCompe->Object().SetActive(false);
  imgBattleEnjoy->Object().SetActive(false);
  txtBattleTitle->Object().Parent()->SetActive(false);
  objNoUnlock->Parent()->SetActive(isHighestEver);
  if (!isHighestEver) return;
  ShowUnlockedCards(rank);
  ShowUnlockedMode(rank);
}

void BattleRankUp::ShowUnlockedCards(int rank) {
  const AcMasterDataCard::List cards = CardsUnlockedAt(rank);
  objUnlockCard->SetActive(!cards.empty());
  objNoUnlock->SetActive(cards.empty());
  txtOpenCardNum->SetText(std::to_string(cards.size()));
  for (UiImage* blank : imgNoCard) LoadedImage::Load(*blank, AcMasterDataCard::DummyFilePath);
  // The number shown counts all the cards, but only as many as there are slots get a picture: with
  // 7 cards and 5 slots the text says 7 and five are drawn. With 2 cards the last three slots are
  // hidden through their parents. imgCardRank needs an entry for each filled slot, or at() throws.
  for (size_t slot = 0; slot < imgCard.size(); ++slot) {
    imgCard[slot]->Object().Parent()->SetActive(slot < cards.size());
    if (slot >= cards.size()) continue;
    LoadedImage::Load(*imgCard[slot], cards[slot]->DeckImage());
    LoadedImage::Load(*imgCardRank.at(slot), cards[slot]->ImageRarity());
  }
}

void BattleRankUp::ShowUnlockedMode(int rank) {
  // The first match wins, so a rank set for several modes shows one of them, the tournament before
  // the enjoy modes. A rank that matches none leaves the title and banners hidden.
  if (rank == ToInt(TunableOf(Tunables::kCompeLowestRank))) {
    ShowModeTitle(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ENTRANCE_TITLE")));
    imgBattleCompe->Object().SetActive(true);
    LoadedImage::Load(*imgBattleCompe,
                      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ENTRANCE_BANNER_NORMAL")));
  } else if (rank == ToInt(TunableOf({"ENJOY_ARENA_PARAM", 1}))) {
    ShowEnjoyBanner(false);
  } else if (rank == ToInt(TunableOf({"ENJOY_ARENA_PARAM", 2}))) {
    ShowEnjoyBanner(true);
  }
}

void BattleRankUp::ShowEnjoyBanner(bool is2on2) {
  const auto show = [this, is2on2](const Ptr<Texture>& banner) {
    // A missing banner leaves the title hidden too, as does a failed load, which CatchIgnore drops
    // before it gets here.
    if (!banner) return;
    ShowModeTitle(AcMasterDataText::GetText(is2on2
                                                ? TEXT_ID_MAIN("TX_MAIN_BATTLE_2ON2")
                                                : TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_ENJOY_BATTLE")));
    imgBattleEnjoy->Object().SetActive(true);
    imgBattleEnjoy->SetSprite(banner);
  };
  m_bannerLoad = LoadEnjoyBanner(is2on2).CatchIgnore().Subscribe(show);
}

void BattleRankUp::ShowModeTitle(const std::string& title) {
  txtBattleTitle->SetText(title);
  txtBattleTitle->Object().Parent()->SetActive(true);
}

void BattleRankUp::Describe(Schema<BattleRankUp>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(imgRankBefore).Required();
  schema.VARNEX_FIELD(imgRankAfter).Required();
  schema.VARNEX_FIELD(objUnlockCard).Required();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgCardRank).Required();
  schema.VARNEX_FIELD(txtOpenCardNum).Required();
  schema.VARNEX_FIELD(imgNoCard).Required();
  schema.VARNEX_FIELD(objNoUnlock).Required();
  schema.VARNEX_FIELD(txtBattleTitle).Required();
  schema.VARNEX_FIELD(imgBattleCompe).Required();
  schema.VARNEX_FIELD(imgBattleEnjoy).Required();
}
VARNEX_COMPONENT(BattleRankUp);

}  // namespace varnex::Main::Windows
