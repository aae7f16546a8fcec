/*
 * Parses small documents and checks what a round trip through Dump keeps and what the parser
 * rejects.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(Json, KeepsOrderAndTellsIntegersFromReals) {
  const std::string text = R"({"z":1,"a":1.0,"list":[true,null,"x\n"],"empty":{}})";
  const Json value = Json::Parse(text);
  EXPECT_EQ(value.Dump(), text);
  EXPECT_EQ(value["z"].AsInt(), 1);
  EXPECT_THROW(value["a"].AsInt(), JsonError);
  EXPECT_EQ(value["absent"]["deeper"].IntOr(7), 7);
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  EXPECT_FALSE(Json::TryParse("{\"a\":"));
  // The brackets balance, so only their depth of 100,000 can cause the refusal.
  EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace varnex
