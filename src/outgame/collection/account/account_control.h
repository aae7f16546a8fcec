/*
 * Keeps one shared set of view references that code elsewhere reads through const accessors. An
 * accessor returns the member itself by const reference, so a caller sees its current value but
 * cannot point it elsewhere.
 */
#pragma once

#include "core/singleton.h"

namespace varnex::Main::Common {
// The forward declaration is enough for the handles kept here; code that calls into a view must
// include that view's header.
class MainContentView;
}  // namespace varnex::Main::Common

namespace varnex::Main::Account {

// Holds the collection and profile views of the main scene, so that other screens can reach them.
// Those that the scene lacks stay unset.
class AccountControl final : public Singleton<AccountControl> {
 public:
  using View = Common::MainContentView;

  static void Describe(Schema<AccountControl>& schema);

  // The result has the base type, so a caller that needs a concrete view must cast it, and must
  // allow for an unset reference first.
  const Ref<View>& HeroListView() const { return heroListView; }
  const Ref<View>& HeroProfileView() const { return heroProfileView; }
  const Ref<View>& EditDeckView2() const { return editDeckView2; }
  const Ref<View>& CardInfoView() const { return cardInfoView; }
  const Ref<View>& AnalyzeBattleView() const { return analyzeBattleView; }
  const Ref<View>& PhraseSlotView() const { return phraseSlotView; }
  const Ref<View>& PhraseListView() const { return phraseListView; }
  const Ref<View>& ProfileView() const { return profileView; }
  const Ref<View>& AccountView() const { return accountView; }
  const Ref<View>& MenuCardView() const { return menuCardView; }
  const Ref<View>& MyProfileView() const { return myProfileView; }
  const Ref<View>& HeroReportView() const { return heroReportView; }

  void ShowProfileView();

 private:
  Ref<View> heroListView;
  Ref<View> heroProfileView;
  Ref<View> editDeckView2;
  Ref<View> cardInfoView;
  Ref<View> analyzeBattleView;
  Ref<View> phraseSlotView;
  Ref<View> phraseListView;
  Ref<View> profileView;
  Ref<View> accountView;
  Ref<View> menuCardView;
  Ref<View> myProfileView;
  Ref<View> heroReportView;
};

}  // namespace varnex::Main::Account
