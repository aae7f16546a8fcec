/*
 * Keeps a list of sinks and hands each signal to them. The stream from AsStream registers sinks
 * through Add, and AsHandlers lets another stream feed the same core; both keep the core alive.
 * Once the core has ended, Add answers with SendEnd instead of storing the sink.
 */
#include "engine/reactive/subject_core.h"

#include <algorithm>
#include <utility>

namespace varnex::rx {
namespace {

bool IsStopped(const SinkPtr& sink) { return sink->IsStopped(); }

}  // namespace

std::shared_ptr<SubjectCore> SubjectCore::Make(Copier copier, Replay replay) {
  return std::make_shared<SubjectCore>(copier, replay);
}

SubjectCore::SubjectCore(Copier copier, Replay replay) : m_copier(copier), m_replay(replay) {}
SubjectCore::~SubjectCore() = default;

Stream SubjectCore::AsStream() {
  return {m_copier, [self = shared_from_this()](const SinkPtr& sink) { self->Add(sink); }};
}

Handlers SubjectCore::AsHandlers() {
  const auto self = shared_from_this();
  return {[self](Value value) { self->Next(value); },
          [self](const StreamError& error) { self->Fail(error); }, [self] { self->Complete(); }};
}

void SubjectCore::Next(Value value) {
  // A Latest core still takes values after its end, which changes what Kept returns; its sink list
  // is empty by then.
  if (m_ended && m_replay != Replay::Latest) return;
  // Held here, since a handler may set another value or destroy the subject.
  Box kept;
  if (m_replay != Replay::Nothing) {
    Keep(value);
    kept = m_kept;
    value = kept.get();
  }
  if (m_replay == Replay::Result) return;
  std::erase_if(m_sinks, IsStopped);
  // Walks a copy, because a handler may subscribe or end the core, and both change m_sinks.
  for (const SinkPtr& sink : std::vector(m_sinks)) sink->Next(value);
}

void SubjectCore::Fail(const StreamError& error) {
  if (m_ended) return;
  m_error = error;
  End();
}

void SubjectCore::Complete() {
  if (!m_ended) End();
}

void SubjectCore::Dispose() {
  m_ended = true;
  m_disposed = true;
  m_sinks.clear();
}

void SubjectCore::Keep(Value value) { m_kept = m_copier(value); }

bool SubjectCore::HasObservers() const { return !std::ranges::all_of(m_sinks, IsStopped); }

void SubjectCore::Add(const SinkPtr& sink) {
  if (m_disposed) return;
  if (m_ended) return SendEnd(*sink);
  // Stopped sinks are swept out before the vector would have to grow: with four places and three
  // stopped sinks, the new one becomes the second.
  if (m_sinks.size() == m_sinks.capacity()) std::erase_if(m_sinks, IsStopped);
  m_sinks.push_back(sink);
  if (const Box kept = m_kept; kept && m_replay == Replay::Latest) sink->Next(kept.get());
}

void SubjectCore::SendEnd(Sink& sink) const {
  if (m_error) {
    sink.Fail(*m_error);
  } else if (m_kept && m_replay == Replay::Result) {
    sink.Finish(m_kept.get());
  } else {
    sink.Complete();
  }
}

void SubjectCore::End() {
  const auto self = shared_from_this();
  // Marked as ended and emptied before anyone is told, so a handler that calls back finds a
  // finished core.
  m_ended = true;
  for (const SinkPtr& sink : std::exchange(m_sinks, {})) SendEnd(*sink);
}

}  // namespace varnex::rx
