/*
 * Plays voices through OpenAL, either on the default sound device or on a loopback device that
 * renders into memory. AddVoice prepares a source, Mix sets its parameters and Commit starts it,
 * so a new voice is not heard before the next Commit. Commit also drops voices that have ended and
 * buffers whose clips are gone. The State owns the device, the context and everything made in
 * them.
 */
#include "engine/audio/audio_output.h"

#include <map>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace varnex {
namespace {

void Unheard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
             const char* /*format*/, ...) {}

// On a machine without sound, ALSA writes a dozen lines of its own to standard error while the
// device opens; the caller says it once.
void HushSoundLibraries() {
  // Loaded by name at run time, so a machine without the library just skips this. The handle is
  // not closed, which keeps the library and the handler set in it in place while the device opens.
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto* const setHandler =
      reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(Unheard);
}

class Buffer {
 public:
  // A delay is silence in front of the clip, outside the part that loops. That keeps a scheduled
  // start exact to the sample however the frames fall.
  Buffer(const AudioClip& clip, int silentSamples) {
    std::vector<int16_t> samples(silentSamples);
    samples.insert(samples.end(), clip.Samples().begin(), clip.Samples().end());
    // Looping returns to the end of the silence, not to its start. A delay of 0.5 seconds at 44100
    // Hz puts 22050 silent samples in front, and the loop runs from 22050 to the end. OpenAL
    // refuses new loop points once a source uses the buffer, so they are set here.
    const ALint loopPoints[] = {silentSamples, static_cast<ALint>(samples.size())};
    alGenBuffers(1, &m_name);
    alBufferData(m_name, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    alBufferiv(m_name, AL_LOOP_POINTS_SOFT, loopPoints);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &m_name); }

  ALuint Name() const { return m_name; }

 private:
  ALuint m_name = 0;
};

struct Voice {
  explicit Voice(std::shared_ptr<Buffer> played) : buffer(std::move(played)) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name()));
  }
  // A copy would delete the same source twice; the map builds its voices in place.
  Voice(const Voice&) = delete;
  // The source goes before the buffer member is released, since OpenAL does not delete a buffer
  // that a source still holds.
  ~Voice() { alDeleteSources(1, &source); }

  ALint PlayState() const {
    // If the query fails, the voice counts as ended and Commit removes it.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  std::shared_ptr<Buffer> buffer;
  ALuint source = 0;
  bool paused = false;
};

}  // namespace

struct AudioOutput::State {
  static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto state = std::make_unique<State>();
    // Handed over before anything can fail, so that an early return closes the device through the
    // destructor.
    state->device = device;
    state->context = alcCreateContext(device, attributes);
    if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
  }

  ~State() {
    // The order matters: sources before the buffers they use, both while the context is still
    // current, then the context, and the device last.
    voices.clear();
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  std::shared_ptr<Buffer> BufferOf(const Ptr<AudioClip>& clip, float delaySeconds) {
    const int silentSamples = RoundToInt(delaySeconds * clip->SampleRate());
    // A delayed buffer belongs to its voice alone, as its silence fits just that start. Without a
    // delay, voices of the same clip share one buffer.
    if (silentSamples > 0) return std::make_shared<Buffer>(*clip, silentSamples);
    std::shared_ptr<Buffer>& shared = buffers[clip];
    if (!shared) shared = std::make_shared<Buffer>(*clip, 0);
    return shared;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Ordered by ownership, not by address, so the keys keep their order after a clip dies and a new
  // clip at the same address is not taken for the old one.
  std::map<WeakPtr<AudioClip>, std::shared_ptr<Buffer>, std::owner_less<>> buffers;
  std::map<int, Voice> voices;
  int lastVoice = 0;
};

AudioOutput::AudioOutput(std::unique_ptr<State> state) : m_state(std::move(state)) {}
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  HushSoundLibraries();
  return State::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  // Mono floats, so that one sample is one element of the vector that Render fills.
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_MONO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           kLoopbackRate,
                           0};
  return State::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

int AudioOutput::AddVoice(const Ptr<AudioClip>& clip, float delaySeconds) {
  // Numbers start at 1, which leaves 0 free to mean that there is no voice.
  const int id = ++m_state->lastVoice;
  const auto added = m_state->voices.try_emplace(id, m_state->BufferOf(clip, delaySeconds)).first;
  // The name stays 0 when OpenAL has no source to give. The entry is then taken out again and the
  // caller gets 0.
  if (added->second.source != 0) return id;
  Stop(id);
  return 0;
}

void AudioOutput::Mix(int voice, const VoiceMix& mix) {
  const auto found = m_state->voices.find(voice);
  // A voice that has ended may already have been dropped by Commit, so an unknown number is
  // ignored.
  if (found == m_state->voices.end()) return;
  const ALuint source = found->second.source;
  found->second.paused = mix.paused;
  // Pausing acts at once, but resuming waits for Commit. A voice that has not started yet is
  // unaffected by this call and is held back there by its flag.
  if (mix.paused) alSourcePause(source);
  alSourcef(source, AL_GAIN, mix.gain);
  alSourcef(source, AL_PITCH, mix.pitch);
  alSourcei(source, AL_LOOPING, mix.loop);
  // OpenAL's listener looks along -z.
  alSource3f(source, AL_POSITION, mix.position.x, mix.position.y, -mix.position.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, mix.minDistance);
  alSourcef(source, AL_MAX_DISTANCE, mix.maxDistance);
}

void AudioOutput::Stop(int voice) { m_state->voices.erase(voice); }

void AudioOutput::Commit() {
  // A voice that has yet to start is in the initial state, not the stopped one, so it survives
  // this.
  std::erase_if(m_state->voices,
                [](auto& entry) { return entry.second.PlayState() == AL_STOPPED; });
  std::erase_if(m_state->buffers, [](auto& entry) { return entry.first.expired(); });
  std::vector<ALuint> starting;
  for (const auto& [id, voice] : m_state->voices) {
    const ALint state = voice.PlayState();
    const bool isWaiting = state == AL_INITIAL || state == AL_PAUSED;
    if (isWaiting && !voice.paused) starting.push_back(voice.source);
  }
  // One call starts them all at the same moment, so sounds begun or resumed in the same frame stay
  // in step.
  if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

// Halts the device as a whole and leaves each source's own state alone, so voices paused one by
// one are still paused afterwards.
void AudioOutput::SetSuspended(bool suspended) {
  (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_state->device);
}

// Works on a loopback device only. Each call moves the playing voices on by sampleCount samples.
std::vector<float> AudioOutput::Render(int sampleCount) {
  std::vector<float> samples(sampleCount);
  alcRenderSamplesSOFT(m_state->device, samples.data(), sampleCount);
  return samples;
}

}  // namespace varnex
