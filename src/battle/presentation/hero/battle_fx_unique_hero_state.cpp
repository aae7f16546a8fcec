/*
 * Plays a hero's sounds and voices while their conditions hold against a snapshot of its animator.
 * Initialize must come first, as it finds the animator and binds bones, asset names and emitter
 * ids. From then on OnUpdate and buff changes go through UpdateState, which passes a new snapshot
 * to Activate, and Activate turns changes into OnActivated and OnDeactivated. A looped sound is
 * held by its id, a voice by its emitter and voice group.
 */
#include "battle/presentation/hero/battle_fx_unique_hero_state.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/presentation/effect_utility.h"
#include "core/scene/scene_extensions.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"
#include "masterdata/records/rows/sound_rows.h"

namespace varnex {

void AcBattleFxUniqueHeroState::StateEvent::Describe(Schema<StateEvent>& schema) {
  schema.Extends<HeroCondition>();
  schema.VARNEX_FIELD(AssetName);
  schema.VARNEX_FIELD(BoneName);
  schema.VARNEX_FIELD(DisableWhenDeadReserved);
  schema.VARNEX_FIELD(IsLoop);
}

void AcBattleFxUniqueHeroState::SeStateEvent::Describe(Schema<SeStateEvent>& schema) {
  schema.Extends<StateEvent>();
  schema.VARNEX_FIELD(LoopDuration);
  schema.VARNEX_FIELD(OnPlayActivated);
  schema.VARNEX_FIELD(OnPlayDeactivated);
  schema.VARNEX_FIELD(Offset);
  schema.VARNEX_FIELD(FadeOutDuration);
  schema.VARNEX_FIELD(IsIgnoreLoopFadeIn);
}

void AcBattleFxUniqueHeroState::VoiceStateEvent::Describe(Schema<VoiceStateEvent>& schema) {
  schema.Extends<StateEvent>();
  schema.VARNEX_FIELD(VoiceGroupId);
  schema.VARNEX_FIELD(IntervalTime);
}

void AcBattleFxUniqueHeroState::Describe(Schema<AcBattleFxUniqueHeroState>& schema) {
  schema.VARNEX_FIELD(SeEvents);
  schema.VARNEX_FIELD(VoiceEvents);
}
VARNEX_COMPONENT(AcBattleFxUniqueHeroState);

void AcBattleFxUniqueHeroState::Initialize(int /*heroId*/, int variation) {
  heroAnimatorHolder = FindAnimatorHolder(Object(), nullptr);
  heroWorkHolder = GetComponent<AcBattleHero>();
  // A condition is also given the hero itself, so a buff may change its answer while the snapshot
  // stays equal; hence the forced pass.
  workSubscriptions = WatchBuffs(heroWorkHolder, [this] { UpdateState(true); });
  SceneObject& reference = ReferenceBone(Object());
  const auto bind = [&](StateEvent& event) {
    SceneObject* bone = event.BoneName.empty()
                            ? nullptr
                            : TransformExtension::FindDeepChild(reference, event.BoneName);
    // An empty name and one that is not found both fall back to the reference bone, since Play
    // uses the bone without a null check.
    event.BoneTransform = bone ? bone : &reference;
    event.ReplacedAssetName = WithVariation(event.AssetName, variation);
  };
  std::ranges::for_each(SeEvents, bind);
  std::ranges::for_each(VoiceEvents, bind);
  for (VoiceStateEvent& voice : VoiceEvents)
    voice.EmitterId = heroWorkHolder ? heroWorkHolder->Id() : 0;
  // Comes last because it may start sounds at once, which need the bones, names and ids set above.
  UpdateState(true);
}

void AcBattleFxUniqueHeroState::OnUpdate() {
  UpdateState(false);
  const auto update = [](auto& event) {
    if (event.IsActivated) event.OnUpdate(AcGameTimer::Obj().unscaledDeltaTime());
  };
  std::ranges::for_each(SeEvents, update);
  std::ranges::for_each(VoiceEvents, update);
}

void AcBattleFxUniqueHeroState::UpdateState(bool isForced) {
  if (!heroAnimatorHolder) return;
  const AnimatorSnapshot state = AnimatorSnapshot::Of(*heroAnimatorHolder, heroWorkHolder, false);
  // The exchange stands on the left so that a forced pass stores its snapshot too; behind
  // `isForced ||` it would be skipped.
  if (std::exchange(m_last, state) != state || isForced) Activate(state);
}

void AcBattleFxUniqueHeroState::Activate(const AnimatorSnapshot& state) {
  const auto activate = [&](auto& event) {
    const bool holds = event.Holds(state, heroWorkHolder, true) &&
                       !(event.DisableWhenDeadReserved && state.isDead);
    const bool runs = holds && state.isAnimatorEnabled;
    // An event that goes on running is left alone, even in a forced pass, so its loop does not
    // start over. One that was on and no longer holds is stopped.
    if (runs != std::exchange(event.IsActivated, holds))
      runs ? event.OnActivated() : event.OnDeactivated();
  };
  std::ranges::for_each(SeEvents, activate);
  std::ranges::for_each(VoiceEvents, activate);
}

int AcBattleFxUniqueHeroState::SeStateEvent::Play(bool isLooped) const {
  if (ReplacedAssetName.empty()) return -1;
  return AcAudioManager::PlaySe3D(ReplacedAssetName, BoneTransform->TransformPoint(Offset), 0, 0,
                                  isLooped, IsIgnoreLoopFadeIn);
}

void AcBattleFxUniqueHeroState::SeStateEvent::OnActivated() {
  ElapsedTime = 0;
  // At a LoopDuration of 0 the clip itself loops, and its id is kept to move and stop it. At 1.5 a
  // single shot is played here and its id dropped, and OnUpdate calls again for the next.
  if (IsLoop && LoopDuration <= 0) {
    seId = Play(true);
  } else if (IsLoop || OnPlayActivated) {
    Play(false);
  }
}

void AcBattleFxUniqueHeroState::SeStateEvent::OnDeactivated() {
  if (IsLoop) {
    AcAudioManager::StopSeById(std::exchange(seId, -1), FadeOutDuration);
  } else if (OnPlayDeactivated) {
    Play(false);
  }
}

void AcBattleFxUniqueHeroState::SeStateEvent::OnUpdate(float deltaTime) {
  if (!IsLoop) return;
  if (LoopDuration <= 0)
    return AcAudioManager::SetSe3dPosition(seId, BoneTransform->TransformPoint(Offset));
  ElapsedTime += deltaTime;
  // OnActivated sets the time back to 0, so overshoot is lost: at a duration of 1 and frames of
  // 0.3, shots come 1.2 apart.
  if (ElapsedTime >= LoopDuration) OnActivated();
}

void AcBattleFxUniqueHeroState::VoiceStateEvent::Play() const {
  const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::GetBattlePlayerByUserId(EmitterId);
  const auto line = player ? AcBattleUtility::GetVoiceRecordRandom(player, VoiceGroupId) : nullptr;
  if (!line) return;
  if (const auto& face = player->HeroFaceTextureController()) face->PlayLipSync(line, 0, 0);
  AcAudioManager::PlayVoice3D(line->file, BoneTransform->Position(), 0, 0, BoneTransform, false,
                              EmitterId, VoiceGroupId);
}

void AcBattleFxUniqueHeroState::VoiceStateEvent::OnActivated() {
  leftTimeToNextPlay = 0;
  if (!IsLoop) Play();
}

void AcBattleFxUniqueHeroState::VoiceStateEvent::OnDeactivated() const {
  AcAudioManager::StopVoice(EmitterId, VoiceGroupId);
}

void AcBattleFxUniqueHeroState::VoiceStateEvent::OnUpdate(float deltaTime) {
  // The pause runs down only while the group is silent: at an IntervalTime of 2, the next line
  // starts about 2 seconds after the last one ended, not after it began.
  if (!IsLoop || AcAudioManager::IsPlayVoice(EmitterId, VoiceGroupId)) return;
  leftTimeToNextPlay -= deltaTime;
  if (leftTimeToNextPlay > 0) return;
  leftTimeToNextPlay = IntervalTime;
  Play();
}

}  // namespace varnex
