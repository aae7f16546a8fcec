#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/story/story_commands.h"

namespace varnex {

struct StoryLineRow;

// A script of the dating minigame as its asset holds it: one list for each kind of command.
struct AcMasterDataLoveVarnexScript {
  AcMasterDataLoveVarnexMessageList message;
  AcMasterDataLoveVarnexSetHeroList setHero;
  AcMasterDataLoveVarnexSetBGList setBG;
  AcMasterDataLoveVarnexPlayHeroList playHero;
  AcMasterDataLoveVarnexFadeList fade;
  AcMasterDataLoveVarnexWaitList wait;
  AcMasterDataLoveVarnexGameList game;
  AcMasterDataLoveVarnexGameOverList gameOver;
  AcMasterDataLoveVarnexChooseCommandList choose;
  AcMasterDataLoveVarnexLabelList label;

  // Every command: the lists appended in the order above, then ordered by Index alone.
  RecordList<AcMasterDataLoveVarnexRecord> Merged() const;

  // The asset is a line that names it, then each list in the order above as a line with the length
  // of its packed form and that form. Throws ContentError.
  static AcMasterDataLoveVarnexScript FromAsset(std::string_view bytes);
  std::string ToAsset() const;

  // Puts a line of an authored script into the list of its command's kind, with the columns that
  // the kind reads. False, and nothing added, if the command is no kind.
  bool Add(const StoryLineRow& line);
  // The columns that the line sets but its kind does not read.
  static std::vector<std::string> UnreadColumns(const StoryLineRow& line);
};

}  // namespace varnex
