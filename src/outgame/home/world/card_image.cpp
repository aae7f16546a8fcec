/*
 * Loads a card's pictures and plays its faces in and out. The control waits for all three
 * pictures, keeps them with the record in m_card and hands that to a face; flipping and hiding use
 * the kept card again, so they build on an earlier load. A face fills in its contents, then runs
 * one routine that drives its tweens from the durations and alphas noted at creation. A new run
 * stops the one before it.
 */
#include "outgame/home/world/card_image.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/card.h"

namespace varnex::Main::World {
namespace {

// Compared with the group number that each tween carries, so the values must stay 0, 1 and 2.
enum TweenGroup { kForAll, kForLowRarity, kForHighRarity };

Observable<Ptr<Texture>> LoadPicture(const std::string& path) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path);
}

// A card that a newer server knows and these tables do not: shown with the stand-in picture.
std::string UnknownCardName() {
  return AcMasterDataText::GetText(TEXT_ID_CARD("TX_CARD_UNKNOWN_NAME"));
}

}  // namespace

void FxCardPositionFixer::Describe(Schema<FxCardPositionFixer>& schema) {
  schema.VARNEX_FIELD(tweenPos).Required();
  schema.VARNEX_FIELD(from);
  schema.VARNEX_FIELD(movement);
  schema.VARNEX_FIELD(offsetMovement);
  schema.VARNEX_FIELD(reinforceEffect).Required();
  schema.VARNEX_FIELD(basePosition);
  schema.VARNEX_FIELD(fixedPosition);
}
VARNEX_COMPONENT(FxCardPositionFixer);

// Gives the end of the move.
Vec3 FxCardPositionFixer::PlaceEffect(int cardId) const {
  const Ptr<structure::CardInfo> owned = CacheData::ObservableUserData::Card().Get(cardId);
  // A card that the player does not own is judged by a record holding just its id.
  const bool isRecyclable =
      IsTargetOfRecycleUR(owned ? *owned : structure::CardInfo{.cardId = cardId});
  reinforceEffect->SetAnchoredPosition(isRecyclable ? fixedPosition : basePosition);
  // Both cases add the same movement to a different start: with a movement of (0, 10, 0), a from
  // of zero ends at (0, 10, 0), and an offsetMovement of (5, 0, 0) at (5, 10, 0).
  return (isRecyclable ? offsetMovement : from) + movement;
}

void FxCardPositionFixer::FixTweener(int cardId) {
  tweenPos->from = from;
  tweenPos->to = PlaceEffect(cardId);
}

void FxCardPositionFixer::FixPosition(int cardId) { tweenPos->SetValue(PlaceEffect(cardId)); }

void CardImage::Describe(Schema<CardImage>& schema) {
  schema.VARNEX_FIELD(m_imageCardBase).Required();
  schema.VARNEX_FIELD(m_imageCard).Required();
  schema.VARNEX_FIELD(m_imageStar).Required();
  schema.VARNEX_FIELD(m_textLimitBreak).Required();
  schema.VARNEX_FIELD(m_textName).Required();
  schema.VARNEX_FIELD(imgRarityCommon);
  schema.VARNEX_FIELD(m_rarityTiers);
  schema.VARNEX_FIELD(tweenPosFixer);
}
VARNEX_COMPONENT(CardImage);

void CardImage::OnCreate() {
  // Noted before any run scales them. Run works from these values, so that a modifier does not
  // build on the one before.
  for (Tween* tween : GetComponentsInChildren<Tween>(Inactive::Include)) {
    tween->Stop();
    m_tweens.emplace_back(tween, tween->duration);
  }
  for (UiGroup* group : GetComponentsInChildren<UiGroup>(Inactive::Include)) {
    m_groups.emplace_back(group, group->Alpha());
  }
}

void CardImage::SetLimitBreakText(int limitBreak) {
  m_textLimitBreak->Object().Parent()->SetActive(limitBreak != 0);
  m_textLimitBreak->SetText(std::to_string(limitBreak));
}

void CardImage::ShowDecorations(bool isShown) {
  for (const Ref<SceneObject>& decoration : imgRarityCommon) decoration->SetActive(isShown);
  const int tierCount = static_cast<int>(m_rarityTiers.size());
  // Stars 1 and 2 give tier 0, 3 and 4 give tier 1, 5 and 6 give tier 2; a rarity beyond the list
  // takes its last decoration.
  const int shownTier = std::min((cardRare - 1) / 2, tierCount - 1);
  for (int tier = 0; tier < tierCount; ++tier) {
    m_rarityTiers[tier]->SetActive(isShown && tier == shownTier);
  }
}

void CardImage::Play(const Card& card, Motion motion) {
  m_imageCard->SetSprite(card.art);
  m_imageStar->SetSprite(card.star);
  m_imageCardBase->SetSprite(card.base);
  SetLimitBreakText(card.limitBreak);
  // Must come before ShowDecorations and Run, which both read it.
  cardRare = card.record ? card.record->star_max : AcMasterDataCard::RARITY_N;
  m_textName->SetText(card.record ? card.record->Name() : UnknownCardName());
  if (card.record && tweenPosFixer) tweenPosFixer->FixTweener(card.record->id);
  ShowDecorations(card.record && motion.effect);
  Object().SetActive(true);
  // An earlier run that was to hide the face would otherwise still switch it off at its end.
  // Stopping it before it has put the durations back does no harm, as the next run sets them from
  // the noted ones.
  StopAllRoutines();
  StartRoutine(Run(motion));
}

// Keeps the contents of the last Play and does not switch the object on, so it is for a face that
// is already showing.
void CardImage::Reverse() {
  StopAllRoutines();
  StartRoutine(Run({.deactive = true, .reverse = true}));
}

Routine CardImage::Run(Motion motion) {
  const int skipped = cardRare >= AcMasterDataCard::RARITY_UR ? kForLowRarity : kForHighRarity;
  for (const auto& [group, alpha] : m_groups) group->SetAlpha(alpha);
  // The rays of the rarity tiers that are hidden are played too, and wait unseen, so that no
  // tween is left half way; the wait below passes over them.
  for (const auto& [tween, duration] : m_tweens) {
    // A noted duration of 0.5 with a modifier of 0.1 plays in 0.05.
    tween->duration = duration * motion.timeModifier;
    if (tween->group != skipped) tween->Replay(DirectionOf(!motion.reverse));
  }
  for (const auto& entry : m_tweens) {
    const Tween& tween = *entry.first;
    // A tween that does not play just once may never stop, and waiting for it would keep the face
    // from being hidden. The others run side by side, so waiting for them in turn takes as long as
    // the longest, not their sum.
    if (tween.group == kForHighRarity || tween.style != TweenStyle::Once) continue;
    co_await Until([&] { return !tween.IsActiveAndEnabled(); });
  }
  for (const auto& [tween, duration] : m_tweens) tween->duration = duration;
  if (motion.deactive) Object().SetActive(false);
}

void CardImageControl::Describe(Schema<CardImageControl>& schema) {
  schema.VARNEX_FIELD(backCardImage).Required();
  schema.VARNEX_FIELD(frontCardImage).Required();
  schema.VARNEX_FIELD(frontToBackImage).Required();
  schema.VARNEX_FIELD(imgHideHero).Required();
  schema.VARNEX_FIELD(imgLevelUp).Required();
  schema.VARNEX_FIELD(imgChargeEnergy).Required();
}
VARNEX_COMPONENT(CardImageControl);

void CardImageControl::OnStart() {
  imgLevelUp->Finished().Subscribe(this, [this] { imgLevelUp->Object().SetActive(false); });
}

Observable<> CardImageControl::ShowCardFrontAsObservable(int cardId, int limitBreak, bool effect) {
  // Kept at once, not with the pictures: a SetLimitBreak made while they load is what the face
  // then shows.
  m_card.limitBreak = limitBreak;
  return LoadImagesAsObservable(cardId, false, effect);
}

Observable<> CardImageControl::ShowCardBackAsObservable(int cardId, int limitBreak) {
  m_card.limitBreak = limitBreak;
  return LoadImagesAsObservable(cardId, true, false);
}

Observable<> CardImageControl::LoadImagesAsObservable(int cardId, bool back, bool effect) {
  const auto record = AcMasterDataCard::GetRecordById(cardId);
  const auto show = [=, self = Ref(this)](const auto& pictures) {
    CardImage::Card& card = self->m_card;
    card.record = record;
    // The order must match that of the loads in WhenAll below: the art, the rarity, the frame.
    std::tie(card.art, card.star, card.base) = pictures;
    self->imgHideHero->SetActive(effect);
    (back ? self->backCardImage : self->frontCardImage)->Play(card, {.effect = effect && !back});
  };
  // The stand-in picture of an unknown card has its own frame, and no rarity to show.
  const Observable<Ptr<Texture>> noPicture = Observe::Return(Ptr<Texture>());
  return Observe::WhenAll(LoadPicture(AcMasterDataCard::GetSkillCardHighResoFileById(cardId)),
                          record ? LoadPicture(record->ImageRarity()) : noPicture,
                          record ? LoadPicture(AcMasterDataCard::GetSkillCardBackHighResoFileById(
                                       record->attr_type, record->star_max))
                                 : noPicture)
      .Do(show)
      .AsUnit();
}

void CardImageControl::Flip(bool reverse) {
  imgHideHero->SetActive(false);
  backCardImage->Object().SetActive(false);
  frontCardImage->Object().SetActive(false);
  // One face plays both directions, the way back being the same motion reversed. It loads nothing
  // and shows no rarity decorations.
  frontToBackImage->Play(m_card, {.reverse = reverse});
}

void CardImageControl::Hide(float durationModifier) {
  constexpr float kFrontTime = 0.1f;
  imgHideHero->SetActive(false);
  imgChargeEnergy->SetActive(false);
  frontToBackImage->Object().SetActive(false);
  if (frontCardImage->Object().IsActiveSelf()) {
    // The front leaves in a tenth of its time whatever modifier was asked for, and the back at its
    // own pace. The modifier counts only when neither is up, as after a flip: the back face is
    // then filled in and played out in place of the turning one.
    frontCardImage->Play(m_card, {.deactive = true, .reverse = true, .timeModifier = kFrontTime});
  } else if (backCardImage->Object().IsActiveSelf()) {
    backCardImage->Reverse();
  } else if (m_card.record) {
    backCardImage->Play(m_card,
                        {.deactive = true, .reverse = true, .timeModifier = durationModifier});
  }
  // With no record left, a later Hide that finds both faces down does not bring the back up again.
  // Play has read the record by now.
  m_card.record = nullptr;
}

void CardImageControl::SetLimitBreak(int limitBreak) {
  m_card.limitBreak = limitBreak;
  // A face that is down needs nothing here, as Play gives it the kept number when it next appears.
  for (const Ref<CardImage>& face : {backCardImage, frontCardImage, frontToBackImage}) {
    if (face->Object().IsActiveSelf()) face->SetLimitBreakText(limitBreak);
  }
}

void CardImageControl::EffectLevelUp() {
  imgLevelUp->Object().SetActive(true);
  imgLevelUp->PlayForward();
}

}  // namespace varnex::Main::World
