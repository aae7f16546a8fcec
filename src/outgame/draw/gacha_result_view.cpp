/*
 * Fills the result page of a hero draw and controls how it closes. BeforeDisplay loads tables,
 * texts and the player's heroes together, then writes the hero named in the shared MainViewArgs
 * into the widgets. Leaving goes through OnBackButton, which agrees at once or lets FadeOutRoutine
 * answer when the draw sequence has finished its fade.
 */
#include "outgame/draw/gacha_result_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/reward/item_tables.h"
#include "outgame/draw/sequences/hero_gacha_sequence.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Vavuze::HeroGacha {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

void GachaResultView::OnStart() {
  // Set ahead of the base OnStart, so the flag already holds while the base start-up runs.
  BtnBack2BtnOther = true;
  MainContentView::OnStart();
  // Takes the manager's back path instead of closing the view here; without a manager the click
  // does nothing.
  btnReturn->Clicked().Subscribe(this, [] {
    if (const Ref<Common::MainContentViewManager> manager = Manager()) manager->OnClickBackButton();
  });
}

Observable<bool> GachaResultView::BeforeDisplay(MainContentView*) {
  if (MainControl::IsValid()) {
    if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
  }
  using enum TEXT_GROUP_INDEX;
  const Ref<GachaResultView> self(this);
  // All four loads must be done before the block below runs, since it reads the hero table and the
  // new-hero list directly.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroChallenge,
                                        AcMasterDataHeroLevel, AcMasterDataCardSkill,
                                        AcMasterDataTicket>(),
             ObservableMasterData::LoadText(MAIN), ObservableMasterData::LoadText(HERO),
             ObservableUserData::GetHero(true))
      .Select([self](Unit) {
        const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
        const int variation = args.ConfirmpVariationNo;
        const auto hero = AcMasterDataHero::GetById(static_cast<int>(args.ConfirmHeroId));
        // An id with no record clears the texts, so those of an earlier hero do not stay on
        // screen.
        self->txt00HeroName->SetText(hero ? hero->Name() : "");
        self->txt00HeroInfo->SetText(hero ? hero->Info() : "");
        self->txtHeroVariation->SetText(hero ? hero->VariationName(variation) : "");
        self->txtIllustrator->SetText(hero ? hero->Illust() : "");
        self->txtCharactorVoice->SetText(hero ? hero->Cv() : "");
        // Both marks go off first because the view may be shown again; at most one is turned back
        // on below.
        self->imgNewHero->SetActive(false);
        self->imgNewVariation->SetActive(false);
        // A reference to the shared list, not a copy, so clearing it below keeps a later display
        // from showing the same mark again. Only the front pair decides: (12, 0) turns on
        // imgNewHero, (12, 3) turns on imgNewVariation.
        std::vector<std::pair<int, int>>& drawn = ObservableUserData::HeroNewList();
        if (!drawn.empty()) {
          (drawn.front().second == 0 ? self->imgNewHero : self->imgNewVariation)->SetActive(true);
          drawn.clear();
        }
        if (hero) Windows::LoadedImage::Load(*self->img00HeroRole, hero->UiIcon());
        // A failed load never gets here; Catch turns its StreamError into false, so the caller
        // receives an answer and not an error.
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

Observable<bool> GachaResultView::OnBackButton(MainContentView*) {
  if (!IsFadeWhenBack) return Observe::Return(true);
  const Ref<GachaResultView> self(this);
  return Observe::FromRoutine<bool>(
      [self](Observer<bool> answer) { return self->FadeOutRoutine(answer); });
}

// Gives exactly one answer and then completes, on either path.
Routine GachaResultView::FadeOutRoutine(Observer<bool> answer) {
  // A second press during the fade is answered false here, so the fade is not started twice; the
  // first press still gets its true.
  if (!GachaSequence || GachaSequence->IsCloseResultViewStarted()) {
    answer.OnNext(false);
    answer.OnCompleted();
    co_return;
  }
  // Must come before the wait, which checks once per frame for the end of this fade. The sequence
  // is tested again each time, so if it goes away meanwhile the wait ends and the answer is still
  // true.
  GachaSequence->StartCloseResultView();
  while (GachaSequence && !GachaSequence->IsCloseResultViewFadeEnd()) co_await NextFrame();
  answer.OnNext(true);
  answer.OnCompleted();
}

void GachaResultView::Describe(Schema<GachaResultView>& schema) {
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(img00HeroRole).Required();
  schema.VARNEX_FIELD(txt00HeroName).Required();
  schema.VARNEX_FIELD(txt00HeroInfo).Required();
  schema.VARNEX_FIELD(txtHeroVariation).Required();
  schema.VARNEX_FIELD(txtIllustrator).Required();
  schema.VARNEX_FIELD(txtCharactorVoice).Required();
  schema.VARNEX_FIELD(imgNewHero).Required();
  schema.VARNEX_FIELD(imgNewVariation).Required();
  schema.VARNEX_FIELD(btnReturn).Required();
  // Unlike the fields above, these two are not marked required; FadeOutRoutine checks the sequence
  // for null before using it.
  schema.VARNEX_FIELD(GachaSequence);
  schema.VARNEX_FIELD(IsFadeWhenBack);
}
// Registered under a string that differs from the class name, so renaming the class does not
// change the registered name.
VARNEX_COMPONENT_AS(GachaResultView, "HeroGachaResultView");

}  // namespace varnex::Main::Vavuze::HeroGacha
