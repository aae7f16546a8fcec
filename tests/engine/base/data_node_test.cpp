/*
 * Checks that a document survives its binary form and that enum names map to values and back.
 */
#include "engine/base/data_node.h"

#include <gmock/gmock.h>

#include "engine/base/enum.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataNode, KeepsValuesAndPlacesThroughTheBinaryForm) {
  const std::string bytes = DataNode::Parse("a: [1, 0x10]\nb:\n  c: oops", "x.yaml").Encode();
  const DataNode node = DataNode::Parse(bytes);

  EXPECT_EQ(node["a"].At(1).AsInt(), 16);
  EXPECT_THAT([&] { node["b"]["c"].AsFloat(); },
              ThrowsMessage<ContentError>(HasSubstr("x.yaml:3")));
  for (size_t size = 4; size < bytes.size(); ++size) {
    EXPECT_THROW(DataNode::Parse(bytes.substr(0, size)), ContentError);
  }
}

// Next follows Flag and is 17. Alias shares 16 with Flag, so it parses, but its value is named
// after the first declared, Flag. A value without a name prints as its number.
VARNEX_ENUM(Sample, None = -1, First, Flag = 1 << 4, Next, Alias = Flag, Hex = 0x20, );

TEST(NamedEnum, NamesFollowTheDeclaredValues) {
  for (const auto& [value, name] : {std::pair{Sample::None, "None"},
                                    {Sample::First, "First"},
                                    {Sample::Next, "Next"},
                                    {Sample::Alias, "Flag"},
                                    {Sample::Hex, "Hex"},
                                    {Sample{99}, "99"}}) {
    EXPECT_EQ(EnumName(value), name);
  }
  EXPECT_EQ(ParseEnum<Sample>("Alias"), Sample::Flag);
  EXPECT_FALSE(ParseEnum<Sample>("Missing"));
}

}  // namespace
}  // namespace varnex
