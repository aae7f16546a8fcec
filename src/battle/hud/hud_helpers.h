#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattlePlayer;
class Camera;
class Texture;
class UiGraphic;
class UiImage;
struct AcMasterDataCardRecord;

// Small chores that many parts of the HUD share. Absent widgets are passed over.
namespace HudHelpers {

using SpriteCallback = std::function<void(const Ptr<Texture>&)>;

void Show(SceneObject* object, bool isShown);
// Switches the component's whole object.
void Show(const Component* widget, bool isShown);
void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool isShown);
// Keeps the graphic's alpha.
void Tint(UiGraphic* graphic, Color color);
// Puts a picture that is still loading into the image, if that is still there by then.
SpriteCallback Into(const Ref<UiImage>& image);

// The hero's short name and costume, as its pictures are named: "kz00_01". Empty for an unknown
// hero.
std::string HeroPictureName(const structure::Player& info);
// "x 1.5"
std::string AttributeRatioText(const AcMasterDataCardRecord& card);
// The number of stars for which there is a picture.
int RarityStars(const AcMasterDataCardRecord& card);
// Whether a deck that is so many card levels ahead earns the rival mark.
bool IsRivalLead(int cardLevelLead);
bool DiedOfSuspendPenalty(const AcBattlePlayer& player);

// Degrees about a widget's z that turn its upward direction onto this one.
float HeadingOf(Vec2 direction);
// In an AR replay the device may roll; this keeps a widget upright in the world.
void CounterArRoll(SceneObject& widget, const Camera& camera);
// 1 up to the threshold, and from there falling with the distance to `minScale`.
float ScaleAtDistance(float distance, float threshold, float minScale);
float GroundDistance(const Vec3& a, const Vec3& b);

}  // namespace HudHelpers

}  // namespace varnex
