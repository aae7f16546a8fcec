/*
 * Shows the rewards of the levels reached, taking one level off the front of item for each page.
 * The tables are loaded before the first page, and btnNext draws the following one. On the last
 * page, players without the prime pass are also offered the way to the shop.
 */
#include "outgame/windows/rewards/lv_up_reward_get.h"

#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "outgame/home/screen_requests.h"
#include "outgame/windows/rewards/reward_face.h"
#include "outgame/windows/window_support.h"

namespace varnex::Main::Windows {

void LvUpRewardGet::OnWindowStart() {
  OnClick(btnPrime, [this] {
    Close();
    Common::OpenScreen(Common::Shop{});
  });
  OnClick(btnNext, [this] {
    OnOpen.Emit();
    UpdateView();
  });
}

void LvUpRewardGet::BeforeOpen(const std::vector<int>& levels) {
  OfferNextOrClose(btnNext, false);
  m_load = Observe::WhenAllDone(LoadRewardData(),
                                CacheData::ObservableMasterData::Load<AcMasterDataAccount>())
               .Subscribe([this] { UpdateView(); });
}

void LvUpRewardGet::UpdateView() {
  // An empty list leaves the buttons as BeforeOpen set them.
  if (item.empty()) return;
  const auto level = AcMasterDataAccount::GetRecordById(item.front());
  txtLevel->SetText(std::to_string(item.front()));
  // Removed before the buttons are set, so that an empty item below means this is the last page.
  // With levels {4, 5}, page 4 leaves {5} and offers next; page 5 leaves nothing.
  item.erase(item.begin());
  // A level without a record gives reward 0, which blanks the face.
  rewardNomal->SetData(level ? level->reward_id_normal : 0);
  rewardPrime->SetData(level ? level->reward_id_prime : 0);

  const bool isMember = IsPrimeMember();
  imgBase->SetActive(isMember);
  imgLock->SetActive(!isMember);
  OfferNextOrClose(btnNext, !item.empty());
  btnPrime->Object().SetActive(item.empty() && !isMember);
  txtReccomentPrime->SetActive(item.empty() && !isMember);
}

void LvUpRewardGet::Describe(Schema<LvUpRewardGet>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(rewardNomal).Required();
  schema.VARNEX_FIELD(rewardPrime).Required();
  schema.VARNEX_FIELD(imgBase).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(btnNext).Required();
  schema.VARNEX_FIELD(btnPrime).Required();
  schema.VARNEX_FIELD(txtReccomentPrime).Required();
}
VARNEX_COMPONENT(LvUpRewardGet);

}  // namespace varnex::Main::Windows
