/*
 * Runs two warnings about full chip slots, which share the rules for when the shop offer and the
 * chips button are shown. Both close themselves before they open another screen. Only the first
 * reports a result: true from its battle button, false from any path through Close.
 */
#include "outgame/windows/notices/no_data_slot.h"

#include "app/scene_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/screen_requests.h"
#include "outgame/windows/window_support.h"

namespace varnex::Main::Windows {
namespace {

// The offer is the panel that holds the button.
void ShowPrimeOffer(const UiButton& btnPrime) {
  // Hides the whole panel for prime members, and for everyone in a lobby scene.
  btnPrime.Object().Parent()->SetActive(!IsPrimeMember() && !AcSceneManager::IsLobbyScene());
}

// The chips that fill the slots, to open one and so free its slot. Their cards lead to the home's
// screens, so a lounge offers none.
void ShowChips(const Ref<UiButton>& btnChips) {
  if (btnChips) btnChips->Object().SetActive(!AcSceneManager::IsLobbyScene());
}

}  // namespace

void NoDataSlot::OnWindowStart() {
  OnClick(btnBattle, [this] { CloseWith(true); });
  OnClick(btnPrime, [this] {
    // Close submits false here, so whoever waits for the answer doesn't start the battle while the
    // shop opens.
    Close();
    Common::OpenScreen(Common::Shop{});
  });
  if (btnChips) {
    OnClick(btnChips, [this] {
      Close();
      Common::OpenScreen(Common::TimeRewards{});
    });
  }
}

void NoDataSlot::BeforeOpen(const Common::VoidItem& none) {
  ShowPrimeOffer(*btnPrime);
  ShowChips(btnChips);
}

void NoDataSlot::Describe(Schema<NoDataSlot>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnBattle).Required();
  schema.VARNEX_FIELD(btnPrime).Required();
  // Not required, unlike the others, so a layout may lack this button and each use tests the
  // reference first.
  schema.VARNEX_FIELD(btnChips);
}
VARNEX_COMPONENT(NoDataSlot);

// There is no battle button here: this window offers ways to free or gain room, but none to go on
// regardless.
void NoDataSlot2::OnWindowStart() {
  OnClick(btnPrime, [this] {
    Close();
    Common::OpenScreen(Common::Shop{});
  });
  if (btnChips) {
    OnClick(btnChips, [this] {
      Close();
      Common::OpenScreen(Common::TimeRewards{});
    });
  }
}

void NoDataSlot2::BeforeOpen(const bool& is2on2) {
  // The item only picks the wording; the offers below follow the same rules for either kind of
  // battle.
  txtMessage->SetText(AcMasterDataText::GetText(is2on2 ? TEXT_ID_MAIN("TX_NODATASLOT_BODY_2ON2")
                                                       : TEXT_ID_MAIN("TX_NODATASLOT_BODY_03")));
  ShowPrimeOffer(*btnPrime);
  ShowChips(btnChips);
}

void NoDataSlot2::Describe(Schema<NoDataSlot2>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnPrime).Required();
  schema.VARNEX_FIELD(btnChips);
  schema.VARNEX_FIELD(txtMessage).Required();
}
VARNEX_COMPONENT(NoDataSlot2);

}  // namespace varnex::Main::Windows
