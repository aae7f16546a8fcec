// Third-party headers that nearly every file uses. Project headers never go here.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#ifdef VARNEX_PRECOMPILE_TESTS
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif

// Uses that make the compiler instantiate the commonest templates once, here.
namespace precompiled {
// What matters is that the body is compiled, since each use makes the compiler instantiate a
// template. A real call would need at least one element in texts, integers and reals, because
// at(0) throws on an empty vector.
inline void Instantiate(std::vector<std::string>& texts, std::vector<int>& integers,
                        std::vector<float>& reals, std::function<void()>& action) {
  // Covers joining two strings, joining a string with a literal, and push_back of a temporary.
  texts.push_back(texts.at(0) + std::to_string(integers.at(0)) + "");
  texts.emplace_back(std::string(std::string_view(texts.back())).substr(1));
  // Covers the initializer list constructor and move assignment.
  integers = std::vector<int>{1};
  integers.push_back(0);
  reals.push_back(reals.at(0));
  // Copies the function first, then assigns the copy, so both operations are instantiated.
  action = std::function<void()>(action);
  // Formats a string, an int and a float in one call, which covers three common argument types.
  texts.push_back(fmt::format("{} {} {}", texts.back(), integers.back(), reals.back()));
}
}  // namespace precompiled
