#pragma once

#include <string>

#include "assets/loader/loader_preparation.h"
#include "engine/reactive/observe.h"

namespace varnex {

// Decides what follows a failed attempt: a value means "again", an error "give up".
Observable<> HandleExceptionAsObservable(const Ptr<LoaderPreparation>& preparation,
                                         const StreamError& error, const std::string& name);

// Logs a failure unless it repeats the last one, since a load may fail every frame.
void LogLoadFailure(const std::string& name, const StreamError& error, int& lastCode);

// Prepares, then runs the observable that `attempt` returns; both again whenever the handler says.
template <class Attempt>
auto PrepareAndRetry(const Ptr<LoaderPreparation>& preparation, const std::string& name,
                     Attempt attempt) {
  return preparation->Prepare()
      .SelectMany(std::move(attempt))
      .RetryWhen([preparation, name, lastCode = -1](const StreamError& error) mutable {
        LogLoadFailure(name, error, lastCode);
        return HandleExceptionAsObservable(preparation, error, name);
      });
}

}  // namespace varnex
