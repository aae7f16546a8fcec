/*
 * Turns the shared card picture to its front before the view displays, and puts it away on the way
 * back. Both steps are skipped while no CardImageControl exists, and the base view still runs.
 */
#include "outgame/collection/deckedit/menu_card_view.h"

#include "engine/scene/schema.h"
#include "outgame/home/world/card_image.h"

namespace varnex::Main::Account::DeckEdit {

using World::CardImageControl;

Observable<bool> MenuCardView::BeforeDisplay(MainContentView* preview) {
  if (CardImageControl::IsValid()) CardImageControl::Instance()->BackToFront();
  return MainContentView::BeforeDisplay(preview);
}

Observable<bool> MenuCardView::OnBackButton(MainContentView* preview) {
  if (CardImageControl::IsValid()) {
    // Without a preview view the picture is hidden instead of turned over.
    if (!preview) {
      CardImageControl::Instance()->Hide(1.0f);
    } else {
      CardImageControl::Instance()->FrontToBack();
    }
  }
  return MainContentView::OnBackButton(preview);
}

void MenuCardView::Describe(Schema<MenuCardView>& schema) { schema.Extends<MainContentView>(); }
VARNEX_COMPONENT(MenuCardView);

}  // namespace varnex::Main::Account::DeckEdit
