/*
 * Passes a motion button's number to the own hero along with a random attribute, and ignores the
 * press while the lobby isn't ready or has no own hero.
 */
#include "lobby/ui/lobby_gui_motion_control.h"

#include <array>

#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"

namespace varnex {
namespace {

constexpr std::array kAttributes = {EAttributeType::Fire, EAttributeType::Water,
                                    EAttributeType::Tree};

}  // namespace

void AcLobbyGuiMotionControl::Describe(Schema<AcLobbyGuiMotionControl>& schema) {
  schema.VARNEX_OPERATION(PlayMotion);
}

VARNEX_COMPONENT(AcLobbyGuiMotionControl);

void AcLobbyGuiMotionControl::PlayMotion(int motion) {
  if (!AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->IsReadyLobbySystem) return;
  AcLobbyHeroControl* hero = AcLobbyMain::Instance()->OwnerHero();
  if (!hero) return;
  // The upper bound must be exclusive: with three attributes the pick is 0, 1 or 2, each a valid
  // index.
  const int pick = Random::Range(0, static_cast<int>(kAttributes.size()));
  hero->PlayLobbyMotion(motion, kAttributes[static_cast<size_t>(pick)]);
}

}  // namespace varnex
