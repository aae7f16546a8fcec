#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnex {

// One piece of a page, as the viewer stacks them.
struct HtmlBlock {
  enum class Kind { Paragraph, Heading, Image, Link };

  bool operator==(const HtmlBlock&) const = default;

  Kind kind = Kind::Paragraph;
  std::string text;
  // Of an image or a link.
  std::string address;
};

// The text, images and links of a page. Other markup, styles and scripts are dropped.
std::vector<HtmlBlock> ReadHtmlBlocks(std::string_view html);

}  // namespace varnex
