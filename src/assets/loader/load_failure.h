#pragma once

#include <string>

#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/loader/loader_preparation.h"
#include "engine/reactive/observe.h"

namespace varnex {

// Decides what follows a failed attempt: a value means "again", an error "give up". `failures`
// counts the operation's failures so far, this one included, but for cancellations.
Observable<> HandleExceptionAsObservable(const Ptr<LoaderPreparation>& preparation,
                                         const StreamError& error, const std::string& name,
                                         int failures);

// Logs a failure unless it repeats the last one, since a load may fail every frame.
void LogLoadFailure(const std::string& name, const StreamError& error, int& lastCode);

// Prepares, then runs the observable that `attempt` returns; both again whenever the handler says.
template <class Attempt>
auto PrepareAndRetry(const Ptr<LoaderPreparation>& preparation, const std::string& name,
                     Attempt attempt) {
  return preparation->Prepare()
      .SelectMany(std::move(attempt))
      .RetryWhen(
          [preparation, name, lastCode = -1, failures = 0](const StreamError& error) mutable {
            LogLoadFailure(name, error, lastCode);
            if (!error.As<LoadCancelledError>()) ++failures;
            return HandleExceptionAsObservable(preparation, error, name, failures);
          });
}

}  // namespace varnex
