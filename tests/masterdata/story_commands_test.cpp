/*
 * Loads each kind of story command from JSON and checks its fields through Dump(), which prints
 * one line per record with the fields joined by " : ". Commands share a base type that gives their
 * index and kind, and a script uses it to merge its separate lists into one sequence. The last
 * test also takes a script through its asset text and back.
 */
#include "masterdata/story/story_commands.h"

#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/base/json.h"
#include "masterdata/story/story_script.h"

namespace varnex {
namespace {

// Each kind reads the keys of its own fields; the two speeds are read by none and stay 0.
TEST(StoryCommandLists, EachKindReadsItsOwnKeysFromJson) {
  AcMasterDataLoveVarnexMessageList messages;
  // `sprName` belongs to another kind and is passed over here. The empty record still counts and
  // prints as zeros.
  messages.LoadFromJson(R"([{"index": 4, "command": 1001, "target": 2, "nameId": 7,
                             "textId": -9, "speedRate": 2.5, "sprName": "x"}, {}])");
  ASSERT_EQ(messages.recordList.size(), 2U);
  EXPECT_EQ(messages.recordList[0]->speedRate, 0);
  EXPECT_EQ(messages.Dump(), "4 : 1001 : 2 : 7 : -9 : 0\n0 : 0 : 0 : 0 : 0 : 0\n");

  AcMasterDataLoveVarnexSetBGList backgrounds;
  backgrounds.LoadFromJson(
      R"([{"index": 1, "command": 1004, "sprName": "bg", "fadeType": 3, "fadeSpeedRate": 0.5}])");
  EXPECT_EQ(backgrounds.recordList.at(0)->fadeSpeedRate, 0);
  EXPECT_EQ(backgrounds.Dump(), "1 : 1004 : bg : 3 : 0\n");

  AcMasterDataLoveVarnexSetHeroList pictures;
  // A null text reads as empty, so the line ends right after its last separator.
  pictures.LoadFromJson(R"([{"index": 2, "command": 1002, "target": 3, "sprName": "kaze",
                             "outAnimName": "out", "inAnimName": null}])");
  EXPECT_EQ(pictures.Dump(), "2 : 1002 : 3 : kaze : out : \n");

  AcMasterDataLoveVarnexPlayHeroList clips;
  clips.LoadFromJson(
      R"([{"index": 5, "command": 1003, "target": 1, "animName": "jump", "tweenName": "shake"}])");
  EXPECT_EQ(clips.Dump(), "5 : 1003 : 1 : jump : shake\n");

  AcMasterDataLoveVarnexWaitList waits;
  // 4294967297 is 2^32 + 1 and wraps to 1 in the 32-bit field.
  waits.LoadFromJson(R"([{"index": 6, "command": 1006, "type": 4294967297}])");
  EXPECT_EQ(waits.Dump(), "6 : 1006 : 1\n");
  // Loading replaces what the list held: an empty array leaves no trace of the record read just
  // before.
  waits.LoadFromJson("[]");
  EXPECT_TRUE(waits.recordList.empty());
}

// A faulty record is named by its place and key; the records before it stay.
TEST(StoryCommandLists, AFaultyRecordEndsTheReadingAndNamesItself) {
  AcMasterDataLoveVarnexWaitList waits;
  // Caught by hand because the message has to be checked. The failure after the call reports the
  // case where nothing is thrown, which would otherwise pass unnoticed.
  try {
    waits.LoadFromJson(R"([{"type": 1}, {"type": 2}, {"index": 3, "type": 1.5}])");
    ADD_FAILURE() << "a float in an integer field was read";
  } catch (const JsonError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("line:3, column:type\n"))
        << error.what();
  }
  EXPECT_EQ(waits.recordList.size(), 2U);
  AcMasterDataLoveVarnexMessageList messages;
  // A null in place of a record and a single object in place of the array both throw, and neither
  // leaves a record behind.
  EXPECT_THROW(messages.LoadFromJson(R"([null])"), JsonError);
  EXPECT_THROW(messages.LoadFromJson(R"({"index": 1})"), JsonError);
  EXPECT_TRUE(messages.recordList.empty());
}

// The script's player asks every command through the base.
TEST(StoryCommandLists, ACommandAnswersItsIndexAndKindThroughTheBase) {
  const AcMasterDataLoveVarnexRecord base;
  EXPECT_EQ(base.Index(), 0);
  EXPECT_EQ(base.CommandId(), 0);
  AcMasterDataLoveVarnexWaitRecord wait;
  wait.index = 8;
  wait.command = 1006;
  // Going through a reference to the base shows that the calls are virtual: they answer with the
  // wait's own fields, not with the base's zeros.
  const AcMasterDataLoveVarnexRecord& command = wait;
  EXPECT_EQ(command.Index(), 8);
  EXPECT_EQ(command.CommandId(), 1006);
  EXPECT_EQ(command.Plot(), "8 : 1006 : 0");
}

// The lists are appended in their fixed order and then ordered by index alone.
TEST(StoryCommandLists, AScriptMergesItsListsByIndex) {
  AcMasterDataLoveVarnexScript script;
  // The label is loaded before the wait, yet the wait comes first among the two commands of index
  // 1. Ties follow the script's order of lists, here message, wait, label, and neither the order
  // of loading nor the command number is what decides. The messages are given as 2 and 0 to show
  // that the index does sort within a list.
  script.label.LoadFromJson(R"([{"index": 1, "command": 1010, "label": 5}])");
  script.message.LoadFromJson(R"([{"index": 2, "command": 1001}, {"index": 0, "command": 1001}])");
  script.wait.LoadFromJson(R"([{"index": 1, "command": 1006}])");
  std::vector<std::pair<int, int>> order;
  for (const auto& command : script.Merged())
    order.emplace_back(command->Index(), command->CommandId());
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 1001}, {1, 1006}, {1, 1010}, {2, 1001}}));
  const auto again = AcMasterDataLoveVarnexScript::FromAsset(script.ToAsset());
  EXPECT_EQ(again.message.Dump(), script.message.Dump());
  EXPECT_EQ(again.label.Dump(), script.label.Dump());
  // A script cut off after 60 characters is refused, not read as a shorter one, and so is a text
  // that has the heading but not the lists.
  EXPECT_THROW(AcMasterDataLoveVarnexScript::FromAsset(script.ToAsset().substr(0, 60)),
               ContentError);
  EXPECT_THROW(AcMasterDataLoveVarnexScript::FromAsset("# LoveVarnex\nindex\n0"), ContentError);
}

}  // namespace
}  // namespace varnex
