/*
 * Builds a sound effect from short tones, either written out in the source or taken from the named
 * archetypes. TonesOf gathers the tone nodes, AddNotes plays each once per note, and ReadTone
 * turns a node into numbers with pitch and stretch applied. All tones are mixed into one signal,
 * which then gets its echo, its loop and its final level, in that order.
 */
#include "engine/scene/field_values.h"
#include "pack/sound/synthesis.h"

namespace varnex::pack {
namespace {

// Every effect ends at this peak, so the volumes of its tones only set their balance with one
// another.
constexpr float kEffectPeak = 0.5f;
// Not stretched with the sound: the echo keeps this delay at any `stretch`.
constexpr float kEchoSeconds = 0.11f;

// Written as content would write them under `tones`.
constexpr std::string_view kArchetypes = R"(
tap: [{wave: Triangle, from: 1100, to: 850, length: 0.05}]
tick: [{wave: Bell, from: 1800, length: 0.03}]
beep: [{wave: Square, from: 880, length: 0.16, decay: 0.4, cutoff: 2500}]
confirm: [{wave: Bell, from: 784, notes: [0, 7], step: 0.06, length: 0.2}]
cancel: [{wave: Triangle, from: 587, notes: [0, -5], step: 0.06, length: 0.13}]
error: [{wave: Square, from: 175, notes: [0, 0], step: 0.12, length: 0.1, decay: 0.4, cutoff: 1200}]
open: [{from: 400, to: 950, length: 0.14}, {wave: Noise, from: 900, to: 4000, length: 0.14, attack: 0.05, volume: 0.2}]
close: [{from: 850, to: 350, length: 0.12}, {wave: Noise, from: 3000, to: 800, length: 0.12, volume: 0.15}]
coin: [{wave: Square, from: 1047, notes: [0, 7], step: 0.06, length: 0.22, decay: 3, cutoff: 4000}]
sparkle: [{wave: Bell, from: 1319, notes: [0, 7, 4, 12, 9, 16], step: 0.05, length: 0.25}]
alarm: [{wave: Square, from: 740, notes: [0, -4, 0, -4], step: 0.16, length: 0.15, decay: 0.3, cutoff: 2000}]
fanfare:
  - {wave: Saw, from: 523, notes: [0, 4, 7, 4, 7], step: 0.11, length: 0.16, decay: 1, cutoff: 2200}
  - {wave: Saw, from: 523, notes: [-12, 4, 7, 12], step: 0, at: 0.55, length: 1, decay: 1.2, cutoff: 2000, volume: 0.6}
defeat: [{wave: Triangle, from: 440, notes: [0, -2, -4, -9], step: 0.24, length: 0.6, decay: 1.5}]
step: [{wave: Noise, from: 500, to: 200, length: 0.07}]
whoosh: [{wave: Noise, from: 500, to: 2800, length: 0.24, attack: 0.09, decay: 1.2}]
jump: [{wave: Triangle, from: 220, to: 660, length: 0.2, decay: 1}]
thud: [{from: 140, to: 45, length: 0.2}, {wave: Noise, from: 300, to: 120, length: 0.1, volume: 0.4}]
hit: [{from: 240, to: 60, length: 0.14}, {wave: Noise, from: 2400, to: 500, length: 0.1, volume: 0.6}]
slash: [{wave: Noise, from: 6000, to: 1400, length: 0.17, attack: 0.02}, {wave: Bell, from: 2300, length: 0.2, at: 0.03, volume: 0.2}]
guard: [{wave: Bell, from: 900, notes: [0, 6.3, 14.2], step: 0, length: 0.35, decay: 4}, {wave: Noise, from: 4000, length: 0.04}]
shot: [{wave: Square, from: 900, to: 120, length: 0.11, cutoff: 3000}, {wave: Noise, from: 3500, to: 700, length: 0.12}]
laser: [{wave: Saw, from: 1900, to: 280, length: 0.28, vibrato: 45, cutoff: 4500}]
zap: [{wave: Saw, from: 130, notes: [0, 19, 7, 26], step: 0.05, length: 0.12, vibrato: 70}, {wave: Noise, from: 6000, length: 0.3, volume: 0.3}]
explosion: [{wave: Noise, from: 1500, to: 70, length: 0.9, cutoff: 3000}, {from: 110, to: 30, length: 0.6, volume: 1.5}]
charge: [{wave: Saw, from: 110, to: 880, notes: [0, 7], step: 0, length: 0.8, attack: 0.5, decay: 0.2, vibrato: 14, cutoff: 2000}]
heal: [{from: 659, notes: [0, 4, 7, 12], step: 0.08, length: 0.45, attack: 0.04}]
buff: [{wave: Triangle, from: 330, to: 440, notes: [0, 5, 12], step: 0.07, length: 0.3}]
debuff: [{wave: Saw, from: 440, to: 300, notes: [0, -6, -12], step: 0.08, length: 0.3, vibrato: 12, cutoff: 1200}]
warp: [{from: 250, to: 2400, notes: [0, 5], step: 0.04, length: 0.45, attack: 0.1, decay: 1, vibrato: 24}]
capture: [{wave: Bell, from: 392, notes: [0, 7, 12, 19], step: 0.07, length: 0.6}, {from: 130, to: 65, length: 0.4}]
hum: [{wave: Saw, from: 110, notes: [0, 7.1], step: 0, length: 1.5, attack: 0.5, decay: 0.7, cutoff: 500}]
wind: [{wave: Noise, from: 450, to: 650, length: 2.5, attack: 0.8, decay: 0.7, cutoff: 1500}]
)";

Tone ReadTone(const DataNode& node, float pitch, float stretch) {
  // "notes" and "step" are allowed here because AddNotes reads them from the same node. Any new
  // key must be added to this list too.
  RefuseOtherKeys(node, {"wave", "at", "length", "from", "to", "volume", "attack", "decay",
                         "cutoff", "vibrato", "notes", "step"});
  Tone tone;
  if (node.Find("wave")) tone.wave = Read<Wave>(node["wave"]);
  // Limits hold for the numbers as written, before scaling: the shortest `length` of 0.01 at a
  // stretch of 0.1 gives 0.001. A key left out keeps the default of a fresh Tone, and default
  // times are stretched as well.
  tone.at = NumberIn(node, "at", tone.at, 0, 30) * stretch;
  tone.length = NumberIn(node, "length", tone.length, 0.01f, 30) * stretch;
  tone.attack = NumberIn(node, "attack", tone.attack, 0, 30) * stretch;
  // Kept without the pitch because `to` falls back on it. With `from` 440 and a pitch factor of 2,
  // both ends become 880; falling back on tone.from would apply the factor twice and give a glide
  // to 1760.
  const float from = NumberIn(node, "from", tone.from, 10, 14'000);
  tone.from = from * pitch;
  tone.to = NumberIn(node, "to", from, 10, 14'000) * pitch;
  tone.volume = NumberIn(node, "volume", tone.volume, 0, 10);
  // Decay, cutoff and vibrato are taken as written: neither pitch nor stretch changes them.
  tone.decay = NumberIn(node, "decay", tone.decay, 0, 20);
  tone.cutoff = NumberIn(node, "cutoff", tone.cutoff, 20, 16'000);
  tone.vibrato = NumberIn(node, "vibrato", tone.vibrato, 0, 200);
  return tone;
}

void AddNotes(Signal& signal, const DataNode& node, float pitch, float stretch,
              RandomStream& noise) {
  std::vector<float> notes = Read<std::vector<float>>(node["notes"]);
  // Without notes the tone sounds once, at its own pitch.
  if (notes.empty()) notes.push_back(0.0f);
  // A step of 0 starts all notes together, as a chord: the second part of "fanfare" has four notes
  // that all begin at 0.55.
  const float step = NumberIn(node, "step", 0.08f, 0, 5) * stretch;
  for (size_t i = 0; i < notes.size(); ++i) {
    // Read anew for each note, so that the shift of `at` below starts from the written value and
    // does not add up.
    Tone tone = ReadTone(node, pitch * Semitones(notes[i]), stretch);
    tone.at += step * i;
    AddTone(signal, tone, noise);
  }
}

std::vector<DataNode> TonesOf(const DataNode& sound) {
  // Parsed once, on the first call. Converters run on several threads, and the language guarantees
  // that only one of them initialises a static local.
  static const DataNode archetypes = DataNode::Parse(kArchetypes);
  // A sound may have both: its own tones come first, then those of each effect in the order named.
  // An effect named twice is added twice.
  std::vector<DataNode> tones = sound["tones"].OneOrMany();
  for (const DataNode& name : sound["effect"].OneOrMany()) {
    const DataNode* archetype = archetypes.Find(name.AsText());
    if (!archetype) name.Fail("unknown effect '" + name.AsText() + "'");
    // Archetype tones are ordinary nodes, held to the same keys and limits in ReadTone as those in
    // content.
    tones.insert(tones.end(), archetype->Items().begin(), archetype->Items().end());
  }
  return tones;
}

}  // namespace

Signal SynthesiseEffect(const DataNode& sound) {
  RefuseOtherKeys(sound, {"effect", "tones", "pitch", "stretch", "echo", "loop", "volume", "seed"});
  // Semitones become a factor for frequencies: 12 doubles them, and the limits of 36 allow three
  // octaves either way.
  const float pitch = Semitones(NumberIn(sound, "pitch", 0, -36, 36));
  const float stretch = NumberIn(sound, "stretch", 1, 0.1f, 10);
  // One stream serves all tones in turn, so adding or moving a tone that draws from it can change
  // the noise of those after it.
  RandomStream noise = SeededNoise(sound);
  Signal signal;
  for (const DataNode& node : TonesOf(sound)) AddNotes(signal, node, pitch, stretch, noise);
  // The echo comes before the loop is wrapped, so that its tail is wrapped along with the tones.
  AddEcho(signal, kEchoSeconds, NumberIn(sound, "echo", 0, 0, 0.8f));
  // The loop length is taken as written, not stretched, so a new `stretch` may call for a new
  // `loop`. With 0, the default, the sound does not loop.
  const int loopSamples = ToSamples(NumberIn(sound, "loop", 0, 0, 30));
  if (loopSamples > 0) WrapTail(signal, loopSamples);
  // Last, because overlapping tones, echo and wrapping can all change the peak.
  ScaleToPeak(signal, kEffectPeak);
  return signal;
}

}  // namespace varnex::pack
