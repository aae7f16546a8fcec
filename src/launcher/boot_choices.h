#pragma once

#include <optional>
#include <string>
#include <vector>

// What the developer launcher reads from its inputs and settings.
namespace varnex::Boot {

struct ServerChoice {
  std::string host;
  int port = 0;
};

// "HOST:PORT", as typed; none unless both parts are there and the port is one.
std::optional<ServerChoice> ParseTypedAddress(const std::string& text);
// "LABEL:HOST:PORT", an entry of the built-in list.
std::optional<ServerChoice> ParseServerEntry(const std::string& entry);
// The built-in list, from the setting `launcher_servers`.
std::vector<std::string> BuiltInServers();

// Longer than six characters, each a letter, a digit, "@" or one of "." to "_" in ASCII order.
bool IsUsableSno(const std::string& sno);
// Ten upper-case hexadecimal digits.
std::string NewSno();

// The launcher's short words for a card's attribute and its skill's kind; none for others.
std::optional<std::string> AttributeText(int attributeType);
std::optional<std::string> SkillStateText(int skillState);

}  // namespace varnex::Boot
