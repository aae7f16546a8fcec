#pragma once

#include "engine/base/event.h"
#include "engine/ui/rect.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayout;
class UiText;
}  // namespace varnex

// The small panels that unfold under a tapped card with its details, and lead to the card detail
// and to the window that puts the card into decks.
namespace varnex::Main::Account::DeckEdit {

class EditDeckView2;
class uTweenScaleExt;
class uTweenScaleWithParentRect;

class CardEditWindowBase : public UiComponent {
 public:
  static void Describe(Schema<CardEditWindowBase>& schema);

  void SetData(int cardId, int cardIndex);
  void UpdateData();
  int CardId() const { return m_CardId; }
  const Ref<UiButton>& ChangeCardButton() const { return btnChangeCard; }
  void SetView(EditDeckView2* view) { editDeckView = view; }

  Event<> OnOpen;
  Event<> OnClose;

 protected:
  void WireButtons();
  float ArrowHeight() const;
  // The deck side offers the change whether or not the card is held.
  virtual bool OffersChangeOnlyWhenHeld() const = 0;

  Ref<EditDeckView2> editDeckView;
  int m_CardId = 0;

 private:
  Ref<UiRect> imgArrow;
  Ref<UiText> txtCardName;
  Ref<UiImage> imgRarity;
  Ref<SceneObject> txtPlus;
  Ref<UiText> txtLimitBreak;
  Ref<UiText> txtAtkValue;
  Ref<UiText> txtGrdValue;
  Ref<UiText> txtLifValue;
  Ref<UiImage> imgAtkLvStart;
  Ref<UiImage> imgAtkLvEnd;
  Ref<UiImage> imgGrdLvStart;
  Ref<UiImage> imgGrdLvEnd;
  Ref<UiImage> imgLifLvStart;
  Ref<UiImage> imgLifLvEnd;
  Ref<UiText> txtSkillInfo;
  Ref<UiText> txtSkillCoolDown;
  Ref<UiText> txtSkillCast;
  Ref<UiButton> btnReinForceCard;
  Ref<UiButton> btnChangeCard;
};

// The one under the deck's four slots. It opens a gap in the deck panel as it unfolds.
class CardEditWindow1 final : public CardEditWindowBase {
 public:
  static void Describe(Schema<CardEditWindow1>& schema);

  void Show(int cardId, int cardIndex);
  void Close();
  int GetOpendCardId() const { return m_CardId; }
  int GetOpendCardIndex() const { return m_CardIndex; }
  bool IsOpen() const { return m_CardId != 0; }

  void OnCreate() override;
  void OnStart() override;

 protected:
  bool OffersChangeOnlyWhenHeld() const override { return false; }

 private:
  void PlaceUnderSlots();
  void Follow(float factor);
  void Settle();

  Ref<UiLayout> layoutHelper;
  Ref<uTweenScaleExt> tcaleExttScaleExt;
  float marginTopDefault = 0;
  float thisHeight = 0;
  float arrowHeight = 0;
  int m_CardIndex = 0;
};

// The one of each card list row, which grows its row as it unfolds.
class CardEditWindow2 final : public CardEditWindowBase {
 public:
  static void Describe(Schema<CardEditWindow2>& schema);

  // True when it is open afterwards.
  bool Show(int cardId, int cardIndex);
  void Close();
  bool IsOpen() const;
  float Height() const;

  void OnCreate() override;

 protected:
  bool OffersChangeOnlyWhenHeld() const override { return true; }

 private:
  Ref<uTweenScaleWithParentRect> tweeners;
};

}  // namespace varnex::Main::Account::DeckEdit
