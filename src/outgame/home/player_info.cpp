/*
 * Fills the header from the cached user. UpdateView waits for the account, icon and season point
 * tables before Show writes the labels, images and bars, because the level and the rank span are
 * worked out from those tables. ShowRank handles the rank part, and Updated is emitted at the end
 * of each Show.
 */
#include "outgame/home/player_info.h"

#include "app/presentation/enume_ext.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/season/season_ranking_tables.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/user.h"

namespace varnex::Main {
namespace {

using Windows::LoadedImage;

// Full when there is no span to fill.
float Progress(int gained, int span) {
  return span > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 1;
}

// A rank without a row gives 0. When that is the player's own rank, no positive span is left and
// Progress fills the bar.
int PointsToLeave(int rank) {
  const auto row = AcMasterDataSeasonPoint::GetByRank(rank);
  return row ? row->rank_up : 0;
}

}  // namespace

void PlayerInfo::Describe(Schema<PlayerInfo>& schema) {
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(igmLevel).Required();
  schema.VARNEX_FIELD(imgPrime).Required();
  schema.VARNEX_FIELD(imgOfficial).Required();
  schema.VARNEX_FIELD(imgBattleRank).Required();
  schema.VARNEX_FIELD(txtBattlePoint).Required();
  schema.VARNEX_FIELD(imgBattlePoint).Required();
  schema.VARNEX_FIELD(txtMoney).Required();
  schema.VARNEX_FIELD(txtBattleExp).Required();
}
VARNEX_COMPONENT(PlayerInfo);

void PlayerInfo::UpdateView() {
  CacheData::ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataExItemIcon,
                                        AcMasterDataSeasonPoint>()
      .Subscribe(this, [this] {
        // The user is read once the tables have arrived, not when UpdateView was called; with no
        // user cached the header stays as it was.
        if (const auto& user = CacheData::ObservableUserData::User()) Show(user);
      });
}

void PlayerInfo::Show(const Ptr<structure::User>& user) {
  const AcMasterDataAccount::LevelData level = AcMasterDataAccount::GetLevelData(user->exp);
  txtName->SetText(user->name);
  txtLevel->SetText(std::to_string(level.level));
  igmLevel->SetFillAmount(Progress(level.acquiredExp, level.requireExp));
  LoadedImage::Load(*imgIcon, UserEx::IconPath(user));
  imgPrime->Object().SetActive(UserEx::IsPrime(user));
  m_officialIcon = UserEx::SetOfficialIcon(user, *imgOfficial);
  ShowRank(*user);
  // The cap limits the label alone; the user's amount is left untouched.
  txtMoney->SetText(std::to_string(std::min(UserEx::Money(user, false), MAX_BIT_MONEY_ON_DISPLAY)));
  SetBattleEnergyText(std::min(user->battleExp, MAX_CARD_ENERGY_ON_DISPLAY));
  // Emitted last, so listeners find the texts already set.
  Updated.Emit();
}

// The table's points are running totals, so a rank starts where the one before it ends. If the
// previous rank is left at 100 points and this one at 250, a player with 180 sees 80/150 and a bar
// just over half full.
void PlayerInfo::ShowRank(const structure::User& user) {
  const int rank = static_cast<int>(user.battleRank);
  const bool isTop = user.battleRank == structure::BattleRank::BATTLE_RANK_S9;
  const int start = rank > 0 ? PointsToLeave(rank - 1) : 0;
  const int points = user.battlePoint - start;
  // The top rank has no end: its span of 0 gives a full bar, and the label shows "-" instead of a
  // number.
  const int span = isTop ? 0 : PointsToLeave(rank) - start;
  LoadedImage::Load(*imgBattleRank, EnumeExt::RankPath(rank));
  txtBattlePoint->SetText(fmt::format("{}/{}", points, isTop ? "-" : std::to_string(span)));
  imgBattlePoint->SetFillAmount(Progress(points, span));
}

void PlayerInfo::SetBattleEnergyText(int battleEnergy) {
  txtBattleExp->SetText(std::to_string(battleEnergy));
}

}  // namespace varnex::Main
