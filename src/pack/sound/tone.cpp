/*
 * Renders tones sample by sample and finishes whole signals. AddTone runs an oscillator through a
 * simple low-pass and an envelope and adds the result to what the signal already holds.
 * Oscillators and filters keep state between samples, so each stream of sound needs its own.
 */
#include "pack/sound/tone.h"

#include <algorithm>
#include <cmath>

namespace varnex::pack {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kReleaseSeconds = 0.01f;
constexpr float kVibratoDepth = 0.03f;

// Rounds the jump by pulling the sample on each side of it towards 0; `step` is the phase covered
// per sample. At step 0.01 and phase 0.005 the plain -0.99 becomes -0.99 + 0.25 = -0.74.
float Saw(float phase, float step) {
  const float sinceEdge = std::max(0.0f, 1.0f - phase / step);
  const float untilEdge = std::max(0.0f, 1.0f - (1.0f - phase) / step);
  return 2.0f * phase - 1.0f + sinceEdge * sinceEdge - untilEdge * untilEdge;
}

// Even with decay 0 the release brings the last 0.01 s down towards 0, so that a tone does not end
// in a click.
float Envelope(const Tone& tone, float time) {
  const float left = tone.length - time;
  return Clamp01(time / std::max(tone.attack, 1e-4f)) * Clamp01(left / kReleaseSeconds) *
         std::pow(Clamp01(left / tone.length), tone.decay);
}

}  // namespace

// A trapezoidal state-variable filter, which is stable at any frequency.
float BandPass::Step(float input, float hertz, float sharpness) {
  const float g = std::tan(kPi * std::min(hertz, kHighestHertz) / kSampleRate);
  const float band = (m_band + g * (input - m_low)) / (1.0f + g * (g + 1.0f / sharpness));
  m_band = 2.0f * band - m_band;
  m_low += 2.0f * g * band;
  return band / sharpness;
}

float Oscillator::Step(Wave wave, float hertz, RandomStream& noise) {
  const float step = std::min(hertz, kHighestHertz) / kSampleRate;
  m_phase = Repeat(m_phase + step, 1.0f);
  switch (wave) {
    case Wave::Sine: return std::sin(kTurn * m_phase);
    case Wave::Triangle: return 4.0f * std::abs(m_phase - 0.5f) - 1.0f;
    case Wave::Saw: return Saw(m_phase, step);
    // Two saws half a turn apart cancel each other's slope, which leaves a square between -0.7 and
    // 0.7.
    case Wave::Square: return 0.7f * (Saw(m_phase, step) - Saw(Repeat(m_phase + 0.5f, 1.0f), step));
    case Wave::Bell: return std::sin(kTurn * m_phase + 0.6f * std::sin(3.0f * kTurn * m_phase));
    case Wave::Noise: break;
  }
  // A lower band holds less of the noise, so it is lifted to sound as loud.
  return m_noiseBand.Step(noise.Range(-1.0f, 1.0f), hertz, 1.0f) * 0.5f / std::sqrt(step);
}

int ToSamples(float seconds) { return RoundToInt(double{seconds} * kSampleRate); }
float Semitones(float count) { return std::exp2(count / 12.0f); }

void AddTone(Signal& signal, const Tone& tone, RandomStream& noise) {
  const size_t start = ToSamples(tone.at);
  const size_t count = ToSamples(tone.length);
  signal.resize(std::max(signal.size(), start + count));
  // The same ratio for each sample, so the pitch moves evenly: from 130 to 42 Hz it passes about
  // 74 Hz halfway.
  const float glide = std::pow(tone.to / tone.from, 1.0f / count);
  const float brightness = 1.0f - std::exp(-kTurn * tone.cutoff / kSampleRate);
  Oscillator oscillator;
  float hertz = tone.from;
  float dulled = 0.0f;
  for (size_t i = 0; i < count; ++i, hertz *= glide) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float wobble = 1.0f + kVibratoDepth * std::sin(kTurn * tone.vibrato * time);
    dulled += (oscillator.Step(tone.wave, hertz * wobble, noise) - dulled) * brightness;
    signal[start + i] += dulled * tone.volume * Envelope(tone, time);
  }
}

void AddEcho(Signal& signal, float seconds, float strength) {
  constexpr float kInaudible = 0.004f;
  if (strength <= kInaudible) return;
  const size_t gap = ToSamples(seconds);
  // Makes room until the repeats fall below kInaudible: strength 0.28 takes 5 gaps. The strength
  // must stay below 1, where the logarithm reaches 0.
  signal.resize(signal.size() + gap * CeilToInt(std::log(kInaudible) / std::log(strength)));
  // Reads samples that already carry echo, so one pass makes all the repeats.
  for (size_t i = gap; i < signal.size(); ++i) signal[i] += signal[i - gap] * strength;
}

void WrapTail(Signal& signal, int length) {
  // The modulo folds a tail longer than the loop over it more than once.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void ScaleToPeak(Signal& signal, float peak) {
  // Starts above 0 so that silence does not divide by 0.
  float loudest = 1e-6f;
  for (const float sample : signal) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : signal) sample *= peak / loudest;
}

}  // namespace varnex::pack
