#pragma once

#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace varnex {

// A notice of the battle's world to the folders over it, declared in the header of what raises
// it rather than in `BattleNotices`, so that it costs only its raiser's and its hearers' files:
//
//   struct FirstLandTaken : Notice<int> {};          // the group that took it
//   RaiseNotice<FirstLandTaken>(groupId);
//   const bool kHearsNotices = HearNotice<FirstLandTaken>([](int groupId) { ... });
template <class... Args>
struct Notice {
  using Signal = Event<Args...>;
};

// A question that the world puts to the screens, declared as a notice is: the screen that
// answers gives the value, which stays the asker's fallback where none does.
//
//   struct WatchedGroupId : NoticeQuestion<int> {};
//   const int group = AskNotice<WatchedGroupId>(0);
//   const bool kHearsNotices = HearNotice<WatchedGroupId>([] { return Watched(); });
template <class T>
struct NoticeQuestion {
  using Signal = Event<T&>;
  using Answer = T;
};

// Each notice's one event, filled while the program starts and kept to its end.
template <class N>
typename N::Signal& NoticeSignal() {
  static typename N::Signal signal;
  return signal;
}

template <class N, class... Values>
void RaiseNotice(Values&&... values) {
  NoticeSignal<N>().Emit(std::forward<Values>(values)...);
}

template <class N>
typename N::Answer AskNotice(typename N::Answer fallback) {
  NoticeSignal<N>().Emit(fallback);
  return fallback;
}

// Subscribes a screen's handler to a notice, or its answer to a question, for the whole run.
// True, so that a screen's file can subscribe as the program starts.
template <class N, class Handler>
bool HearNotice(Handler handler) {
  static std::vector<Subscription> kept;
  if constexpr (requires { typename N::Answer; }) {
    kept.push_back(NoticeSignal<N>().Subscribe(
        [answer = std::move(handler)](typename N::Answer& value) { value = answer(); }));
  } else {
    kept.push_back(NoticeSignal<N>().Subscribe(std::move(handler)));
  }
  return true;
}

}  // namespace varnex
