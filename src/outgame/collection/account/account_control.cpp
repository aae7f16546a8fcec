/*
 * Holds the account area's views, as set by the layout, and opens the profile view on request.
 */
#include "outgame/collection/account/account_control.h"

#include "engine/scene/schema.h"
#include "outgame/home/main_content_view.h"

namespace varnex::Main::Account {

void AccountControl::ShowProfileView() {
  // The field is not required, so it may be empty, and the call then does nothing.
  if (profileView) profileView->Show();
}

void AccountControl::Describe(Schema<AccountControl>& schema) {
  // Code using another of these fields needs the same check.
  schema.VARNEX_FIELD(heroListView);
  schema.VARNEX_FIELD(heroProfileView);
  schema.VARNEX_FIELD(editDeckView2);
  schema.VARNEX_FIELD(cardInfoView);
  schema.VARNEX_FIELD(analyzeBattleView);
  schema.VARNEX_FIELD(phraseSlotView);
  schema.VARNEX_FIELD(phraseListView);
  schema.VARNEX_FIELD(profileView);
  schema.VARNEX_FIELD(accountView);
  schema.VARNEX_FIELD(menuCardView);
  schema.VARNEX_FIELD(myProfileView);
  schema.VARNEX_FIELD(heroReportView);
}
VARNEX_COMPONENT(AccountControl);

}  // namespace varnex::Main::Account
