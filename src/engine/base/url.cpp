#include "engine/base/url.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex {

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

std::string EscapeUrlData(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool stays = std::isalnum(c) || std::string_view("-._~").find(c) != std::string::npos;
    escaped += stays ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string UnescapeUrlData(std::string_view text) {
  const auto isDigit = [&](size_t at) {
    return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
  };
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && isDigit(i + 1) && isDigit(i + 2)) {
      plain += static_cast<char>(*ParseInt(text.substr(i + 1, 2), 16));
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace varnex
