#pragma once

#include <string>
#include <string_view>

#include "standin/content/http_listener.h"

namespace varnex::standin {

// A page of headings, paragraphs and lists, as the game's page viewer and a browser show them.
// Every text is escaped, so what a page quotes never becomes markup.
class WebPage {
 public:
  explicit WebPage(std::string_view title);

  void Heading(int level, std::string_view text);
  void Paragraph(std::string_view text);
  void Item(std::string_view text);
  HttpAnswer Answer();

 private:
  void CloseList();

  std::string m_html;
  bool m_inList = false;
};

// The value of `name` in a query such as "a=1&code=X", with its escapes undone; empty when absent.
std::string QueryValue(std::string_view query, std::string_view name);

}  // namespace varnex::standin
