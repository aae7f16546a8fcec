#pragma once

#include <optional>

#include "engine/reactive/stream.h"

namespace varnex::rx {

// Hands each signal to all its subscribers: the untyped state of subjects and properties.
class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
 public:
  enum class Replay {
    Nothing,
    // A new subscriber gets the latest value first.
    Latest,
    // Only the last value is sent, at completion, and to everyone who comes later.
    Result,
  };

  static std::shared_ptr<SubjectCore> Make(Copier copier, Replay replay);
  SubjectCore(Copier copier, Replay replay);
  ~SubjectCore();

  Stream AsStream();
  Handlers AsHandlers();

  void Next(Value value);
  void Fail(const StreamError& error);
  void Complete();
  // Drops the subscribers without a word and goes silent.
  void Dispose();

  // Stores a value without telling anyone.
  void Keep(Value value);
  Value Kept() const { return m_kept.get(); }
  bool HasObservers() const;
  bool HasEnded() const { return m_ended; }

 private:
  void Add(const SinkPtr& sink);
  void SendEnd(Sink& sink) const;
  void End();

  Copier m_copier;
  Replay m_replay;
  std::vector<SinkPtr> m_sinks;
  Box m_kept;
  std::optional<StreamError> m_error;
  bool m_ended = false;
  bool m_disposed = false;
};

}  // namespace varnex::rx
