#pragma once

#include <array>
#include <string_view>

namespace varnex {

// The language of this build.
namespace AcLanguageDefine {

enum class LanguageId { JP, US, KR, CN_S, CN_T };

inline constexpr std::array<std::string_view, 5> s_LanguagePostfix = {"jp", "us", "kr", "cn_s",
                                                                      "cn_t"};
inline constexpr LanguageId languageId = LanguageId::CN_T;

// What the names of text assets end in.
constexpr std::string_view Postfix() {
  return s_LanguagePostfix.at(static_cast<size_t>(languageId));
}

}  // namespace AcLanguageDefine

}  // namespace varnex
