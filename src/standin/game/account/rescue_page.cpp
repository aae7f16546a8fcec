// The data recovery form that the settings and the sign-up open in the browser,
// "support/rescue.html" under the web pages' folder, with the player's inquiry code as "code".

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "standin/content/content_server.h"
#include "standin/content/web_page.h"

namespace varnex::standin {
namespace {

constexpr const char* kRoute = "/web/support/";
constexpr int kNotFound = 404;
// The inquiry codes that accounts are given are ten letters and digits; a longer text or other
// characters are no code, and the page does not quote them.
constexpr size_t kLongestCode = 32;

bool IsCode(const std::string& text) {
  return !text.empty() && text.size() <= kLongestCode &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

HttpAnswer RescuePage(const std::string& query) {
  WebPage page("Data recovery");
  const std::string code = QueryValue(query, "code");
  page.Paragraph(
      "Lost the device you played on, or the game's data on it? Support can move your player, "
      "with the heroes, cards and items, to this device.");
  if (!IsCode(code)) {
    page.Heading(2, "First, your inquiry code");
    page.Paragraph(
        "Support finds your data by an inquiry code. To get one, open the game on the device you "
        "want to play on, choose \"Ask for data recovery\" on the sign-up screen and accept: the "
        "game gives "
        "you a code and opens this page with it. If you can still sign in, the settings' \"Data "
        "recovery\" opens this page with your code.");
    return page.Answer();
  }
  page.Heading(2, "Your inquiry code");
  page.Paragraph(code);
  page.Paragraph("Quote this code when you write to support, and keep it to yourself.");
  page.Heading(2, "Tell support");
  page.Item("your player name, and your player id if you know it");
  page.Item("the day you last played, and about how far you had got");
  page.Item("the device you played on, and whether you bought anything");
  page.Paragraph(
      "Until support has answered, leave the game on this device at the sign-up screen: starting "
      "a new game there cancels the request.");
  return page.Answer();
}

class RescuePages : public Service {
 public:
  explicit RescuePages(Standin& standin) {
    standin.Get<ContentServer>().Route(
        kRoute, [](const std::string& name, const std::string& query) -> HttpAnswer {
          if (name == "rescue.html") return RescuePage(query);
          return {kNotFound};
        });
  }
};

const bool kRegistered = RegisterService<RescuePages>();

}  // namespace
}  // namespace varnex::standin
