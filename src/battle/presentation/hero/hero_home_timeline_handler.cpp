/*
 * Plays a model's animation events directly, with no battle behind them. Init must come first: it
 * stores the hero id and templates that later cues are looked up with, and registers this object
 * with the timeline, which then calls the Send methods. Sound and voice cues are resolved through
 * the master data tables, effect cues through the templates. A voice can also be held in reserve,
 * and OnLateUpdate plays or drops it at the next change of clip.
 */
#include "battle/presentation/hero/hero_home_timeline_handler.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/hero/model_adjusters.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "core/async/routine_helpers.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {

VARNEX_COMPONENT(AcHeroHomeTimelineHandler);

// Clears any reserved voice, so SetReserveVoice has to be called after this. The object counts as
// ready even if it has no timeline component, in which case no events are connected.
void AcHeroHomeTimelineHandler::Init(int id, EffectTemplateLists templates) {
  heroId = id;
  m_effectTemplates = std::move(templates);
  isEffectTemplateReady = true;
  emitterTransform = Object();
  m_Animator = GetComponentInChildren<Animator>();
  m_HeroFaceTextureController = GetComponent<AcHeroFaceTextureController>();
  ResetReserveVoice();
  auto* timeline = GetComponent<AcBattleHeroAnimation>();
  if (!timeline) return;
  timeline->SetEventReciver(this);
  timeline->SetCustomReceiver(this);
  timeline->SetFacialReciver(m_HeroFaceTextureController);
  // A new animation state clears the expression left by the last one, unless
  // DontClearFaceWhenChangeAnimation is set. The flag is read at each change, so it may be
  // switched at any time.
  m_stateChanges = timeline->OnChangeState().Subscribe([this] {
    if (m_HeroFaceTextureController && !DontClearFaceWhenChangeAnimation)
      m_HeroFaceTextureController->ResetFacial(0);
  });
}

void AcHeroHomeTimelineHandler::SetReserveVoice(std::string stateName, std::string voiceName,
                                                int groupNo) {
  m_reserveVoiceStateName = std::move(stateName);
  m_reserveVoiceName = std::move(voiceName);
  m_reserveVoiceGroupNo = groupNo;
}

void AcHeroHomeTimelineHandler::OnLateUpdate() {
  if (!m_Animator || !m_HeroFaceTextureController) return;
  const Ptr<Clip> clip =
      AcBattleHeroAnimation::GetMostWeightAnimationClip(m_Animator->CurrentClips());
  // A frame without a clip leaves m_lastClip as it was. The first clip seen counts as a change,
  // because m_lastClip starts out null.
  if (!clip || std::exchange(m_lastClip, clip) == clip) return;
  if (!m_reserveVoiceStateName.empty() &&
      m_Animator->CurrentState().IsName(m_reserveVoiceStateName))
    SendVoice({m_reserveVoiceName, m_reserveVoiceGroupNo});
  // Dropped whether or not it was played, so a reservation lasts for one change of clip.
  ResetReserveVoice();
}

void AcHeroHomeTimelineHandler::SendAttack(float, int) { LogDebug("SendAttack is ignored."); }

void AcHeroHomeTimelineHandler::SendSkill(int, float, int) { LogDebug("SendSkill is ignored."); }

void AcHeroHomeTimelineHandler::SendSpecialSkill(int, float, int) {
  LogDebug("SendSpecialSkill is ignored.");
}

void AcHeroHomeTimelineHandler::SendSkillEffect(const HeroEffectCue&) {
  LogDebug("SendSkillEffect is ignored.");
}

void AcHeroHomeTimelineHandler::SendEffect(const std::string&) {
  LogWarning("SendEffect(aName) was ignored.");
}

SceneObject* AcHeroHomeTimelineHandler::FindBone(std::string_view name) const {
  return Object().FindDescendant(name);
}

// Moves the source of sounds that are sent by plain name. An unknown bone puts it back on this
// object.
void AcHeroHomeTimelineHandler::SetEmitterPos(const std::string& name) {
  SceneObject* bone = FindBone(name);
  emitterTransform = bone ? bone : &Object();
}

void AcHeroHomeTimelineHandler::SendSE(const std::string& name) {
  AcAudioManager::PlaySe3D(name, emitterTransform->Position());
}

// A name in the cue wins over its group. Without a name, a record is drawn for this hero and
// group, and if there is none the cue stays silent.
void AcHeroHomeTimelineHandler::SendSE(const HeroSoundCue& cue) {
  const auto drawn = cue.name.empty() && cue.groupId != 0
                         ? AcMasterDataSoundSe::GetRecord(heroId, cue.groupId)
                         : nullptr;
  if (cue.name.empty() && !drawn) return;
  // The spread is a range to either side: 0.1 lets the random value fall between -0.1 and 0.1.
  const float spread = drawn ? drawn->data00 : cue.pitch;
  const SceneObject& base = cue.bone ? *cue.bone : Object();
  // The offset is added as it stands, without being turned along with the bone.
  AcAudioManager::PlaySe3D(drawn ? drawn->file : cue.name, base.Position() + cue.offset, 0,
                           Random::Range(-spread, spread));
}

// Leaves the name empty so that SendSE picks the sound from the hero's footstep group.
void AcHeroHomeTimelineHandler::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  constexpr int kFootstepGroup = 10;
  SendSE(HeroSoundCue{.bone = bone, .groupId = kFootstepGroup, .offset = offset});
}

// A named cue looks up its record, and if there is none the name itself is played as the file. A
// cue without a name takes a random line of its group, or stays silent if the group has none.
void AcHeroHomeTimelineHandler::SendVoice(const HeroVoiceCue& cue) {
  const auto line = cue.name.empty() ? AcMasterDataSoundVoice::GetRecordRandom(heroId, cue.groupId)
                                     : AcMasterDataSoundVoice::GetRecord(heroId, cue.name);
  if (cue.name.empty() && !line) return;
  AcAudioManager::PlayVoice3D(line ? line->file : cue.name, Object().Position(), 0, 0, cue.bone,
                              cue.attach);
  if (m_HeroFaceTextureController) m_HeroFaceTextureController->PlayLipSync(line, 0, 0);
}

void AcHeroHomeTimelineHandler::SendEffect(const HeroEffectCue& cue) {
  const SceneObject* original = FindEffectTemplate(m_effectTemplates, cue.name);
  if (!original) return;
  // PlaceCueEffect works out the pose and hands it to this callback, which creates the effect and
  // returns it.
  PlaceCueEffect(cue, Object(), [&](const EffectPose& pose) {
    SceneObject& effect = Instantiate(*original, pose.position, pose.rotation);
    if (pose.parent)
      effect.SetParent(pose.parent, pose.isLocal ? Keep::LocalPose : Keep::WorldPose);
    // Set after the parenting, so that the cue's scale is the final local scale whichever pose was
    // kept.
    effect.SetLocalScale(cue.scale);
    // Changes the new instance and not the template, so the factor does not build up over repeated
    // cues.
    for (auto* system : effect.GetComponentsInChildren<ParticleSystem>())
      system->Settings().startSize = system->Settings().startSize * cue.particleScale;
    return &effect;
  });
}

// InvisibleBone reads one bone name and a length in frames. The two other commands treat each
// string as a bone name and skip the names they can't find. An unknown command does nothing.
void AcHeroHomeTimelineHandler::SendCustom(const std::string& command,
                                           std::span<const std::string> strings,
                                           std::span<const int> /*ints*/,
                                           std::span<const float> floats) {
  if (command == "InvisibleBone" && !strings.empty() && !floats.empty())
    return HideBone(strings[0], floats[0]);
  for (const std::string& name : strings) {
    SceneObject* bone = FindBone(name);
    if (bone && command == "FixBoneTransform") FixBone(*bone);
    if (bone && command == "UnfixBoneTransform")
      LcUtility::SetBehaviourEnable(bone->GetComponent<AcBattleFxFixBoneTransform>(), false);
  }
}

// A second call while the bone is hidden returns early, so it does not prolong the first.
void AcHeroHomeTimelineHandler::HideBone(const std::string& name, float frames) {
  const Ref<SceneObject> bone = FindBone(name);
  // Hiding a hidden bone would later restore it to nothing.
  if (!bone || bone->LocalScale() == kZero) return;
  // The scale is captured here, before the bone is set to zero below; in the opposite order the
  // callback would restore zero. The callback checks the bone again, as it may be gone by then.
  BehaviourExtension::CallAfterTime(this, frames * Time::kFrameSeconds,
                                    [bone, scale = bone->LocalScale()] {
                                      if (bone) bone->SetLocalScale(scale);
                                    });
  bone->SetLocalScale(kZero);
}

// Reuses the bone's existing pin, so fixing a bone again captures its present transform afresh.
// SetEnabled is needed because UnfixBoneTransform disables the pin and leaves it in place.
void AcHeroHomeTimelineHandler::FixBone(SceneObject& bone) const {
  auto& pin = bone.GetOrAddComponent<AcBattleFxFixBoneTransform>();
  pin.ReferenceTransform = FindBone("Character1_Reference");
  pin.CaptureCurrentTransform();
  pin.SetEnabled(true);
}

}  // namespace varnex
