/*
 * Plays clips by keeping time, weight and fade rate for each in a ClipState. Play and CrossFade
 * only set those fields; Advance moves the playing states on, mixes them layer by layer into the
 * rig, stops those that have finished and then fires the passed events. The states are made once
 * from the content's clips, and clips are added to or removed from that list from then on.
 * Stopping also rewinds, so a stopped clip next plays from its start.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <map>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation_clock.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

void RewindState(ClipState& state) {
  state.time = 0;
  state.starting = true;
}

void StopState(ClipState& state) {
  RewindState(state);
  state.playing = false;
  state.weight = 0;
  state.fadeRate = 0;
}

bool IsMeant(const ClipState& state, std::string_view name) {
  return name.empty() || state.name == name;
}

// Returns whether the clip has come to its end or has faded out.
bool Run(ClipState& state, float seconds, std::vector<ClipEvent>& passed) {
  const float from = state.NormalizedTime();
  const float step = seconds * state.speed;
  state.time += step;
  if (!state.clip->loop) state.time = Clamp(state.time, 0.0f, state.Length());
  state.clip->CollectEvents(from, state.NormalizedTime(), state.starting, passed);
  // Stays set over steps of no length, so that an event at the starting point still counts on the
  // first step that moves.
  state.starting = state.starting && step == 0;
  // Fades run by `seconds`, not `step`, so the clip's speed does not change them.
  state.weight = Clamp01(state.weight + state.fadeRate * seconds);
  // A fade-in is over at full weight. A fade-out keeps its negative rate even if a step of 0
  // seconds leaves the weight at 1.
  if (state.weight == 1) state.fadeRate = std::min(state.fadeRate, 0.0f);
  const bool ended = (step > 0 && state.time >= state.Length()) || (step < 0 && state.time <= 0);
  return (ended && !state.clip->loop) || (state.fadeRate < 0 && state.weight == 0);
}

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEnable() {
  AnimationClock::Get().players.emplace_back(this);
  if (m_autoPlay && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  std::erase_if(AnimationClock::Get().players,
                [this](auto& other) { return !other || other == this; });
  Stop();
}

std::vector<Ptr<ClipState>>& ClipPlayer::LiveStates() const {
  // An emptied list still counts as made, so clips that were removed do not come back from
  // content.
  if (m_states) return *m_states;
  m_states.emplace();
  for (const auto& [name, clip] : m_clips.clips)
    m_states->push_back(MakePtr<ClipState>(name, clip));
  return *m_states;
}

const std::vector<Ptr<ClipState>>& ClipPlayer::States() const { return LiveStates(); }

const std::string& ClipPlayer::DefaultClip() const {
  if (!m_defaultClip) m_defaultClip = m_clips.clips.empty() ? "" : m_clips.clips[0].first;
  return *m_defaultClip;
}

Ptr<ClipState> ClipPlayer::AddClip(Ptr<Clip> clip, std::string name) {
  const auto state = MakePtr<ClipState>();
  // The name is read before `clip` is moved from; if no name is given, `clip` must not be null.
  state->name = name.empty() ? clip->Name() : std::move(name);
  state->clip = std::move(clip);
  RemoveClip(state->name);
  LiveStates().push_back(state);
  return state;
}

void ClipPlayer::RemoveClip(std::string_view name) {
  if (const Ptr<ClipState> state = State(name)) std::erase(LiveStates(), state);
}

void ClipPlayer::RemoveAllClips() { LiveStates().clear(); }

Ptr<ClipState> ClipPlayer::State(std::string_view name) const {
  const auto found = std::ranges::find(LiveStates(), name, &ClipState::name);
  return found == LiveStates().end() ? nullptr : *found;
}

bool ClipPlayer::Play(std::string_view name, Others stop) {
  const Ptr<ClipState> played = State(name.empty() ? DefaultClip() : name);
  if (!played) return false;
  for (const Ptr<ClipState>& other : LiveStates()) {
    if (other != played && other->playing &&
        (stop == Others::All || other->layer == played->layer)) {
      StopState(*other);
    }
  }
  played->playing = true;
  played->weight = 1;
  played->fadeRate = 0;
  return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const Ptr<ClipState> played = State(name.empty() ? DefaultClip() : name);
  if (!played || seconds <= 0) return Play(name);
  for (const Ptr<ClipState>& other : LiveStates()) {
    // This also catches the clip itself if it is playing, so its own rate has to be set after the
    // loop. Over 0.5 s the rate is -2 a second, and a clip that is only at half weight is gone in
    // 0.25 s.
    if (other->playing && other->layer == played->layer) other->fadeRate = -1 / seconds;
  }
  played->playing = true;
  played->fadeRate = 1 / seconds;
  return true;
}

void ClipPlayer::Stop(std::string_view name) {
  for (const Ptr<ClipState>& state : LiveStates()) {
    if (IsMeant(*state, name)) StopState(*state);
  }
}

void ClipPlayer::Rewind(std::string_view name) {
  for (const Ptr<ClipState>& state : LiveStates()) {
    if (IsMeant(*state, name)) RewindState(*state);
  }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(LiveStates(), [&](const Ptr<ClipState>& state) {
    return state->playing && IsMeant(*state, name);
  });
}

Rig& ClipPlayer::BoundRig() {
  if (!m_rig) m_rig = std::make_unique<Rig>(Object());
  return *m_rig;
}

void ClipPlayer::ShowPlaying() {
  // Iterates by rising layer, so lower layers are laid first and higher ones over them.
  std::map<int, float> totals;
  for (const Ptr<ClipState>& state : LiveStates()) {
    if (state->playing && state->weight > 0) totals[state->layer] += state->weight;
  }
  for (const auto& [layer, total] : totals) {
    Pose pose;
    for (const Ptr<ClipState>& state : LiveStates()) {
      if (!state->playing || state->layer != layer) continue;
      // The shares within a layer add up to 1: weights of 1 and 0.5 count as 2/3 and 1/3.
      BoundRig().Mix(state->clip, state->NormalizedTime(), state->weight / total, pose);
    }
    // The lowest layer has nothing to fade in over.
    const bool lowest = layer == totals.begin()->first;
    BoundRig().Lay(pose, lowest ? 1 : std::min(total, 1.0f), false);
  }
  BoundRig().Apply(Rig::Unkeyed::Keep);
}

void ClipPlayer::Sample() {
  // With nothing playing, ShowPlaying lays no pose of its own and only applies this one.
  if (const Ptr<ClipState> state = State(DefaultClip()); state && !IsPlaying()) {
    Pose pose;
    BoundRig().Mix(state->clip, state->NormalizedTime(), 1, pose);
    BoundRig().Lay(pose, 1, false);
  }
  ShowPlaying();
}

void ClipPlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  std::vector<ClipEvent> passed;
  std::vector<Ptr<ClipState>> finished;
  for (const Ptr<ClipState>& state : LiveStates()) {
    if (state->playing && Run(*state, seconds, passed)) finished.push_back(state);
  }
  ShowPlaying();
  // Only after showing, since a stopped state is no longer playing and its last pose would be
  // lost; yet before the events, or a clip that an event plays again would be stopped at once.
  for (const Ptr<ClipState>& state : finished) StopState(*state);
  BoundRig().Fire(passed);
}

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
  schema.Field("clips", &ClipPlayer::m_clips);
  schema.Field("default", &ClipPlayer::m_defaultClip);
  schema.Field("auto_play", &ClipPlayer::m_autoPlay);
  schema.Field("unscaled_time", &ClipPlayer::m_unscaledTime);
  schema.Operation("Play", &ClipPlayer::PlayNamed);
}

VARNEX_COMPONENT(ClipPlayer);

}  // namespace varnex
