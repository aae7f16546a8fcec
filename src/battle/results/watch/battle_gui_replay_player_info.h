#pragma once

#include <optional>

#include "battle/results/result_widgets.h"
#include "core/game_enums.h"

namespace varnex {

class UiText;
class UiToggle;

// A spectator's card of one player: gauges, stats and the deck, kept up to date.
class AcBattleGuiReplayPlayerInfo final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiReplayPlayerInfo>& schema);

  void SetPlayer(const Ptr<AcBattlePlayer>& player);
  // Only ever turns the toggle on.
  void SetSelected(bool isSelected);
  // 0 and -1 without a player.
  int GroupId() const;
  int GroupIndex() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowDeck() const;
  void ShowAttribute(EAttributeType attribute);
  void ShowCooldown(int slot) const;

  Ref<UiText> PlayerNameText;
  Ref<UiImage> HeroIconImage;
  Ref<UiImage> AttributeImage;
  Ref<UiImage> PowerImage;
  Ref<UiImage> HpImage;
  Ref<UiText> LevelText;
  Ref<UiText> AttackText;
  Ref<UiText> DefenceText;
  Ref<UiText> MaxHpText;
  Ref<SceneObject> AttackUpObject;
  Ref<SceneObject> AttackDownObject;
  Ref<SceneObject> DefenceUpObject;
  Ref<SceneObject> DefenceDownObject;
  Ref<UiToggle> tglSelected;
  Ref<UiImage> imgSelected;
  // One of each for every slot of the deck. A card's image has the tween that makes it pulse.
  std::vector<Ref<UiImage>> CardImages;
  std::vector<Ref<UiImage>> CardRarities;
  std::vector<Ref<UiText>> CardCooldown;
  ResultWidgets::Objects PlayerParams;
  ResultWidgets::Objects NoDataParams;

  Ptr<AcBattlePlayer> m_player;
  std::optional<EAttributeType> m_shownAttribute;
};

}  // namespace varnex
