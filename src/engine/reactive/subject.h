#pragma once

#include "engine/reactive/observable.h"
#include "engine/reactive/subject_core.h"

namespace varnex {

// An observable that is fed by hand. Copies are the same subject, so a lambda may keep one. After
// its end, a new subscriber gets only that end.
template <class T = Unit>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(rx::SubjectCore::Replay::Nothing) {}

  void OnNext(const T& value = T()) const { m_core->Next(&value); }
  void OnError(const StreamError& error) const { m_core->Fail(error); }
  void OnCompleted() const { m_core->Complete(); }
  // OnNext, then OnCompleted.
  void Finish(const T& value = T()) const {
    const auto core = m_core;
    core->Next(&value);
    core->Complete();
  }
  // Drops the subscribers without a word and goes silent.
  void Dispose() const { m_core->Dispose(); }

  bool HasObservers() const { return m_core->HasObservers(); }
  bool IsCompleted() const { return m_core->HasEnded(); }
  Observable<T> AsObservable() const { return *this; }

 protected:
  explicit Subject(rx::SubjectCore::Replay replay)
      : Subject(rx::SubjectCore::Make(rx::CopyOf<T>, replay)) {}

 private:
  explicit Subject(std::shared_ptr<rx::SubjectCore> core)
      : Observable<T>(core->AsStream()), m_core(std::move(core)) {}

  std::shared_ptr<rx::SubjectCore> m_core;
};

// A subject for one result: it sends its last value at completion, and to all who come later.
template <class T = Unit>
class ResultSubject : public Subject<T> {
 public:
  ResultSubject() : Subject<T>(rx::SubjectCore::Replay::Result) {}
};

}  // namespace varnex
