#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex::Main::Account::DeckEdit {

// Shows the home world's card picture on its own, turning it face up as the view comes and face
// down as it goes.
class MenuCardView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MenuCardView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
};

}  // namespace varnex::Main::Account::DeckEdit
