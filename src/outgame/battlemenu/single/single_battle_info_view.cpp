/*
 * Fills the screen that presents one challenge before it is fought. BeforeDisplay loads the tables
 * and the player's data, and then SetData takes the hero and the challenge number from the shared
 * MainViewArgs. It hands both to BotTeamList, which turns them into bot ids, and a BotTeam cell
 * draws one bot with its cards. The table lookups in these methods do not wait for a load, so they
 * rely on BeforeDisplay having finished its loads first.
 */
#include "outgame/battlemenu/single/single_battle_info_view.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/single/single_tables.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Battle::Single {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Windows::LoadedImage;

// BotTeam::SetData indexes both text lists with at() up to this count, so a layout with fewer than
// four entries in either makes it throw.
constexpr int kDeckSize = 4;

// Puts the pictures into their images together, once all have arrived.
void LoadTogether(const std::vector<std::string>& paths, const std::vector<Ref<UiImage>>& images,
                  Owner* owner) {
  // One load is made for each path, even an empty one, so that texture i belongs to image i. An
  // empty path and a failed load both give a null texture; without the Catch, one failure would
  // keep the whole group from arriving.
  std::vector<Observable<Ptr<Texture>>> loads;
  for (const std::string& path : paths) {
    loads.push_back(path.empty()
                        ? Observe::Return(Ptr<Texture>())
                        : LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).Catch(
                              [](const StreamError&) { return Observe::Return(Ptr<Texture>()); }));
  }
  // The images are captured by value, as the textures can arrive after the caller's vectors are
  // gone.
  Observe::Zip(loads).Subscribe(owner, [images](const std::vector<Ptr<Texture>>& textures) {
    for (size_t i = 0; i < textures.size() && i < images.size(); ++i) {
      // An image without a texture is left as it is and is not enabled here.
      if (!images[i] || !textures[i]) continue;
      images[i]->SetSprite(textures[i]);
      images[i]->SetEnabled(true);
    }
  });
}

}  // namespace

void BotTeam::SetData(const int& botId) {
  const auto bot = AcMasterDataSingleBot::GetRecordById(botId);
  const auto hero = bot ? AcMasterDataHero::GetById(bot->hero_id) : nullptr;
  // This comes before the early return, so the hero picture is loaded anew for an unknown bot as
  // well, while the cards and texts are left untouched.
  LoadedImage::Load(*imgHero, hero ? hero->UiGameDeck(bot->variation_no) : "");
  if (!bot) return;
  // Card and level are paired by slot, and the index of the slot also selects the texts and images
  // below.
  const std::array<std::pair<int, int>, kDeckSize> cards{{{bot->card1_id, bot->card1_lv},
                                                          {bot->card2_id, bot->card2_lv},
                                                          {bot->card3_id, bot->card3_lv},
                                                          {bot->card4_id, bot->card4_lv}}};
  std::vector<std::string> pictures;
  std::vector<std::string> rarities;
  for (int i = 0; i < kDeckSize; ++i) {
    const auto [cardId, level] = cards[i];
    const auto card = AcMasterDataCard::GetRecordById(cardId);
    // A card without a record still adds an entry. Skipping it would move the pictures of the
    // later slots one image forward.
    pictures.push_back(card ? card->DeckImage() : "");
    rarities.push_back(card ? card->ImageRarity() : "");
    txtLevel.at(i)->SetText(std::to_string(level));
    const int limitBreak = AcMasterDataCardExp::GetLimitBreakLevel(cardId, level);
    txtLimitBreak.at(i)->SetText(std::to_string(limitBreak));
    txtLimitBreak.at(i)->Object().Parent()->SetActive(limitBreak > 0);
  }
  // Rarities and pictures are two separate groups: each appears as a whole, but neither waits for
  // the other.
  LoadTogether(rarities, imgRarity, Disposables());
  LoadTogether(pictures, imgCard, Disposables());
}

void BotTeam::Describe(Schema<BotTeam>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
}
VARNEX_COMPONENT(BotTeam);

// A challenge names three enemies; an id of 0 names none, and as the battle then sends no bot for
// it, the list shows no empty cell for it either.
void BotTeamList::SetData(int heroId, int challengeNo) {
  const auto challenge = AcMasterDataSingleChallenge::GetRecordByKey(heroId, challengeNo);
  std::vector<int> bots;
  if (challenge) {
    for (const int botId :
         {challenge->enemy_bot_id_1, challenge->enemy_bot_id_2, challenge->enemy_bot_id_3}) {
      if (botId != 0) bots.push_back(botId);
    }
  }
  // The list is set even when the challenge has no record, which empties it instead of keeping the
  // bots of an earlier challenge. Ids 12, 0 and 15 give two cells, for 12 and 15.
  SetDataSource(std::move(bots));
  UpdateItems();
}
VARNEX_COMPONENT(BotTeamList);

Observable<bool> SingleBattleInfoView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataHero, AcMasterDataCard, AcMasterDataCardExp,
                                        AcMasterDataSingleBot, AcMasterDataSingleChallenge>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CHALLENGE),
             ObservableUserData::GetCard(true), ObservableUserData::GetDeck(true),
             ObservableUserData::GetSingleBoard(true))
      .Select([this](Unit) {
        // SetData runs after all five loads are done, and it either completes or throws, so this
        // step does not answer false.
        SetData();
        return true;
      });
}

void SingleBattleInfoView::SetData() {
  const Common::MainViewArgs& arguments = *Common::MainViewArgs::Instance();
  const int heroId = arguments.SingleHeroId;
  const int challengeNo = arguments.SingleChallengeNo;
  const auto challenge = AcMasterDataSingleChallenge::GetRecordByKey(heroId, challengeNo);
  // The check stands before the first change to a widget, so a wrong hero or number leaves the
  // screen as it was.
  if (!challenge) {
    throw std::runtime_error(fmt::format("hero {} has no challenge {}", heroId, challengeNo));
  }
  objClear->SetActive(ObservableUserData::IsClearSingleBattle(heroId, challengeNo));
  txtRule->SetText(challenge->GetRuleText());
  botTeamList->SetData(heroId, challengeNo);
}

void SingleBattleInfoView::Describe(Schema<SingleBattleInfoView>& schema) {
  schema.Extends<MainContentView>();
  // SetData uses these three fields without a null check, so Required must stay on them.
  schema.VARNEX_FIELD(objClear).Required();
  schema.VARNEX_FIELD(txtRule).Required();
  schema.VARNEX_FIELD(botTeamList).Required();
  schema.VARNEX_FIELD(btnStart);
}
VARNEX_COMPONENT(SingleBattleInfoView);

}  // namespace varnex::Main::Battle::Single
