/*
 * Speaks a line of text as a buzz filtered by moving mouth resonances. SyllablesOf cuts the text
 * into vowels with their leading letters, and one Speaker says them in turn, each appended to the
 * signal. The same Speaker must serve the whole line, because its oscillator, filters and formants
 * carry over from syllable to syllable and smooth the joins. Echo comes next, and the level is set
 * last.
 */
#include <cmath>

#include "engine/base/strings.h"
#include "engine/scene/field_values.h"
#include "pack/sound/synthesis.h"

namespace varnex::pack {
namespace {

// At the largest `volume`, 2, this reaches 0.9, still short of clipping.
constexpr float kVoicePeak = 0.45f;
constexpr float kConsonantSeconds = 0.035f;
constexpr size_t kMostSyllables = 24;

// The three lowest resonances of the mouth, in hertz, for each of kVowels.
constexpr std::string_view kVowels = "aeiouy";
constexpr Vec3 kFormants[] = {{800, 1200, 2600}, {520, 1850, 2550}, {320, 2250, 3000},
                              {480, 850, 2500},  {340, 900, 2300},  {330, 2100, 2800}};

VARNEX_ENUM(Mood, Calm, Cheer, Shout, Hurt, Sad, Ask, Robot);

// The tune of a line, in semitones at its start, middle and end, and its pace.
struct Delivery {
  Vec3 tune;
  float syllableSeconds;
  float breath;
};
// Indexed by Mood, so the rows keep its order.
constexpr Delivery kDeliveries[] = {
    {{1, 1, -2}, 0.13f, 0.05f}, {{0, 4, 7}, 0.12f, 0.05f},  {{5, 8, 2}, 0.11f, 0.2f},
    {{9, 3, -4}, 0.13f, 0.35f}, {{0, -2, -6}, 0.2f, 0.15f}, {{0, -1, 6}, 0.13f, 0.05f},
    {{0, 0, 0}, 0.12f, 0.0f},
};

struct Syllable {
  char consonant;
  Vec3 formants;
};

// Each run of vowels makes a syllable, led by the letter before it.
std::vector<Syllable> SyllablesOf(const std::string& line) {
  std::vector<Syllable> syllables;
  char previous = ' ';
  for (const char letter : ToLower(line)) {
    const size_t vowel = kVowels.find(letter);
    // Only the first vowel of a run counts, and y is a vowel: "hello you" gives e led by h, o led
    // by l, and y led by a space.
    if (vowel != std::string_view::npos && kVowels.find(previous) == std::string_view::npos) {
      syllables.push_back({previous, kFormants[vowel]});
    }
    previous = letter;
  }
  return syllables;
}

// A buzzing source through a mouth that glides from vowel to vowel.
class Speaker {
 public:
  Speaker(float hertz, const Delivery& delivery, RandomStream noise)
      : m_hertz(hertz), m_delivery(delivery), m_noise(noise) {}

  // `from` and `to` are the syllable's share of the line, 0..1.
  void Say(Signal& signal, const Syllable& syllable, float seconds, float from, float to) {
    // The consonant is mixed in at the end of the signal and lengthens it by 0.035 s, so the vowel
    // starts after it.
    SayConsonant(signal, syllable.consonant);
    // Higher voices come from smaller throats.
    const Vec3 target = syllable.formants * std::pow(m_hertz / 160.0f, 0.2f);
    const int count = ToSamples(seconds);
    for (int i = 0; i < count; ++i) {
      const float along = static_cast<float>(i) / count;
      const float swell = SmoothStep(0, 1, along * 8.0f) * SmoothStep(0, 1, (1.0f - along) * 2.5f);
      // Covers 1/400 of the remaining way per sample, some 63% of it in 12.5 ms. The glide starts
      // wherever the last syllable left off.
      m_formants = Lerp(m_formants, target, 80.0f / kSampleRate);
      signal.push_back(swell * Resonate(Buzz(Lerp(from, to, along))));
    }
  }

 private:
  void SayConsonant(Signal& signal, char letter) {
    const bool hisses = std::string_view("scztxj").find(letter) != std::string_view::npos;
    const bool bursts = std::string_view("kpbdgfhq").find(letter) != std::string_view::npos;
    // Other letters, and the space that leads an opening vowel, make no sound here and take no
    // time.
    if (!hisses && !bursts) return;
    const float band = hisses ? 5500.0f : 1600.0f;
    const float now = static_cast<float>(signal.size()) / kSampleRate;
    AddTone(signal, {Wave::Noise, now, kConsonantSeconds, band, band, 0.08f}, m_noise);
  }

  float Buzz(float along) {
    const Vec3& tune = m_delivery.tune;
    // Halfway along, the inner blend has reached tune.y and the outer weight is 0; at the end the
    // weight is 1 and only tune.z remains.
    const float bend = Lerp(Lerp(tune.x, tune.y, along * 2.0f), tune.z, along * 2.0f - 1.0f);
    const float buzz = m_cords.Step(Wave::Saw, m_hertz * Semitones(bend), m_noise);
    return buzz + m_delivery.breath * m_noise.Range(-1.0f, 1.0f);
  }

  float Resonate(float source) {
    constexpr float kStrengths[] = {1.0f, 0.9f, 0.5f};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) sum += kStrengths[i] * m_mouth[i].Step(source, m_formants[i], 7.0f);
    return sum;
  }

  float m_hertz;
  Delivery m_delivery;
  RandomStream m_noise;
  Oscillator m_cords;
  BandPass m_mouth[3];
  Vec3 m_formants{500, 1500, 2500};
};

}  // namespace

Signal SynthesiseVoice(const DataNode& sound) {
  RefuseOtherKeys(sound, {"voice", "mood", "hertz", "stretch", "echo", "volume", "seed"});
  const std::vector<Syllable> syllables = SyllablesOf(sound["voice"].AsText());
  if (syllables.empty() || syllables.size() > kMostSyllables) {
    sound["voice"].Fail(fmt::format("a line needs 1 to {} syllables", kMostSyllables));
  }
  const Mood mood = sound["mood"].IsNull() ? Mood::Calm : Read<Mood>(sound["mood"]);
  const Delivery& delivery =
      kDeliveries[Clamp(static_cast<size_t>(mood), 0, std::size(kDeliveries) - 1)];
  const float pace = delivery.syllableSeconds * NumberIn(sound, "stretch", 1, 0.1f, 10);
  Speaker speaker(NumberIn(sound, "hertz", 200, 60, 700), delivery, SeededNoise(sound));
  Signal signal;
  const float share = 1.0f / syllables.size();
  for (size_t i = 0; i < syllables.size(); ++i) {
    const bool isLast = i + 1 == syllables.size();
    // The last syllable lasts twice as long but gets an equal share of the tune: of two syllables,
    // each bends through half of it.
    speaker.Say(signal, syllables[i], isLast ? pace * 2.0f : pace, i * share, (i + 1) * share);
  }
  AddEcho(signal, 0.09f, NumberIn(sound, "echo", 0, 0, 0.8f));
  // Follows the echo, which can raise the peak.
  ScaleToPeak(signal, kVoicePeak);
  return signal;
}

}  // namespace varnex::pack
