#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "protocol/serializer.h"
#include "standin/game/game_server.h"

// What the game server takes from a player, and what it gathers of others into one answer.
namespace varnex::standin {

// The longest text where the client's input takes that param (1 to 6) of a tunable as its limit,
// in UTF-16 units as the client counts; kLongestText where the tables set none.
int TextLimit(GameServer& server, std::string_view tunable, int param = 1);
inline constexpr int kLongestText = 1000;

// Whether a stored text could have come from a client at all. One that could not, kept from before
// the limits, is left out of the answers.
bool IsWithinAnyLimit(std::string_view text);
// The text, or an empty one in its place when it is such a text.
std::string ShownText(const std::string& text);

// Whether a text holds a character that the client's input never makes: a control character
// (below U+0020, U+007F, U+0080 to U+009F), or a line break where the input takes one line.
enum class Lines : bool { One, Many };
bool HasControlCharacters(std::string_view text, Lines lines);

// Whether a text shows anything: false for one made only of white space and of characters that
// draw nothing, such as the zero-width space (U+200B), the byte-order mark (U+FEFF), the Hangul
// fillers (U+3164) and the other invisible formatting characters. A name, a title, a post or a
// typed chat line needs a visible one.
bool HasVisibleCharacter(std::string_view text);

// A text as the client's word check leaves it: unchanged where it holds something besides white
// space and none of the forbidden words of the tables; otherwise without its white space, and with
// each forbidden word in it written "*". The check is the input's, so it tells apart upper and
// lower case as the table lists them, and finds a word across the white space typed inside it.
std::string AsWordCheckLeaves(GameServer& server, std::string_view text);
// Whether the client's word check lets a typed text stand: the one check of every field that the
// client runs it on (`MainUtility::CheckInputField`), of which the server sees the names of an
// account, a guild, a lounge and a tournament, the typed lines of a lounge's and a tournament's
// chat, and, through RequireText, posts, replies and invitations.
bool PassesWordCheck(GameServer& server, std::string_view text);
// Whether the word check finds a forbidden word in a text, blank or not. A field whose words the
// client's form stars silently before it sends them (a guild's description and notice, a
// tournament's comment at its making) never holds one, nor does one that it checks unless blank.
bool HoldsForbiddenWord(GameServer& server, std::string_view text);

// A lounge's password as the client's input makes it, wherever it is set: four digits, or none.
bool IsLoungePassword(std::string_view password);

// Refuses a text over that limit with ERROR_BAD_PARAMERTER, one with nothing visible unless a
// blank one is allowed, and one in which the word check finds a forbidden word unless the client
// checks none in that field (a guild's short name). Line breaks pass, other control characters do
// not.
enum class Blank : bool { Refused, Allowed };
enum class Words : bool { Checked, Unchecked };
void RequireText(GameServer& server, std::string_view text, std::string_view tunable, int param = 1,
                 Blank blank = Blank::Refused, Words words = Words::Checked);

// What one answer gathers of other players, in bytes as it is written: half the frame that the
// stand-in takes, and far below the client's read limit, whatever was stored. An honest page comes
// nowhere near it; past it a list ends early, and what is stored stays.
inline constexpr size_t kMostAnswerBytes = 512 << 10;

class AnswerBudget {
 public:
  explicit AnswerBudget(size_t bytes = kMostAnswerBytes) : m_left(bytes) {}

  // What is left of the whole after the answer so far, for one part of many that fill it.
  template <wire::Record Answer>
  static AnswerBudget After(const Answer& answer) {
    const size_t used = VnxSerializer::SizeOf(answer);
    return AnswerBudget(used < kMostAnswerBytes ? kMostAnswerBytes - used : 0);
  }

  // Whether the record fits in what is left, which it then takes.
  template <wire::Record Record>
  bool Take(const Record& record) {
    return Fits(VnxSerializer::SizeOf(record));
  }
  // The same, told the most bytes that the record can take, so that none is counted while the
  // most that all taken so far can take fits: only once one does not are those counted, and it
  // answers as Take would. What was taken stays, unchanged, while the budget lives.
  template <wire::Record Record>
  bool Take(const Record& record, size_t most) {
    if (most > m_left) return Take(record);
    m_left -= most;
    m_uncounted.push_back({.record = &record, .size = &SizeOf<Record>, .most = most});
    return true;
  }
  // Whether a record already written, of so many bytes, fits in what is left, which it then takes.
  bool TakeWritten(size_t bytes) { return Fits(bytes); }

 private:
  struct Uncounted {
    const void* record;
    size_t (*size)(const void*);
    size_t most;
  };

  template <wire::Record Record>
  static size_t SizeOf(const void* record) {
    return VnxSerializer::SizeOf(*static_cast<const Record*>(record));
  }

  bool Fits(size_t size) {
    if (size > m_left) {
      for (const Uncounted& taken : m_uncounted) {
        m_left += taken.most;
        m_left -= std::min(m_left, taken.size(taken.record));
      }
      m_uncounted.clear();
    }
    if (size > m_left) return false;
    m_left -= size;
    return true;
  }

  size_t m_left;
  std::vector<Uncounted> m_uncounted;
};

}  // namespace varnex::standin
