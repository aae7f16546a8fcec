#pragma once

#include "core/lc_behaviour.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;
class AcCardReal;
class UiImage;
class UiText;

// One of the killer's cards in the death window.
class HudKillerCard final : public Component {
 public:
  static void Describe(Schema<HudKillerCard>& schema);

  // An absent card leaves the slot blank.
  void Show(const Ptr<AcCardReal>& card) const;

 private:
  Ref<UiImage> m_frame;
  Ref<UiImage> m_picture;
  Ref<UiImage> m_rarity;
  Ref<UiImage> m_attribute;
  Ref<UiText> m_ratio;
};

// The killer's part of the death window: face, name and deck.
class AcBattleGuiKillPlayerInfo final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiKillPlayerInfo>& schema);

  // The part is left out if no player has that id.
  void Setup(int killerUserId) const;

 private:
  void ShowMark(const AcBattlePlayer& killer) const;

  Ref<UiImage> m_imgBg;
  Ref<UiImage> m_imgBg2;
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgHero;
  std::vector<Ref<HudKillerCard>> m_cardList;
  Ref<UiImage> m_imgMark;
};

}  // namespace varnex
