/*
 * Turns the launcher's raw strings and numbers into checked values: server addresses, member
 * numbers and short words for card data. The parsers give an empty optional instead of throwing,
 * and the caller decides what that means. Both address forms end in Choice, so they share one rule
 * for host and port.
 */
#include "launcher/boot_choices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"

namespace varnex::Boot {
namespace {

constexpr int kHighestPort = 65535;
constexpr size_t kShortestSno = 7;
constexpr size_t kSnoLength = 10;
constexpr int kHexDigits = 16;

// Port 0 is refused, as are a port that is no number and one above 65535.
std::optional<ServerChoice> Choice(const std::string& host, const std::string& port) {
  const std::optional<int> number = ParseInt(port);
  if (host.empty() || !number || *number < 1 || *number > kHighestPort) return std::nullopt;
  return ServerChoice{.host = host, .port = *number};
}

// The pattern's class is written "a-zA-Z0-9.-_@", so "-" is no member but spans "." to "_".
bool IsSnoCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '.' && c <= '_') || c == '@'; }

constexpr std::array<std::pair<int, const char*>, 3> kAttributes = {{
    {10, "Fire"},
    {20, "Water"},
    {30, "Earth"},
}};

constexpr std::array<std::pair<int, const char*>, 11> kSkillStates = {{
    {1, "Special"},
    {2, "Passive"},
    {10, "Front"},
    {20, "Area"},
    {30, "Around"},
    {40, "Ranged"},
    {50, "Blink"},
    {60, "Rush"},
    {70, "Support"},
    {80, "Guard"},
    {90, "Placed"},
}};

// A linear search by number. An unknown number gives nullopt, so the caller can leave its label
// alone.
template <size_t N>
std::optional<std::string> Lookup(const std::array<std::pair<int, const char*>, N>& words,
                                  int value) {
  const auto* found = std::ranges::find(words, value, [](const auto& word) { return word.first; });
  if (found == words.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::optional<ServerChoice> ParseTypedAddress(const std::string& text) {
  const std::vector<std::string> parts = Split(Trim(text), ':');
  if (parts.size() != 2) return std::nullopt;
  return Choice(parts[0], parts[1]);
}

// The label is dropped: "Test:localhost:8080" gives host "localhost" and port 8080. A host that
// itself contains a colon makes too many parts and is refused.
std::optional<ServerChoice> ParseServerEntry(const std::string& entry) {
  const std::vector<std::string> parts = Split(Trim(entry), ':');
  if (parts.size() != 3) return std::nullopt;
  return Choice(parts[1], parts[2]);
}

std::vector<std::string> BuiltInServers() {
  std::vector<std::string> servers;
  for (const std::string& entry : Split(Settings::Text("launcher_servers"), ',')) {
    // Blank entries, as from a trailing comma, are skipped. The rest are not parsed here, so a
    // malformed one still appears in the list.
    if (!IsBlank(entry)) servers.push_back(Trim(entry));
  }
  return servers;
}

// The length test also refuses the empty text, for which all_of alone would be true.
bool IsUsableSno(const std::string& sno) {
  return sno.size() >= kShortestSno && std::ranges::all_of(sno, IsSnoCharacter);
}

// The result passes IsUsableSno: ten characters, all of them digits or "A" to "F".
std::string NewSno() {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string sno;
  for (size_t i = 0; i < kSnoLength; ++i) sno += kDigits[Random::Range(0, kHexDigits)];
  return sno;
}

std::optional<std::string> AttributeText(int attributeType) {
  return Lookup(kAttributes, attributeType);
}

std::optional<std::string> SkillStateText(int skillState) {
  return Lookup(kSkillStates, skillState);
}

}  // namespace varnex::Boot
