/*
 * Switches, swaps and fades widgets, and turns the battle's side, verdict and land counts into
 * indices and pictures. Nothing is kept between calls, so the battle's state is read afresh each
 * time. ViewerSideIndex decides for VerdictIndex whether the viewer has a side, and its -1 suits
 * ShowOnly, which then hides the whole list. Pictures are put in place by callbacks made with
 * Into, so a sprite may come after the function that asked for it has returned.
 */
#include "battle/results/result_widgets.h"

#include "app/game_status.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "engine/anim/tween/tweens.h"
#include "engine/io/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "protocol/structure/player.h"

namespace varnex {

namespace ResultWidgets {

void SetActive(std::span<const Ref<SceneObject>> objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

void ShowOnly(std::span<const Ref<SceneObject>> objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

int ViewerSideIndex() {
  if (!AcBattleController::IsReplayOrSpectate())
    return AcBattlePlayerManager::GetMyGroupSideIndex();
  const Ptr<AcBattlePlayer> viewer =
      AcBattlePlayerManager::GetBattlePlayerByUserId(AcGameStatus::Instance()->userId);
  if (!viewer) return -1;
  // A group other than blue counts as red's side here.
  return GroupArg(viewer->GroupId()).Is(EGroupId::Blue) ? 0 : 1;
}

int VerdictIndex(int asSeen, bool hasRedWon) {
  constexpr int kDraw = 2;
  constexpr int kBlueWins = 3;
  constexpr int kRedWins = 4;
  // A draw needs no side, and a viewer who has one keeps the verdict as seen. What is left is a
  // win or a loss watched by an outsider: 4 if red has won, otherwise 3.
  if (asSeen == kDraw || !AcBattleController::IsReplayOrSpectate() || ViewerSideIndex() >= 0)
    return asSeen;
  return hasRedWon ? kRedWins : kBlueWins;
}

void SwapPlaces(const ObjectPair& siblings) {
  // Both places are read before either is changed, since moving the first child can shift the
  // second.
  const int first = siblings[0]->SiblingIndex();
  const int second = siblings[1]->SiblingIndex();
  siblings[0]->SetSiblingIndex(second);
  siblings[1]->SetSiblingIndex(first);
}

void Fade(SceneObject& object, bool isShown) {
  AlphaTween* const fade = object.GetComponent<AlphaTween>();
  // An object that is to fade out stays active here, or its tween could not play. One that is to
  // fade in must be active before the tween starts.
  if (isShown || !fade) object.SetActive(isShown);
  if (!fade) return;
  fade->Play(DirectionOf(isShown));
  // What has faded out must not go on taking touches.
  object.GetOrAddComponent<UiGroup>().SetTakesPointer(isShown);
}

std::function<void(Ptr<Texture>)> Into(const Ref<UiImage>& image) {
  // The reference is captured by value because the callback can outlive the variable that `image`
  // refers to.
  return [image](Ptr<Texture> sprite) {
    if (image) image->SetSprite(std::move(sprite));
  };
}

void ShowHeroIcon(const Ref<UiImage>& image, const AcBattlePlayer* player) {
  if (!player) return AcBattleGuiResourceHolder::GetHeroDeckIcon("nodata", Into(image));
  const int costume = player->PlayerInfoLink()->heroInfo->costumeNo;
  // The costume takes at least two digits: hero "x" in costume 3 asks for "x_03".
  const std::string name = fmt::format("{}_{:02}", player->GetHeroShortcutName(), costume);
  AcBattleGuiResourceHolder::GetHeroDeckIcon(name, Into(image));
}

std::pair<int, int> ShowLandCounts(const Ref<UiImage>& blue, const Ref<UiImage>& red,
                                   std::function<void()> arrived) {
  std::pair<int, int> counts;
  AcBattleUtility::GetCaptureScore(counts.first, counts.second);
  // Both callbacks share this count, so the picture that comes last runs `arrived`, whichever it
  // is. It stands at 2 before the first request, so a picture delivered at once cannot end the
  // count early.
  const auto toCome = MakePtr<int>(2);
  const auto into = [toCome, arrived](const Ref<UiImage>& image) {
    return [toCome, arrived, put = Into(image)](Ptr<Texture> sprite) {
      put(std::move(sprite));
      if (--*toCome == 0 && arrived) arrived();
    };
  };
  AcBattleGuiResourceHolder::GetNum(counts.first, into(blue));
  AcBattleGuiResourceHolder::GetNum(counts.second, into(red));
  return counts;
}

bool LandsGiveTheVerdict(int blue, int red) {
  if (!AcBattleController::IsTutorial()) return true;
  const bool isOwnBlue =
      GroupArg(AcBattlePlayerManager::GetBattlePlayerOwnerGroupId()).Is(EGroupId::Blue);
  // The lead is seen from the owner's side. With blue 3 and red 5 a blue owner has -2, a loss by
  // lands, and the answer is true only if the battle's result is a loss too.
  const int ownLead = isOwnBlue ? blue - red : red - blue;
  const EWinLoseType byLands = ownLead == 0  ? EWinLoseType::Draw
                               : ownLead > 0 ? EWinLoseType::Win
                                             : EWinLoseType::Lose;
  return byLands == AcBattleController::GetBattleResultWinLose();
}

bool WasBackPressed() { return Input::WasKeyPressed(Key::Escape); }

}  // namespace ResultWidgets

}  // namespace varnex
