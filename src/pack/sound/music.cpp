/*
 * Composes a looping piece of music, or an intro that leads into it, from a style's rhythms, a
 * chord list and two random themes. SynthesiseMusic checks the keys and builds a Composer for one
 * Loop or Intro call. That call moves m_bar along while the Play methods mix tones into m_wet and
 * m_dry, and MixDown then joins the two tracks. Tune and drum noise draw from one seeded stream,
 * so the order of the draws shapes the result.
 */
#include <cmath>

#include "engine/scene/field_values.h"
#include "pack/sound/synthesis.h"

namespace varnex::pack {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBarsPerSection = 4;
constexpr float kMiddleC = 261.63f;
constexpr float kMixGain = 0.2f;
// The game starts a loop this long before its intro ends.
constexpr float kIntroOverlapSeconds = 0.03f;

VARNEX_ENUM(MusicStyle, Calm, Bright, Battle, Tense, Chip);

// A rhythm is one bar of sixteenths: 'x' strikes, '-' holds, '.' rests.
struct Arrangement {
  float tempo;
  bool isMinor;
  Wave lead;
  Wave low;
  std::string_view bass, arpeggio, kick, snare, hat;
};
// Indexed by MusicStyle, so the rows keep its order. An empty rhythm leaves that instrument out.
constexpr Arrangement kArrangements[] = {
    {88, false, Wave::Bell, Wave::Sine, "x-------..x-----", "x-x-x-x-x-x-x-x-", "x.........x.....",
     "", "....x.......x..."},
    {112, false, Wave::Bell, Wave::Triangle, "x--.x-..x--.x-x-", "..x-..x-..x-.xx-",
     "x.......x.x.....", "....x.......x...", "..x...x...x...x."},
    {148, true, Wave::Saw, Wave::Saw, "x-x-x-xxx-x-x-xx", "xxxxxxxxxxxxxxxx", "x...x...x...x...",
     "....x.......x...", "..x...x...x...xx"},
    {124, true, Wave::Triangle, Wave::Saw, "x--x--x-x--x--x-", "x..x..x.x..x..x.",
     "x.....x.x.......", "............x...", "x.x.x.x.x.x.x.x."},
    {136, false, Wave::Square, Wave::Triangle, "x-..x-..x-..x-x-", "x.x.x.x.x.x.x.x.",
     "x.......x.......", "....x.......x...", "..x...x...x...x."},
};
constexpr std::string_view kMelodyRhythms[] = {"x---x-x-x-----x-", "x--x--x-x---x---",
                                               "x-x-x---..x-x-x-", "x-----x-x-x-x---",
                                               "..x-x-x-x--x--x-"};
constexpr std::string_view kAnswerRhythms[] = {"x---x---x-----..", "x-----x-x-----..",
                                               "x--x--x-------.."};
constexpr std::string_view kClosingRhythm = "x-----------....";
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorScale[] = {0, 2, 3, 5, 7, 8, 10};

// A bar of melody: its rhythm, and for each strike a move in scale degrees.
struct Motif {
  std::string_view rhythm;
  std::vector<int> moves;
};

// Writes a piece bar by bar. Notes are scale degrees, 0 being the key note above middle C.
class Composer {
 public:
  // The order matters: the style supplies the default tempo, and `minor` must be settled before
  // the default chords are chosen. The themes are drawn before any drum noise, so the tune does
  // not depend on the number of bars.
  explicit Composer(const DataNode& sound) : m_random(SeededNoise(sound)) {
    const size_t style = static_cast<size_t>(Read<MusicStyle>(sound["music"]));
    m_style = kArrangements[std::min(style, std::size(kArrangements) - 1)];
    // A beat is four steps: at tempo 120 a step lasts 60 / 120 / 4 = 0.125 s and a bar 2 s.
    m_stepSeconds = 60.0f / NumberIn(sound, "tempo", m_style.tempo, 40, 240) / 4.0f;
    m_keyHertz = kMiddleC * Semitones(NumberIn(sound, "key", 0, -12, 12));
    if (!sound["minor"].IsNull()) m_style.isMinor = sound["minor"].AsBool();
    m_chords = Read<std::vector<int>>(sound["chords"]);
    if (m_chords.empty())
      m_chords = m_style.isMinor ? std::vector{1, 6, 3, 7} : std::vector{1, 6, 4, 5};
    for (std::array<Motif, 2>& theme : m_themes) {
      theme = {InventMotif(kMelodyRhythms), InventMotif(kAnswerRhythms)};
    }
  }

  // Sections go A A B A; the tune rests in the first, so that the loop has room to breathe.
  Signal Loop(int bars) {
    for (m_bar = 0; m_bar < bars; ++m_bar) {
      const int section = m_bar / kBarsPerSection;
      PlayHarmony();
      PlayRhythmSection();
      // The comparison serves as an index: the third of every four sections takes the second
      // theme. A loop of a single section has the tune from the start, or it would have none.
      if (section > 0 || bars <= kBarsPerSection) PlayMelody(m_themes[section % 4 == 2]);
    }
    Signal mix = MixDown();
    // The last pad and the echo ring past the end. Laid over the start, they sound as if the loop
    // had already been running.
    WrapTail(mix, ToSamples(BarStart(bars)));
    return mix;
  }

  // The chords that lead back to the first one, and a roll into the loop.
  Signal Intro(int bars) {
    // Brings the last chords to the front, so that the bar after the intro would hold the first
    // one. With chords 1 6 4 5 and two bars, the intro plays 4 5 and the loop follows with 1.
    std::ranges::rotate(m_chords, m_chords.end() - bars % std::ssize(m_chords));
    for (m_bar = 0; m_bar < bars; ++m_bar) PlayHarmony();
    m_bar = bars - 1;
    PlayDrum("........x.x.xxxx", {Wave::Noise, 0, 0.09f, 1200, 1800, 0.25f});
    Signal mix = MixDown();
    mix.resize(ToSamples(BarStart(bars) + kIntroOverlapSeconds));
    const int overlap = ToSamples(kIntroOverlapSeconds);
    // Counts back from the end: of the 960 samples the last becomes 0 and the one 480 before it is
    // halved, so the intro stops without a click.
    for (int left = 0; left < overlap; ++left)
      mix.rbegin()[left] *= static_cast<float>(left) / overlap;
    return mix;
  }

 private:
  float BarStart(int bar) const { return bar * kStepsPerBar * m_stepSeconds; }

  // The root of the bar's chord, kept near the key note.
  int Root() const { return (m_chords[m_bar % m_chords.size()] % 7 + 9) % 7 - 3; }

  // Rounds the octave down, also below the key note. Degree -3, the root of chord 5, gives octave
  // -1 and scale index 4, in major 7 - 12 = -5 semitones.
  float Hertz(int degree) const {
    const int octave = FloorToInt(degree / 7.0);
    const int semitone = (m_style.isMinor ? kMinorScale : kMajorScale)[degree - octave * 7];
    return m_keyHertz * Semitones(static_cast<float>(octave * 12 + semitone));
  }

  // Chord tones lie 0, 2 or 4 degrees above the root, in any octave. Of the other distances, 1, 3
  // and 5 step down and 6 steps up to the next root. With root -3, degree 9 is 12 above, which
  // leaves 5, so it becomes 8.
  int NearestChordTone(int degree) const {
    const int above = ((degree - Root()) % 7 + 7) % 7;
    return degree + (above == 6 ? 1 : -(above % 2));
  }

  // Draws a move for every step of a bar, not for each strike of the chosen rhythm, because
  // PlayMelody may use the moves with the closing rhythm instead.
  Motif InventMotif(std::span<const std::string_view> rhythms) {
    constexpr std::array kMoves = {-2, -1, -1, 1, 1, 2};
    Motif motif{rhythms[m_random.Range(0, static_cast<int>(rhythms.size()))]};
    while (motif.moves.size() < kStepsPerBar) motif.moves.push_back(m_random.Pick(kMoves));
    return motif;
  }

  // Calls `strike(count so far, start, seconds)` for each note of the rhythm in this bar.
  void ForEachStrike(std::string_view rhythm, auto strike) const {
    int count = 0;
    for (size_t step = 0; step < rhythm.size(); ++step) {
      if (rhythm[step] != 'x') continue;
      // The note lasts until the first step that is not a hold, or to the end of the bar: in
      // "x--x" the first note gets three steps.
      const size_t end = std::min(rhythm.find_first_not_of('-', step + 1), rhythm.size());
      strike(count++, BarStart(m_bar) + step * m_stepSeconds, (end - step) * m_stepSeconds);
    }
  }

  void PlayNote(Signal& track, Tone tone, int degree) {
    tone.from = Hertz(degree);
    tone.to = tone.from;
    AddTone(track, tone, m_random);
  }

  void PlayDrum(std::string_view rhythm, Tone drum) {
    ForEachStrike(rhythm, [&](int, float start, float) {
      drum.at = start;
      AddTone(m_dry, drum, m_random);
    });
  }

  void PlayHarmony() {
    // Lasts a tenth longer than its bar, so that it dies away under the slow attack of the next
    // chord.
    const Tone pad{.wave = Wave::Triangle,
                   .at = BarStart(m_bar),
                   .length = BarStart(1) * 1.1f,
                   .volume = 0.2f,
                   .attack = 0.25f,
                   .decay = 0.6f,
                   .cutoff = 1200};
    for (const int interval : {0, 2, 4}) PlayNote(m_wet, pad, Root() + interval);
    ForEachStrike(m_style.arpeggio, [&](int count, float start, float seconds) {
      // Each entry is a chord tone: 7 is the root an octave up and 9 the third above that.
      constexpr int kPattern[] = {0, 4, 7, 4, 9, 7, 4, 2};
      const Tone pluck{.wave = Wave::Triangle,
                       .at = start,
                       .length = seconds + 0.2f,
                       .volume = 0.25f,
                       .decay = 3,
                       .cutoff = 2500};
      PlayNote(m_wet, pluck, Root() + kPattern[count % std::size(kPattern)]);
    });
  }

  void PlayRhythmSection() {
    ForEachStrike(m_style.bass, [&](int count, float start, float seconds) {
      const Tone bass{.wave = m_style.low,
                      .at = start,
                      .length = seconds,
                      .volume = 0.7f,
                      .attack = 0.008f,
                      .decay = 0.7f,
                      .cutoff = 500};
      PlayNote(m_dry, bass, Root() - 14 + (count % 4 == 3 ? 7 : 0));
    });
    PlayDrum(m_style.kick, {Wave::Sine, 0, 0.16f, 130, 42, 0.9f});
    PlayDrum(m_style.snare, {Wave::Noise, 0, 0.13f, 2200, 1400, 0.3f});
    PlayDrum(m_style.hat, {Wave::Noise, 0, 0.04f, 9000, 9000, 0.18f});
  }

  // Call, answer, call, close. First and long notes lie on the chord; the others pass between.
  void PlayMelody(const std::array<Motif, 2>& theme) {
    constexpr int kHomeDegree = 9;
    const Motif& motif = theme[m_bar % 2];
    const bool closes = m_bar % kBarsPerSection == kBarsPerSection - 1;
    int degree = kHomeDegree;
    ForEachStrike(closes ? kClosingRhythm : motif.rhythm,
                  [&](int count, float start, float seconds) {
                    // The walk keeps to degrees 5..13, but the snap to the chord comes after the
                    // clamp and may end one outside: over root 0, 5 becomes 4 and 13 becomes 14.
                    degree = Clamp(degree + motif.moves[count], kHomeDegree - 4, kHomeDegree + 4);
                    if (count == 0 || seconds > 2.5f * m_stepSeconds)
                      degree = NearestChordTone(degree);
                    const Tone lead{.wave = m_style.lead,
                                    .at = start,
                                    .length = seconds + 0.08f,
                                    .volume = 0.45f,
                                    .attack = 0.012f,
                                    .decay = 1.2f,
                                    .cutoff = 1800};
                    PlayNote(m_wet, lead, degree);
                  });
  }

  // A fixed gain, so that an intro and its loop are equally loud.
  Signal MixDown() {
    // Changes m_wet itself, so this runs once, after the last note. A gap of three steps keeps the
    // repeats on the grid of the rhythms.
    AddEcho(m_wet, 3 * m_stepSeconds, 0.28f);
    Signal mix = m_wet;
    mix.resize(std::max(mix.size(), m_dry.size()));
    for (size_t i = 0; i < m_dry.size(); ++i) mix[i] += m_dry[i];
    for (float& sample : mix) sample *= kMixGain;
    return mix;
  }

  RandomStream m_random;
  Arrangement m_style{};
  float m_stepSeconds = 0.0f;
  float m_keyHertz = 0.0f;
  std::vector<int> m_chords;
  std::array<std::array<Motif, 2>, 2> m_themes;
  // The bar being written. Root and ForEachStrike read it, so it must be set before a Play method
  // runs.
  int m_bar = 0;
  // The tracks with and without echo.
  Signal m_wet;
  Signal m_dry;
};

}  // namespace

Signal SynthesiseMusic(const DataNode& sound) {
  RefuseOtherKeys(sound,
                  {"music", "intro", "tempo", "key", "minor", "chords", "bars", "volume", "seed"});
  const bool isIntro = !sound["intro"].IsNull() && sound["intro"].AsBool();
  const int bars = ToInt(NumberIn(sound, "bars", isIntro ? 2 : 16, 1, 64));
  return isIntro ? Composer(sound).Intro(bars) : Composer(sound).Loop(bars);
}

}  // namespace varnex::pack
