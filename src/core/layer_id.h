#pragma once

// The game's render and physics layers. Content names them; battle/physics says which meet.
#define VARNEX_GAME_LAYERS(X)   \
  X(Default, 0)                 \
  X(Attack, 8)                  \
  X(BattleObj, 9)               \
  X(CutInHero, 11)              \
  X(Hero, 12)                   \
  X(LandObj, 13)                \
  X(Camera, 14)                 \
  X(StageCollider, 15)          \
  X(Fx, 16)                     \
  X(MovableObj, 17)             \
  X(HideArea, 18)               \
  X(DischargeArea, 19)          \
  X(UI_3D, 20)                  \
  X(BuffDebuffArea, 21)         \
  X(KillerObj, 22)              \
  X(UI_OverrayEffect, 23)       \
  X(LiveArea, 24)               \
  X(BulletObj, 25)              \
  X(CutIn, 26)                  \
  X(StageColliderNoHitHero, 27) \
  X(DistortionObj, 28)          \
  X(AR, 29)                     \
  X(BattleArea, 30)

namespace varnex {

namespace LayerId {
#define VARNEX_LAYER_ID(name, number) inline constexpr int name = number;
VARNEX_GAME_LAYERS(VARNEX_LAYER_ID)
#undef VARNEX_LAYER_ID
}  // namespace LayerId

// The same as bits of a mask.
namespace LayerFlag {
#define VARNEX_LAYER_FLAG(name, number) inline constexpr int name = 1 << (number);
VARNEX_GAME_LAYERS(VARNEX_LAYER_FLAG)
#undef VARNEX_LAYER_FLAG
}  // namespace LayerFlag

}  // namespace varnex
