#include "battle/presentation/camera/close_shot_clearance.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/left_out_of_view.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using Battle = AcBattleController;

// How far a hero's middle stands above its feet.
constexpr float kMiddleHeight = 0.8f;
// How far past its outline, in its widths to either side, what a hero holds may reach.
constexpr float kHeldReach = 0.5f;
float DepthOf(const Camera& view, const SceneObject& hero) {
  const Vec3 middle = hero.Position() + kUp * kMiddleHeight;
  return Dot(middle - view.Object().Position(), view.Object().Forward());
}

// Where a clip keys its own object at a time into it, in seconds: its offset and its angles.
struct Keyed {
  Vec3 position = kZero;
  Vec3 angles = kZero;
};
Keyed KeyedAt(const Clip& clip, float seconds) {
  const float at = clip.Fraction(clip.length > 0 ? seconds / clip.length : 0);
  Keyed keyed;
  for (const ClipTrack& track : clip.tracks) {
    if (!track.target.empty() || track.axis < 0 || track.axis > 2) continue;
    if (track.property == "pos") keyed.position[track.axis] = track.Sample(at);
    if (track.property == "rot") keyed.angles[track.axis] = track.Sample(at);
  }
  return keyed;
}

// What lies on the ground under a hero, beside its body: its shadow, its reach's ring, its arrow.
SceneObject* MarkerOf(const AcBattleHeroControl& hero) {
  auto* marker = hero.TargetUI().As<Component>();
  return marker ? &marker->Object() : nullptr;
}

}  // namespace

void AcCloseShotClearance::Describe(Schema<AcCloseShotClearance>& schema) {
  schema.VARNEX_FIELD(m_mostShare);
  schema.UpdateOrder(UpdateOrder::kViewClearance);
}
VARNEX_COMPONENT(AcCloseShotClearance);

bool AcCloseShotClearance::IsLeftOut(const SceneObject& body) {
  const Camera* view = App::MainCamera();
  const LeftOutOfView* leftOut = view ? LeftOutOfView::Of(*view) : nullptr;
  return leftOut && leftOut->Leaves(body);
}

AcBattleHeroControl* AcCloseShotClearance::OwnHeroInCloseShot() {
  AcBattleHeroControl* own = Battle::GetManualPlayer().Get();
  if (!own || !Battle::IsPlayerCameraOwner(own) || !HasSkillCamera(*own)) return nullptr;
  const AcBattleHero& body = *own->Hero();
  return body.IsSpecialAttaking() || body.IsSpecialAttackEnding() ? own : nullptr;
}

bool AcCloseShotClearance::StandsInTheWay(const std::optional<Rect>& own,
                                          const std::optional<Rect>& other, bool isNearer,
                                          const Rect& picture, float mostShare) {
  if (!isNearer) return false;
  if (!other) return true;
  // What a hero holds reaches out past its arms, as a shield or a hammer held out does.
  const Rect reach{other->x - other->width * kHeldReach, other->y,
                   other->width * (1 + 2 * kHeldReach), other->height};
  if (own && !reach.Intersection(*own).IsEmpty()) return true;
  const Rect seen = other->Intersection(picture);
  return !seen.IsEmpty() && seen.width * seen.height > mostShare * picture.width * picture.height;
}

// The clip moves the rig's animation transform under its parent, which follows the own hero; the
// main view hangs below it as it does now. The clip keys offsets from that transform's rest, found
// from where it stands now.
std::vector<AcCloseShotClearance::ShotPose> AcCloseShotClearance::RestOfTheShot(
    const Camera& view) {
  const AcPlayerCamera* rig = Battle::CameraManager()->PlayerCamera().Get();
  const SceneObject* mount = rig ? rig->AnimationTransform().Get() : nullptr;
  const ClipState* state = rig ? rig->PlayingClip().get() : nullptr;
  if (!mount || !mount->Parent() || !state || !state->clip) return {};
  const Clip& clip = *state->clip;
  const float now = std::min(state->time, clip.length);
  const Keyed keyedNow = KeyedAt(clip, now);
  const Vec3 restPosition = mount->LocalPosition() - keyedNow.position;
  const Quat restRotation = mount->LocalRotation() * Inverse(FromEuler(keyedNow.angles));
  const Mat4 below = glm::inverse(mount->WorldMatrix()) * view.Object().WorldMatrix();
  const Mat4& parent = mount->Parent()->WorldMatrix();
  const float step = 1 / std::max(clip.frameRate, 1.0f);
  const float speed = std::max(state->speed, 0.01f);
  std::vector<ShotPose> path;
  for (float at = now;; at = std::min(at + step, clip.length)) {
    const Keyed keyed = KeyedAt(clip, at);
    const Mat4 pose = parent *
                      ComposeMatrix(restPosition + keyed.position,
                                    restRotation * FromEuler(keyed.angles), mount->LocalScale()) *
                      below;
    path.push_back({Vec3(pose[3]), LookRotation(Normalize(Vec3(pose[2])), Normalize(Vec3(pose[1]))),
                    (at - now) / speed});
    if (at >= clip.length) break;
  }
  return path;
}

Camera& AcCloseShotClearance::Probe(const Camera& view) {
  if (!m_probe) {
    SceneObject& lens = SceneObject::Create("Close shot lens", &Object());
    lens.SetActive(false);
    m_probe = Ref(lens.AddComponent<Camera>());
    m_probe->SetEnabled(false);
  }
  m_probe->CopyFrom(view);
  return *m_probe;
}

bool AcCloseShotClearance::MeetsThePath(const std::vector<ShotPose>& path, const Camera& view,
                                        const AcBattleHeroControl& own,
                                        const AcBattleHeroControl& other) {
  Camera& lens = Probe(view);
  SceneObject& eye = lens.Object();
  // The camera goes with the own hero, so the other's walk counts as it differs from the own's.
  const Vec3 apart = other.Hero()->Velocity() - own.Hero()->Velocity();
  const Rect picture = view.PixelRect();
  for (const ShotPose& pose : path) {
    eye.SetRotation(pose.rotation);
    eye.SetPosition(pose.position);
    const std::optional<Rect> ownOutline = HeroOutlineOnScreen(lens, own.Object());
    const float ownDepth = DepthOf(lens, own.Object());
    for (const Vec3& walked : {kZero, apart * pose.ahead}) {
      // Seen from a camera moved back by the walk, the hero stands where it will have walked to.
      eye.SetPosition(pose.position - walked);
      const bool isNearer = DepthOf(lens, other.Object()) < ownDepth;
      if (StandsInTheWay(ownOutline, HeroOutlineOnScreen(lens, other.Object()), isNearer, picture,
                         m_mostShare))
        return true;
    }
  }
  return false;
}

bool AcCloseShotClearance::IsInTheWay(const Camera& view, const AcBattleHeroControl& own,
                                      const AcBattleHeroControl& other) const {
  const bool isNearer = DepthOf(view, other.Object()) < DepthOf(view, own.Object());
  return isNearer && StandsInTheWay(HeroOutlineOnScreen(view, own.Object()),
                                    HeroOutlineOnScreen(view, other.Object()), isNearer,
                                    view.PixelRect(), m_mostShare);
}

// A hero left out stays out to the shot's end, so that none blinks in and out at the edges of the
// rule as the camera moves, nor walks back into the picture at its edge, cut by it, once it stands
// beyond the own hero. Its marker on the ground goes with it.
//
// The shot's camera swings round the own hero among the others, whom its clip films as they stand:
// nothing in the hero-skill camera's own rules leaves them out. So the rule takes out only those
// that would come in the way, and it looks along the whole clip at the shot's first frame, where a
// hero that the camera came round to meet part-way was drawn and then vanished from it. One that
// walks into the way later than its walk then foretold still leaves, as nobody stands before the
// own hero.
void AcCloseShotClearance::OnLateUpdate() {
  Camera* view = App::MainCamera();
  const AcBattleHeroControl* own = OwnHeroInCloseShot();
  if (!view || !own) return Release();
  std::vector<ShotPose> path;
  if (!m_hasLookedAhead) {
    path = RestOfTheShot(*view);
    m_hasLookedAhead = !path.empty();
  }
  std::vector<Ref<SceneObject>> leftOut;
  for (const auto& hero : Flow().GetAllPlayer()) {
    if (!hero || hero.Get() == own) continue;
    SceneObject& body = hero->Hero()->Object();
    const bool wasLeftOut =
        std::ranges::find(m_leftOut, &body, &Ref<SceneObject>::Get) != m_leftOut.end();
    if (!wasLeftOut && !IsInTheWay(*view, *own, *hero) &&
        (path.empty() || !MeetsThePath(path, *view, *own, *hero)))
      continue;
    leftOut.emplace_back(&body);
    if (SceneObject* marker = MarkerOf(*hero)) leftOut.emplace_back(marker);
  }
  AddTheirEffects(leftOut);
  if (leftOut == m_leftOut) return;
  m_leftOut = std::move(leftOut);
  LeftOutOfView::Set(*view, m_leftOut);
}

// What the heroes left out made beside their bodies, in the world: a strike's flash where it
// struck, a hit's sparks, the cubes of a fall.
void AcCloseShotClearance::AddTheirEffects(std::vector<Ref<SceneObject>>& leftOut) {
  if (leftOut.empty()) return;
  const size_t heroes = leftOut.size();
  for (const AcEffectMaker* effect : FindComponents<AcEffectMaker>()) {
    const auto end = leftOut.begin() + static_cast<std::ptrdiff_t>(heroes);
    if (std::find(leftOut.begin(), end, effect->Maker()) != end)
      leftOut.emplace_back(&effect->Object());
  }
}

void AcCloseShotClearance::OnDisable() { Release(); }

void AcCloseShotClearance::Release() {
  m_hasLookedAhead = false;
  if (m_leftOut.empty()) return;
  m_leftOut.clear();
  if (Camera* view = App::MainCamera()) LeftOutOfView::Set(*view, {});
}

}  // namespace varnex
