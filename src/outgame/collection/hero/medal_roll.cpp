/*
 * Plays the roll of one medal slot as a timed clip: MedalRoll advances a clock on update and tells
 * its MedalAnimationEvent relay when the clock passes a set point. The relay runs a timer of its
 * own for the random pictures and passes events on through callbacks. Restart has to come before
 * the events can be heard, because it is what fetches the relay.
 */
#include "outgame/collection/hero/medal_roll.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex::Main::Vavuze {

void MedalAnimationEvent::StartRandomImage(float seconds) {
  if (m_Skip) return;
  m_TimeSpan = seconds;
  if (onStartRandom) onStartRandom(seconds);
}

void MedalAnimationEvent::RandomImage() {
  if (!m_Skip && onRandomImage) onRandomImage();
}

void MedalAnimationEvent::EndRandomImage() {
  if (m_Skip) return;
  m_TimeSpan = 0;
  m_TimeCount = 0;
  if (onEndRandom) onEndRandom();
}

void MedalAnimationEvent::SetupImage() {
  if (!m_Skip && onSetupImage) onSetupImage();
}

void MedalAnimationEvent::Skip() {
  m_TimeSpan = 0;
  m_TimeCount = 0;
  if (!m_Skip) {
    if (onEndRandom) onEndRandom();
    // The flag is read again because the onEndRandom handler runs in between and m_Skip is public.
    if (!m_Skip && onSetupImage) onSetupImage();
  }
  m_Skip = true;
}

void MedalAnimationEvent::OnUpdate() {
  if (m_TimeSpan <= 0) return;
  m_TimeCount += Time::Delta();
  if (m_TimeCount < m_TimeSpan) return;
  // Keeps the surplus so the rhythm holds over uneven frames: with a period of 0.08, a count of
  // 0.1 raises one picture and leaves 0.02.
  m_TimeCount -= m_TimeSpan;
  RandomImage();
}

void MedalAnimationEvent::Describe(Schema<MedalAnimationEvent>& schema) {
  schema.VARNEX_OPERATION(StartRandomImage);
  schema.VARNEX_OPERATION(RandomImage);
  schema.VARNEX_OPERATION(EndRandomImage);
  schema.VARNEX_OPERATION(SetupImage);
}
VARNEX_COMPONENT(MedalAnimationEvent);

void MedalRoll::Restart() {
  m_relay = GetComponent<MedalAnimationEvent>();
  m_time = 0;
  m_playing = true;
  if (m_relay) m_relay->StartRandomImage(randomPeriod);
}

void MedalRoll::PlayFrom(float normalizedTime) {
  m_time = normalizedTime * length;
  m_playing = m_time < length;
}

float MedalRoll::NormalizedTime() const { return m_playing ? m_time / length : 0; }

void MedalRoll::Reach(float time) {
  if (!m_relay) return;
  // Must run while m_time still holds the old time, so that a point fires only on the step that
  // crosses it. A long step from 1.05 to 1.25 crosses both default points and raises the end
  // before the setup.
  if (m_time < randomEnd && time >= randomEnd) m_relay->EndRandomImage();
  if (m_time < setupTime && time >= setupTime) m_relay->SetupImage();
}

void MedalRoll::OnUpdate() {
  if (!m_playing) return;
  const float next = m_time + Time::Delta();
  Reach(next);
  m_time = next;
  if (m_time >= length) m_playing = false;
}

void MedalRoll::Describe(Schema<MedalRoll>& schema) {
  schema.VARNEX_FIELD(length);
  schema.VARNEX_FIELD(randomPeriod);
  schema.VARNEX_FIELD(randomEnd);
  schema.VARNEX_FIELD(setupTime);
}
VARNEX_COMPONENT(MedalRoll);

}  // namespace varnex::Main::Vavuze
