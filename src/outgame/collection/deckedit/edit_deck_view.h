#pragma once

#include <vector>

#include "engine/base/color.h"
#include "outgame/home/top_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Account::DeckEdit {

class CardEditWindow1;
class CardList;
class DeckButtonList;
class DeckCardList;
class DeckIconList;
class DeckParamPanel;

// Sends the decks that changed and the main deck, which becomes the friend deck too. The answer's
// decks and the main deck go into the cache as the server's.
Observable<bool> SendDeckList(std::vector<Ptr<structure::DeckInfo>> changes, int mainDeckNo);

// The Cards tab: the saved decks, their cards and every card of the game. Edits go into the cached
// decks at once and reach the server in one request when the player leaves.
class EditDeckView2 final : public CardTopView {
 public:
  static void Describe(Schema<EditDeckView2>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void SetVisible(bool visible) override;
  using CardTopView::SetVisible;
  void OnStart() override;

  // The live record.
  Ptr<structure::DeckInfo> GetEditedDeckInfo() const;
  Observable<bool> SaveDeck();
  void UpdateDeckIndex(int deckIndex);
  void UpdateDeckButtonList();
  void UpdateCard(int cardId);
  void OnClickCardAtCardList(int cardId, bool editWindowIsActive, float editWindowHeight);
  void ClickCardAtDeck(int cardIndex, int cardId);
  void ChangeDeckCardPosition(int aCardId, int aCardIndex, int bCardId, int bCardIndex);
  void ShowChangeCard(int cardId);
  void ShowCardSpeck(int cardId);
  void SetData();

  int CurrentDeckIndex() const { return currentDeckIndex; }
  const Ref<CardList>& Cards() const { return cardList; }
  const Ref<SceneObject>& DragImage() const { return objDragInfo; }

  Event<> webView;

 private:
  void TakeBackup();
  void ShowDeckIcon();
  void ResetCardList();
  void StartTrial();

  Ref<DeckButtonList> deckButtonList;
  Ref<DeckIconList> deckIconList;
  Ref<UiButton> btnDeckIconList;
  Ref<UiButton> btnTrial;
  Ref<UiButton> btnFilter;
  Ref<UiButton> btnWebView;
  // Opens the list of every deck, which may choose another main deck.
  Ref<UiButton> btnDeckList;
  Ref<MainContentView> deckListView;
  Ref<DeckCardList> deckCardPanel;
  Ref<DeckParamPanel> deckParam;
  Ref<CardEditWindow1> cardEditWindow1;
  Ref<CardList> cardList;
  Ref<UiText> txtOpenCardCnt;
  Ref<UiText> txtTotalCardCnt;
  Ref<SceneObject> objDragInfo;
  Ref<MainContentView> cardInfoView;
  Ref<UiImage> m_FilterButtonCheckMark;
  Color m_ColorFilterEnable = kWhite;
  Color m_ColorFilterDisable = Color(1, 1, 1, 0.4f);

  std::vector<structure::DeckInfo> backup;
  int currentDeckIndex = 0;
  int tmpNewCardCnt = 0;
  // A save that failed keeps the edits unsent: the next display must not take them as saved.
  bool m_hasUnsavedEdits = false;
  // The deck list is open above: coming back takes up the main deck it chose.
  bool m_inDeckList = false;
};

}  // namespace varnex::Main::Account::DeckEdit
