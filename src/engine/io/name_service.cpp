/*
 * Asks the system's resolver and returns its first result; a failed lookup and a failed conversion
 * both give an empty string.
 */
#include "engine/io/name_service.h"

#include <array>

#include <netdb.h>

namespace varnex {

std::string ResolveHost(const std::string& host) {
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return {};
  std::array<char, NI_MAXHOST> text{};
  // NI_NUMERICHOST asks for digits, not a name.
  const int error = getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(),
                                nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  return error == 0 ? text.data() : "";
}

}  // namespace varnex
