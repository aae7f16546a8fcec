#pragma once

#include <functional>
#include <span>

#include "engine/scene/component.h"

namespace varnex {
class AcBattlePlayer;
class Texture;
class UiImage;
}  // namespace varnex

// Small chores that the result, watch and chat screens share.
namespace varnex::ResultWidgets {

using Objects = std::vector<Ref<SceneObject>>;
using ObjectPair = std::array<Ref<SceneObject>, 2>;

void SetActive(std::span<const Ref<SceneObject>> objects, bool active);
// An index outside the list hides them all.
void ShowOnly(std::span<const Ref<SceneObject>> objects, int index);
// Of the own-side markers, blue's 0 and red's 1: the side of the one who looks at the results. In a
// replay or a watched battle that is the side of the player with the viewer's account, and none
// (-1, which hides both) for a viewer who did not play in it.
int ViewerSideIndex();
// Which of the verdict's banners shows: `asSeen`, a win (0), a loss (1) or a draw (2) of the
// viewer's side, or, for a viewer who has none, having not played in the watched battle or replay,
// blue's win (3) or red's (4) in place of a win or a loss.
int VerdictIndex(int asSeen, bool hasRedWon);
// Of two children of one row or column.
void SwapPlaces(const ObjectPair& siblings);
// Fades by the object's alpha tween. Without one it only switches the object.
void Fade(SceneObject& object, bool isShown);

// A callback that puts the sprite on the image, if that still exists.
std::function<void(Ptr<Texture>)> Into(const Ref<UiImage>& image);
// In the player's costume; the placeholder for no player.
void ShowHeroIcon(const Ref<UiImage>& image, const AcBattlePlayer* player);
// Gives the numbers of lands that blue and red hold; `arrived` runs once both their pictures are
// on the images, loaded or not.
std::pair<int, int> ShowLandCounts(const Ref<UiImage>& blue, const Ref<UiImage>& red,
                                   std::function<void()> arrived = {});
// Whether lands so held give the verdict that the battle gives its viewer. Only the tutorial's
// battle is decided otherwise: it is the player's win whatever the lands say, and no result screen
// shows a land score that says otherwise beneath that win.
bool LandsGiveTheVerdict(int blue, int red);

bool WasBackPressed();

}  // namespace varnex::ResultWidgets
