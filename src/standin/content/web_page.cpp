/*
 * Builds an HTML page by appending escaped pieces to one string in call order, and reads values
 * back out of a request's query. Items open a list on demand, and whatever comes next closes it,
 * so callers never handle the list tags themselves.
 */
#include "standin/content/web_page.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex::standin {
namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

WebPage::WebPage(std::string_view title) { Heading(1, title); }

void WebPage::Heading(int level, std::string_view text) {
  CloseList();
  m_html += fmt::format("<h{0}>{1}</h{0}>\n", level, Escaped(text));
}

void WebPage::Paragraph(std::string_view text) {
  CloseList();
  m_html += fmt::format("<p>{}</p>\n", Escaped(text));
}

void WebPage::Item(std::string_view text) {
  // Only the first item of a run opens the list; the flag stays set until CloseList() takes it
  // back.
  if (!std::exchange(m_inList, true)) m_html += "<ul>\n";
  m_html += fmt::format("  <li>{}</li>\n", Escaped(text));
}

HttpAnswer WebPage::Answer() {
  CloseList();
  return {.body = "<html><body>\n" + m_html + "</body></html>\n",
          .contentType = "text/html; charset=utf-8"};
}

void WebPage::CloseList() {
  if (std::exchange(m_inList, false)) m_html += "</ul>\n";
}

std::string QueryValue(std::string_view query, std::string_view name) {
  for (const std::string& pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    // Names are compared as sent, and the first match wins. A bare "code" without "=" also
    // matches, since the whole pair is then the name, and gives an empty value.
    if (std::string_view(pair).substr(0, equals) != name) continue;
    return equals == std::string::npos ? "" : PercentDecoded(pair.substr(equals + 1));
  }
  return "";
}

}  // namespace varnex::standin
