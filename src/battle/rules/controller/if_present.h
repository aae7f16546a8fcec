#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace varnex {

// Calls a member of a part that a scene may lack. Without the part the result is false, 0 or empty.
template <class Part, class Member, class... Args>
auto IfPresent(const Ref<Part>& part, Member member, Args&&... arguments) {
  using Result = std::decay_t<std::invoke_result_t<Member, Part&, Args...>>;
  return part ? Result(std::invoke(member, *part, std::forward<Args>(arguments)...)) : Result();
}

}  // namespace varnex
