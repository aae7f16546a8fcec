/*
 * Keeps the list of started sources, moves them along when a frame begins and copies their
 * settings to the output's voices when it ends. What game code changes in between therefore
 * reaches the output together, closed by one Commit. Voice 0 stands for silence: such a source
 * still advances, but Mix passes over it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

const bool kStepping =
    AddFrameStep(FramePhase::Begin, [] { Audio::Get().Advance(Time::UnscaledDelta()); }) &&
    AddFrameStep(FramePhase::End, [] { Audio::Get().Mix(); });

// The last enabled listener in the search order wins. The result is null when there is neither a
// listener nor a tagged camera.
const SceneObject* FindListener() {
  const SceneObject* newest = nullptr;
  for (const AudioListener* listener : FindComponents<AudioListener>()) {
    if (listener->IsEnabled()) newest = &listener->Object();
  }
  return newest ? newest : SceneObject::FindWithTag("MainCamera");
}

}  // namespace

// Defined here, where AudioOutput is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::Get() { return Global<Audio>(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  m_output = std::move(output);
  // Set even for a null output, so a device that failed to open is not tried again at the next
  // sound.
  m_isOutputChosen = true;
}

void Audio::Advance(float seconds) {
  std::erase_if(m_sources, [](const auto& source) { return !source || !source->m_isStarted; });
  for (const Ref<AudioSource>& source : m_sources) source->Advance(seconds);
}

void Audio::Mix() {
  if (!m_output) return;
  const SceneObject* listener = nullptr;
  for (const Ref<AudioSource>& source : m_sources) {
    if (!source || source->m_voice == 0) continue;
    VoiceMix mix{.gain = source->Volume() * (source->Group() ? source->Group()->Gain() : 1.0f),
                 .pitch = source->Pitch(),
                 .loop = source->IsLooping(),
                 .paused = source->m_isPaused,
                 .minDistance = source->MinDistance(),
                 .maxDistance = source->MaxDistance()};
    // Looked up at most once per mix if found, and not at all while every source is flat.
    if (source->SpatialBlend() > 0.0f && !listener) listener = FindListener();
    if (listener) {
      const Vec3 offset = source->Object().Position() - listener->Position();
      // The blend pulls the sound towards the listener: 10 units away at a blend of 0.5 is placed
      // at 5, and at 0 it sits on the listener.
      mix.position = listener->InverseTransformDirection(offset) * source->SpatialBlend();
    }
    m_output->Mix(source->m_voice, mix);
  }
  m_output->Commit();
}

int Audio::Start(AudioSource& source, float leadSeconds) {
  // A source that starts again keeps its one entry, or it would advance twice a frame.
  if (std::ranges::count(m_sources, &source) == 0) m_sources.emplace_back(source);
  OpenDeviceOnce();
  return m_output ? m_output->AddVoice(source.Clip(), leadSeconds) : 0;
}

void Audio::Silence(int voice) {
  if (m_output) m_output->Stop(voice);
}

void Audio::OpenDeviceOnce() {
  if (m_isOutputChosen || !Device::HasDesktop()) return;
  SetOutput(AudioOutput::OpenDevice());
  if (!m_output) return LogWarning("There is no sound device; playing in silence.");
  m_pauses =
      Lifecycle::Get().paused.Subscribe([this](bool paused) { m_output->SetSuspended(paused); });
}

}  // namespace varnex
