/*
 * Maps the minigame's script lines and its choices onto two tables that share a vocabulary and a
 * text group. Lines and choices both name labels as jump targets, but only the line table defines
 * labels.
 */
#include "masterdata/records/rows/story_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {
namespace {

// The story's pictures and the clips of its figures.
constexpr char kStoryAssets[] = "MiniGame/LoveVarnex/";

}  // namespace

VARNEX_TABLE(StoryLineRow, "LoveVarnex") {
  table.Numbered();
  table.Vocabulary("MASTER_LOVEVARNEX_ID");
  VARNEX_COLUMN(index).Key();
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(target);
  VARNEX_COLUMN(nameId).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(textId).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(speedRate);
  // The sprite and the three animation columns share one folder, so moving the assets means
  // changing only the constant; tweenName is not an asset.
  VARNEX_COLUMN(sprName).AssetIn(kStoryAssets);
  VARNEX_COLUMN(outAnimName).AssetIn(kStoryAssets);
  VARNEX_COLUMN(inAnimName).AssetIn(kStoryAssets);
  VARNEX_COLUMN(animName).AssetIn(kStoryAssets);
  VARNEX_COLUMN(tweenName);
  VARNEX_COLUMN(fadeType);
  VARNEX_COLUMN(fadeSpeedRate);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(text1).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(text2).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  // Must match a value in the `label` column, not an index, so lines can be renumbered without
  // breaking the jumps.
  VARNEX_COLUMN(label1).FoundIn("label");
  VARNEX_COLUMN(label2).FoundIn("label");
  VARNEX_COLUMN(label);
}

VARNEX_TABLE(StoryChoiceRow, "LoveVarnexChoose") {
  table.Vocabulary("MASTER_LOVEVARNEX_ID");
  VARNEX_COLUMN(index).Key();
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(text1).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(text2).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  // No lookup is declared here, as this table has no `label` column of its own.
  VARNEX_COLUMN(label1);
  VARNEX_COLUMN(label2);
}

}  // namespace varnex
