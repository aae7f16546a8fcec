#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/random.h"

namespace varnex::pack {

inline constexpr int kSampleRate = 32'000;

// Sound being made, one channel of about -1..1.
using Signal = std::vector<float>;

VARNEX_ENUM(Wave, Sine, Triangle, Saw, Square, Bell, Noise);

// One sweep of one oscillator, of which every effect and instrument is made.
struct Tone {
  Wave wave = Wave::Sine;
  float at = 0.0f;
  float length = 0.2f;
  // Hertz at the start and the end. For noise, the middle of the band that passes.
  float from = 440.0f;
  float to = 440.0f;
  float volume = 1.0f;
  float attack = 0.004f;
  // How early it dies away: 0 holds its level, 1 falls evenly, more is a pluck.
  float decay = 2.0f;
  // Hertz above which it is dulled.
  float cutoff = 8000.0f;
  // Wobbles of the pitch a second.
  float vibrato = 0.0f;
};

// A resonant filter that passes a band round a frequency that may move.
class BandPass {
 public:
  float Step(float input, float hertz, float sharpness);

 private:
  float m_band = 0.0f;
  float m_low = 0.0f;
};

// An oscillator whose edges are rounded, so that they do not alias.
class Oscillator {
 public:
  float Step(Wave wave, float hertz, RandomStream& noise);

 private:
  float m_phase = 0.0f;
  BandPass m_noiseBand;
};

int ToSamples(float seconds);
float Semitones(float count);

// Mixes the tone in, lengthening the signal as needed.
void AddTone(Signal& signal, const Tone& tone, RandomStream& noise);
// Adds fading repeats, and room for them.
void AddEcho(Signal& signal, float seconds, float strength);
// Cuts the signal to a length and lays what rang on over its start, so that it loops seamlessly.
void WrapTail(Signal& signal, int length);
void ScaleToPeak(Signal& signal, float peak);

}  // namespace varnex::pack
