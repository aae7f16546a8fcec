/*
 * Declares the screens that show drawn cards, from the reveal of each card to the result pages.
 * GachaCardView keeps the list of cards and refers to both result views, one built around a single
 * card and one around a tiled panel. The panel takes the draw's whole answer, while each tile is
 * filled from one MultipleGachaCardItem. Tiles refer to the single-card view as well, so that view
 * has more than one holder and must not count on following a reveal.
 */
#pragma once

#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "outgame/draw/base_play_gacha_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/structure/card.h"

namespace varnex {
// Names alone are enough here, because these types appear only inside references and pointers. A
// source file that calls into one of them needs its full header.
class CountTween;
class Texture;
class Tween;
class UiButton;
class UiGroup;
class UiImage;
class UiRect;
class UiText;
}  // namespace varnex

namespace varnex::Main::World {
class CardImageControl;
}  // namespace varnex::Main::World

// The views that close the road of a card draw: the card-by-card reveal and the two results.
namespace varnex::Main::Vavuze::CardGacha {

// Declared ahead because GachaCardView refers to both result views before their definitions
// further down.
class CardGachaResultView;
class MultipleGachaResultView;

// Turns the drawn cards over one by one on the home world's card.
class GachaCardView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GachaCardView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;
  // From the card draw's stage, which hands the home back under its flash: the reveal begins as
  // soon as the flash covers the change.
  void ShowNoStackUnderFlash();

 private:
  void Reset();
  void RevealNext();
  void OnRevealed(const structure::CardInfo& drawn, int rarity);
  Routine WaitForReveal();
  Observable<> Next();
  Observable<> Skip();
  Observable<> LeaveFor(bool single);

  Ref<SceneObject> imgNew;
  Ref<UiImage> imgGainRarity0;
  Ref<SceneObject> imgLight;
  Ref<UiText> txtCardPage;
  Ref<UiText> txtGetCount;
  Ref<UiButton> btnNext;
  Ref<UiButton> btnSkip;
  Ref<SceneObject> imgFE01;
  Ref<SceneObject> imgFE02;
  Ref<CardGachaResultView> cardGachaResultView;
  Ref<MultipleGachaResultView> multipleGachaResultView;
  float transitionDuration = 0.6f;

  std::vector<Ref<Tween>> twnResultRoot;
  Ref<UiGroup> canvasGroup;
  int totalCardCount = 0;
  int cardId = 0;
  bool isSingle = false;
  // Held by pointer, so a change made through an entry is seen by every holder of that card,
  // unlike the two copies in MultipleGachaCardItem.
  std::vector<Ptr<structure::CardInfo>> cards;
  Subscription tmpDisposable;
};

// Has a second way in besides the normal display calls: a CardGachaResult request arrives through
// OpenBy.
class CardGachaResultView final : public Common::MainContentView,
                                  public Common::IOpenedBy<Common::CardGachaResult> {
 public:
  static void Describe(Schema<CardGachaResultView>& schema);

  void OpenBy(const Common::CardGachaResult& request) override;

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  // Returns nothing, so unlike BeforeDisplay it cannot make the caller wait for a load or answer
  // false.
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;
  void SetData();

 private:
  void ShowUnknown();
  void SetExperience(int added, int bonus);

  Ref<UiText> txtTitle;
  Ref<UiText> txtCardLevel;
  Ref<UiText> txtAquiredCount;
  Ref<UiText> txtRequireCount;
  Ref<UiText> txtLimitBreakable;
  Ref<UiText> txtPar;
  Ref<SceneObject> imgLimitBreakable;
  Ref<UiText> txtSkillInfo;
  Ref<UiText> txtSkillCoolDown;
  Ref<UiText> txtSkillCast;
  Ref<UiText> txtAddBattleExp;
  Ref<UiText> txtAddBonusBattleExp;
  Ref<CountTween> twnAddTotalBattleExp;
  Ref<UiButton> btnToReinforce;
  Ref<UiRect> limitLevelTextRoot;
  Vec2 defaultLimitLevelText{0};
  Vec2 offsetLimitLevelText{0};
  int tmpCardId = 0;
};

// Everything one tile needs. The two CardInfo members are separate values of the same type, so
// swapping them in an initializer still compiles; keep to the declared order. The master record is
// shared and read-only.
struct MultipleGachaCardItem {
  structure::CardInfo ownCardInfo;
  structure::CardInfo cardInfo;
  Ptr<const AcMasterDataCardRecord> cardMaster;
  AcMasterDataCardExp::LevelData after;
};

class MultipleGachaCardComponent final : public Common::CustomListViewItem<MultipleGachaCardItem> {
 public:
  static void Describe(Schema<MultipleGachaCardComponent>& schema);
  // The item comes by reference, so anything a later click needs has to be copied out during the
  // call.
  void SetData(const MultipleGachaCardItem& item) override;
  void OnStart() override;

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLimitBreak;
  Ref<UiText> txtCardLevel;
  Ref<SceneObject> isNew;
  Ref<SceneObject> imgShining;
  Ref<UiText> txtAquiredCount;
  Ref<UiText> txtRequireCount;
  Ref<UiText> txtPar;
  Ref<UiText> txtGetCount;
  Ref<UiText> txtTextWindow01;
  Ref<UiImage> colTextWindow00;
  Ref<UiImage> colTextWindow01;
  Ref<UiButton> btnCardInfo;
  Ref<CardGachaResultView> cardGachaResultView;
};

// The template arguments tie tile and item together: the component's own list item base must name
// the same item type, so change both at once.
class MultipleGachaCardPanel final
    : public Common::CustomTileView<MultipleGachaCardComponent, MultipleGachaCardItem> {
 public:
  static void Describe(Schema<MultipleGachaCardPanel>& schema);
  using CustomListView::SetData;
  // Declaring this overload would hide the inherited SetData from name lookup; the using line
  // above keeps both callable.
  void SetData(const message::ResPlayCardGacha& answer);
  void Refresh();
};

// Builds on BasePlayGachaView, unlike the other views here, as it also offers a further draw
// through btnAgain.
class MultipleGachaResultView final : public BasePlayGachaView {
 public:
  static void Describe(Schema<MultipleGachaResultView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void OnStart() override;
  void UpdateData();

 private:
  bool MayDrawAgain(const message::ResPlayCardGacha& answer) const;
  Observable<> LoadTilePictures();

  Ref<MultipleGachaCardPanel> panel;
  Ref<UiText> txtAddBattleExp;
  Ref<UiText> txtAddBonusBattleExp;
  Ref<CountTween> twnAddTotalBattleExp;
  Ref<UiButton> btnAgain;
  // Kept as a member so that the view goes on holding the textures after the load that fetched
  // them has finished.
  std::vector<Ptr<Texture>> m_tilePictures;
};

}  // namespace varnex::Main::Vavuze::CardGacha
