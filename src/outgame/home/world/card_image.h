#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "engine/reactive/observable.h"

namespace varnex {
class PositionTween;
class Texture;
class Tween;
class UiGroup;
class UiImage;
class UiRect;
class UiText;
struct AcMasterDataCardRecord;
}  // namespace varnex

// The large card that the card screens show over the home.
namespace varnex::Main::World {

// Moves a card's effect aside for a card that can be recycled.
class FxCardPositionFixer final : public Component {
 public:
  static void Describe(Schema<FxCardPositionFixer>& schema);

  // Sets the tween's ends; and puts its object at the end.
  void FixTweener(int cardId);
  void FixPosition(int cardId);

 private:
  Vec3 PlaceEffect(int cardId) const;

  Ref<PositionTween> tweenPos;
  Vec3 from{0};
  Vec3 movement{0};
  Vec3 offsetMovement{0};
  Ref<UiRect> reinforceEffect;
  Vec2 basePosition{0};
  Vec2 fixedPosition{0};
};

// One face of the card, moved by the tweens at and below it. Those of group 1 are for rarities up
// to SR, those of group 2 for the higher ones.
class CardImage final : public Component {
 public:
  struct Card {
    Ptr<const AcMasterDataCardRecord> record;
    int limitBreak = 0;
    Ptr<Texture> art;
    Ptr<Texture> star;
    Ptr<Texture> base;
  };
  struct Motion {
    bool effect = false;
    // Hides the face at the end.
    bool deactive = false;
    bool reverse = false;
    float timeModifier = 1;
  };

  static void Describe(Schema<CardImage>& schema);

  void Play(const Card& card, Motion motion);
  void SetLimitBreakText(int limitBreak);
  // Plays back and hides.
  void Reverse();

  void OnCreate() override;

 private:
  void ShowDecorations(bool isShown);
  Routine Run(Motion motion);

  Ref<UiImage> m_imageCardBase;
  Ref<UiImage> m_imageCard;
  Ref<UiImage> m_imageStar;
  // Its parent is the badge.
  Ref<UiText> m_textLimitBreak;
  Ref<UiText> m_textName;
  std::vector<Ref<SceneObject>> imgRarityCommon;
  // One decoration for each two stars.
  std::vector<Ref<SceneObject>> m_rarityTiers;
  Ref<FxCardPositionFixer> tweenPosFixer;

  // With their durations and alphas at creation.
  std::vector<std::pair<Ref<Tween>, float>> m_tweens;
  std::vector<std::pair<Ref<UiGroup>, float>> m_groups;
  int cardRare = 0;
};

// Loads a card's pictures and drives its three faces.
class CardImageControl final : public Singleton<CardImageControl> {
 public:
  static void Describe(Schema<CardImageControl>& schema);

  // These emit once the card is on its way in.
  Observable<> ShowCardFrontAsObservable(int cardId, int limitBreak, bool effect);
  Observable<> ShowCardBackAsObservable(int cardId, int limitBreak);
  Observable<> LoadImagesAsObservable(int cardId, bool back, bool effect);

  void FrontToBack() { Flip(false); }
  void BackToFront() { Flip(true); }
  void Hide(float durationModifier);
  void SetLimitBreak(int limitBreak);
  void EffectLevelUp();
  void EffectChargeEnergy(bool isOn) { imgChargeEnergy->SetActive(isOn); }

  void OnStart() override;

 private:
  void Flip(bool reverse);

  Ref<CardImage> backCardImage;
  Ref<CardImage> frontCardImage;
  Ref<CardImage> frontToBackImage;
  Ref<SceneObject> imgHideHero;
  Ref<Tween> imgLevelUp;
  Ref<SceneObject> imgChargeEnergy;
  CardImage::Card m_card;
};

}  // namespace varnex::Main::World
