/*
 * Builds a list with one row for each account level record and opens it at the player's level.
 * BeforeDisplay loads the main texts and the master tables first, because the rows and their
 * rewards are looked up in those tables. RightComponent::SetData then draws a row, and the
 * player's level, worked out from experience, decides both the done marks and the scroll position.
 */
#include "outgame/collection/account/account_view.h"

#include <cmath>

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/reward/reward_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::Account {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

// Falls back to level 1 while there is no user, so the list still opens at its top.
int PlayerLevel() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? AcMasterDataAccount::GetLevelData(user->exp).level : 1;
}

// A reward id without a record blanks the text and hides the image. The found case switches the
// image on again, since an earlier call may have hidden it.
void ShowReward(int rewardId, UiText& text, UiImage& image) {
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  if (!reward) {
    text.SetText("");
    image.Object().SetActive(false);
    return;
  }
  image.Object().SetActive(true);
  text.SetText(reward->Value());
  Windows::LoadedImage::Load(image, reward->Icon());
}

}  // namespace

// The factor includes the base amount: 1.25 gives "25 %UP" and 1.0 gives "0 %UP".
std::string CardExpBonus(float expRatio) { return Format("{0:f0} %UP", (expRatio - 1) * 100); }

void RightComponent::SetData(const RightItem& item) {
  txtLevel->SetText(std::to_string(item->level));
  txtChallenge->SetText(std::to_string(item->panel));
  txtTimeReward->SetText(std::to_string(item->tm_slot));
  txtDeck->SetText(std::to_string(item->deck_slot));
  // The normal reward decides for both: without its record the prime reward is blanked too,
  // whatever its id. With it, ShowReward still checks the prime id by itself.
  if (AcMasterDataReward::GetRecordById(item->reward_id_normal)) {
    ShowReward(item->reward_id_normal, *txtReward, *imgReward);
    ShowReward(item->reward_id_prime, *txtPrimeReward, *imgPrimeReward);
  } else {
    for (UiText* text : {txtReward.Get(), txtPrimeReward.Get()}) text->SetText("");
    for (UiImage* image : {imgReward.Get(), imgPrimeReward.Get()}) image->Object().SetActive(false);
  }
  txtCardExp->SetText(CardExpBonus(item->exp_ratio));
  // The player's own level counts as done: at level 7 the rows up to 7 are marked and row 8 is
  // not.
  imgDone->SetActive(PlayerLevel() >= item->level);
}

void RightComponent::Describe(Schema<RightComponent>& schema) {
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtChallenge).Required();
  schema.VARNEX_FIELD(txtReward).Required();
  schema.VARNEX_FIELD(imgReward).Required();
  schema.VARNEX_FIELD(txtPrimeReward).Required();
  schema.VARNEX_FIELD(imgPrimeReward).Required();
  schema.VARNEX_FIELD(txtTimeReward).Required();
  schema.VARNEX_FIELD(txtDeck).Required();
  schema.VARNEX_FIELD(txtCardExp).Required();
  schema.VARNEX_FIELD(imgDone).Required();
}
VARNEX_COMPONENT(RightComponent);
VARNEX_COMPONENT(RightPanel);

Observable<bool> AccountView::BeforeDisplay(MainContentView* preview) {
  const Ref<AccountView> self = this;
  return Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataReward,
                                                         AcMasterDataCard, AcMasterDataHero>())
      .Select([self](Unit) {
        // The view may be gone by the time the loads finish, so the handle is tested before any
        // member is touched.
        if (!self) return false;
        std::vector<RightItem> rows;
        for (const auto& level : AcMasterDataAccount::GetRecordList()) rows.push_back(level);
        self->rightPanel->SetNewItems(std::move(rows));
        self->rightPanel->UpdateItems();
        // Turns a level, counted from 1, into a row index, counted from 0: level 12 scrolls to row
        // 11. This relies on the records running from level 1 upwards without gaps.
        self->rightPanel->ScrollTo(std::max(PlayerLevel() - 1, 0));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void AccountView::Describe(Schema<AccountView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(rightPanel).Required();
}
VARNEX_COMPONENT(AccountView);

}  // namespace varnex::Main::Account::Account
