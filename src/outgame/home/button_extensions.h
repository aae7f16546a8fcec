#pragma once

#include <functional>

#include "engine/reactive/observable.h"

namespace varnex {

class UiButton;

// Clicks that count only while no other such click is being handled and no long press is pending.
//   Own(ButtonExtensions::OnClickUnique(*m_btnOk, [this] { Submit(); }));
namespace ButtonExtensions {

// Whether a click would count now.
bool IsClear();

// After each click, the others are dropped for 0.2 seconds.
Observable<> OnClickUniqueAsObservable(UiButton& button);

// The others are dropped until the handler's observable emits or ends.
Subscription OnClickUniqueAsync(UiButton& button, std::function<Observable<>()> asyncOnClick);

// The first form for a handler that returns nothing, the second for one that returns an observable.
template <class Handler>
Subscription OnClickUnique(UiButton& button, Handler onClick) {
  if constexpr (std::is_void_v<decltype(onClick())>) {
    return OnClickUniqueAsObservable(button).Subscribe(std::move(onClick));
  } else {
    return OnClickUniqueAsync(button, [onClick] { return onClick().AsUnit(); });
  }
}

}  // namespace ButtonExtensions

}  // namespace varnex
