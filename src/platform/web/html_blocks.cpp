/*
 * Flattens a page into blocks in one pass, without building a tree. Read cuts the input into tags
 * and text; OnText adds to the open block, and OnTag decides when Begin closes it and opens the
 * next. Tags it does not know, such as "b", leave the open block as it is, so their text runs on.
 */
#include "platform/web/html_blocks.h"

#include <algorithm>
#include <cctype>

#include "engine/base/strings.h"

namespace varnex {
namespace {

using Kind = HtmlBlock::Kind;

constexpr std::string_view kUnseenTags[] = {"head", "script", "style"};
constexpr std::string_view kBreakingTags[] = {"p", "div", "br", "ul", "ol", "tr", "hr", "section"};
// "&amp;" must stay last. Replaced first, "&amp;lt;" would become "&lt;" and then "<" instead of
// the literal "&lt;".
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
    {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};

std::string Unescape(std::string text) {
  for (const auto& [entity, plain] : kEntities) text = ReplaceAll(text, entity, plain);
  return text;
}

// In img src="a.png" the match is at 3, and 3 + 3 + 2 = 8 characters go, which leaves the quoted
// value. An unquoted value ends at the next space. A missing attribute gives an empty string.
std::string Attribute(std::string_view tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=");
  if (at == std::string_view::npos || at + name.size() + 2 >= tag.size()) return "";
  tag.remove_prefix(at + name.size() + 2);
  const bool isQuoted = tag[0] == '"' || tag[0] == '\'';
  const std::string_view value = tag.substr(isQuoted);
  return Unescape(std::string(value.substr(0, value.find(isQuoted ? tag[0] : ' '))));
}

class BlockReader {
 public:
  std::vector<HtmlBlock> Read(std::string_view html) {
    while (!html.empty()) {
      // For "<p>Hi", end is 2, the tag is "p" and three characters are consumed. An unclosed tag
      // runs to the end of the input.
      const size_t end = std::min(html.find(html[0] == '<' ? '>' : '<'), html.size());
      const bool isTag = html[0] == '<';
      isTag ? OnTag(html.substr(1, end - 1)) : OnText(html.substr(0, end));
      html.remove_prefix(std::min(end + isTag, html.size()));
    }
    // Flushes the last block, which no tag may have closed.
    Begin({});
    return std::move(m_blocks);
  }

 private:
  void OnText(std::string_view text) {
    if (!m_unseenUntil.empty()) return;
    // Unsigned, because isspace is undefined for negative values, which UTF-8 bytes can be as
    // plain char.
    for (const unsigned char c : text) {
      if (!std::isspace(c)) {
        m_open.text += static_cast<char>(c);
      } else if (!m_open.text.ends_with(' ')) {
        m_open.text += ' ';
      }
    }
  }

  void OnTag(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    const std::string_view rest = tag.substr(closes);
    const std::string name = ToLower(rest.substr(0, rest.find_first_of(" \n/")));
    const bool isHeading = name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
    // Inside an unseen element only its own closing tag counts, so a script within the head does
    // not end the head.
    if (!m_unseenUntil.empty()) {
      if (closes && name == m_unseenUntil) m_unseenUntil.clear();
    } else if (std::ranges::count(kUnseenTags, name) > 0) {
      if (!closes) m_unseenUntil = name;
    } else if (name == "img") {
      // Closes the text before the picture to keep the page's order. The image is pushed directly,
      // as Begin drops blocks without text.
      Begin({});
      m_blocks.push_back({Kind::Image, "", Attribute(tag, "src")});
    } else if (!closes && name == "a") {
      Begin({Kind::Link, "", Attribute(tag, "href")});
    } else if (!closes && (isHeading || name == "li")) {
      Begin(isHeading ? HtmlBlock{Kind::Heading} : HtmlBlock{Kind::Paragraph, "• "});
    } else if (isHeading || name == "a" || name == "li" ||
               std::ranges::count(kBreakingTags, name) > 0) {
      Begin({});
    }
  }

  void Begin(HtmlBlock next) {
    // Entities are decoded after trimming, so a paragraph of just "&nbsp;" survives as a space.
    m_open.text = Unescape(Trim(m_open.text));
    if (!m_open.text.empty()) m_blocks.push_back(m_open);
    m_open = std::move(next);
  }

  std::vector<HtmlBlock> m_blocks;
  HtmlBlock m_open;
  std::string m_unseenUntil;
};

}  // namespace

std::vector<HtmlBlock> ReadHtmlBlocks(std::string_view html) { return BlockReader().Read(html); }

}  // namespace varnex
