#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"
#include "masterdata/card/card_exp_table.h"
#include "protocol/fwd.h"

namespace varnex {

class ScaleTween;
class UiButton;
class UiImage;
class UiText;

// One costume in the hero profile's row.
class HeroVariationIcon final : public Component {
 public:
  static void Describe(Schema<HeroVariationIcon>& schema);

  Ref<UiButton> m_Button;
  Ref<UiImage> m_FaceIcon;
  Ref<UiImage> m_Cursor;
  Ref<UiImage> m_Arrow;
  int CostumeNo = 0;
};

namespace Main::Common {

// A card of a deck; its layout is Main/widgets/card_icon. The card tables must be loaded.
class CardIcon final : public Component {
 public:
  static void Describe(Schema<CardIcon>& schema);

  // A card that the table lacks is turned, in the caller's record too, into the fail-safe one.
  void SetData(const Ptr<structure::CardInfo>& card);
  void OnStart() override;

  Subject<Ptr<structure::CardInfo>> OnClick;

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  // Its parent is the badge.
  Ref<UiText> txtLimitBreak;
  Ptr<structure::CardInfo> cardInfo;
};

// Unfolds below a row of four cards and describes one; its layout is Main/widgets/card_params.
class CardParamPanel final : public UiComponent {
 public:
  static void Describe(Schema<CardParamPanel>& schema);

  // Closes it at once, without the event.
  void Init();
  // Closes it if it shows that card of that slot already.
  void Show(const Ptr<structure::CardInfo>& card, int index);
  void Close();
  // These fill it without opening it.
  void SetData(const structure::CardInfo& card, int index);
  void UpdateData(const structure::CardInfo& card);
  bool IsOpen() const { return m_cardId != 0; }
  int GetOpendCardId() const { return m_cardId; }

  void OnCreate() override;

  Event<> OnOpen;
  Event<> OnClose;

 private:
  void FitHeight();

  Ref<UiRect> imgArrow;
  Ref<UiText> txtCardName;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLimitBreak;
  // Attack, guard and life.
  std::vector<Ref<UiImage>> m_bars;
  std::vector<Ref<UiText>> m_values;
  Ref<UiText> txtSkillInfo;
  Ref<UiText> txtSkillCoolDown;
  Ref<UiText> txtSkillCast;
  Ref<ScaleTween> m_unfold;
  Ref<UiRect> cardInfoSize;
  int m_cardId = 0;
  int m_cardIndex = -1;
};

// The limit-break counters of a card page: the copies held, those that the next limit break needs
// ("-" once the card has none left) and whether one can be done now, all in one colour, which it
// gives back.
struct LimitBreakCounters {
  SceneObject& mark;
  UiText& state;
  UiText& acquired;
  UiText& per;
  UiText& required;
};
Color ShowLimitBreakCounters(const LimitBreakCounters& counters, int limitBreak,
                             const AcMasterDataCardExp::LevelData& info);

}  // namespace Main::Common
}  // namespace varnex
