/*
 * Answers other tabs' questions about collection pages by testing the view's concrete type, which
 * spares those tabs the page headers.
 */
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/collection/deckedit/menu_card_view.h"
#include "outgame/collection/hero/hero_profile_view.h"
#include "outgame/home/tab_routes.h"

namespace varnex::Main {
namespace {

using Vavuze::CardGacha::CardInfoView;

// Opens the collection's pages for the other tabs.
class Routes final : public Common::ICollectionRoutes {
 public:
  // A null view gives false, as dynamic_cast passes null through.
  bool HoldsOffInvitations(const Common::MainContentView* view) override {
    return dynamic_cast<const Vavuze::HeroProfileView*>(view) != nullptr ||
           dynamic_cast<const CardInfoView*>(view) != nullptr ||
           dynamic_cast<const Account::DeckEdit::MenuCardView*>(view) != nullptr;
  }

  bool IsCardPage(const Common::MainContentView* view) override {
    return dynamic_cast<const CardInfoView*>(view) != nullptr;
  }
};

Routes kRoutes;
// Registers during static initialization; kRoutes stands first because objects in one source file
// are initialized in order.
const bool kRegistered = Common::RegisterTabRoutes<Common::ICollectionRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main
