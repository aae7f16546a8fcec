#!/usr/bin/env python3
"""Plays tools/check_screens.py on scratch layouts and pages, and on the real tree."""
import sys
import tempfile
from pathlib import Path

from tool_run import report, runner

passes = runner("check_screens.py")

HEADER = "| Words | Folder | Class | Layout |\n|---|---|---|---|\n"

# (what it shows, layout file and its text, the page's rows, whether the check passes); a case of
# several layouts gives them as a map from file to text.
CASES = [
    ("a window with its row", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n', True),
    ("a window without a row", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n", "", False),
    ("a view's class on a plain object", "Main/shop.prefab.yaml",
     "children:\n  - {name: Shop, components: [{ShopMenuView: {list: List}}]}\n", "", False),
    ("a dialog known by its object's name", "Common/dialogs.prefab.yaml",
     "children:\n  - {use: widgets/dialog, name: WaitingDialog}\n",
     '| waiting | `outgame/gift.h` | the dialog `WaitingDialog` | `Common/dialogs` |\n', True),
    ("a template whose users carry the class", "Main/list.prefab.yaml",
     "params: {title: required}\nuse: Main/widgets/view\ntitle: $title\n", "", True),
    ("a placeholder of the layout", "Main/fx.prefab.yaml",
     "children:\n  - {use: Fx/${kind}, name: Fx}\n", "", True),
    ("a row with a file that is not there", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gone.h` | `GiftReward` | `Windows/Gift` |\n', False),
    ("a row whose file does not declare its class", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n'
     '| "Shop" | `outgame/gift.h` | `ShopView` | `Windows/Gift` |\n', False),
    ("a class declared only ahead of its file", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n'
     '| "Shop" | `outgame/gift.h` | `Shop::ShopView` | `Windows/Gift` |\n', False),
    ("a row without a file", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame` and `draw` | `GiftReward` | `Windows/Gift` |\n', False),
    ("a row with a layout that is not there", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n'
     '| "Gone" | `outgame/gift.h` | the window `Gone` | `Windows/Gone` |\n', False),
    ("a row whose layout does not hold its class", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n'
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Main/plain` |\n', False),
    ("a class held by a layout that the row's layout uses", None,
     {"Main/outer.prefab.yaml": "children:\n  - {use: Windows/Gift}\n",
      "Windows/Gift.prefab.yaml": "use: widgets/window\ncomponents: [GiftReward]\n"},
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Main/outer` |\n', True),
    ("a panel known by its object's name", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\ncolumn: [{name: Ribbon}]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n'
     '| the ribbon | `outgame/gift.h` | `GiftReward`, its panel `Ribbon` | `Windows/Gift` |\n', True),
    ("a class registered under the name that the row gives", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftWindow]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` as `GiftWindow` | `Windows/Gift` |\n', True),
    ("a class registered under another name", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftView]\n",
     '| "Gift" | `outgame/gift.h` | `GiftReward` as `GiftView` | `Windows/Gift` |\n', False),
    ("words that the game does not show", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\n",
     '| "Gifts" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n', False),
    ("words of a text with commas and of a layout", "Windows/Gift.prefab.yaml",
     "use: widgets/window\ncomponents: [GiftReward]\ncolumn: [{text: \"Open it\"}]\n",
     '| "Take it, then open it", "Open it" | `outgame/gift.h` | `GiftReward` | `Windows/Gift` |\n',
     True),
    ("a key built from a family, found through its row", None,
     {"battle/call.prefab.yaml": "components: [GiftReward]\nwords: TX_BATTLE_CALL_${words}\n"},
     '| "1 MINUTE LEFT", "FINISH": `TX_BATTLE_CALL_` | `outgame/gift.h` | `GiftReward` '
     '| `battle/call` |\n', True),
    ("a family built by the row's source", None, {},
     '| "Gift box": `TX_GIFT_KIND_` | `outgame/gift.h` | `GiftReward` | `Main/gift_kinds` |\n',
     True),
    ("a numbered family built in the other half of the row's file", None, {},
     '| "First prize": `TX_GIFT_RANK*` | `outgame/gift.h` | `GiftReward` | `Main/gift_kinds` |\n',
     True),
    ("a folder of texts that the row's source reads as a group", None, {},
     '| "Guard your lands.": `texts/TIPS` | `outgame/gift.h` | `GiftReward` | `Main/gift_kinds` |\n',
     True),
    ("words of another folder than the row's group", None, {},
     '| "Gift": `texts/TIPS` | `outgame/gift.h` | `GiftReward` | `Main/gift_kinds` |\n', False),
    ("a family built by the function that the row names", None, {},
     '| "Gift box": `TX_GIFT_KIND_` | `outgame/gift.h` | `KindKey` | no layout |\n', True),
    ("a function that the row's file does not declare", None, {},
     '| "Gift box": `TX_GIFT_KIND_` | `outgame/gift.h` | `KindName` | no layout |\n', False),
    ("a family that neither the row's file nor its layouts build", None, {},
     '| "FINISH": `TX_BATTLE_CALL_` | `outgame/gift.h` | `GiftReward` | `Main/gift_kinds` |\n',
     False),
    ("a family that starts no key", None,
     {"battle/call.prefab.yaml": "components: [GiftReward]\nwords: TX_BATTLE_CALLS_${words}\n"},
     '| "FINISH": `TX_BATTLE_CALLS_` | `outgame/gift.h` | `GiftReward` | `battle/call` |\n', False),
    ("words of the game that no key of the row's family holds", None,
     {"battle/call.prefab.yaml": "components: [GiftReward]\nwords: TX_BATTLE_CALL_${words}\n"},
     '| "Gift": `TX_BATTLE_CALL_` | `outgame/gift.h` | `GiftReward` | `battle/call` |\n', False),
    ("a family row whose file does not declare its class", None,
     {"battle/call.prefab.yaml": "components: [ShopView]\nwords: TX_BATTLE_CALL_${words}\n"},
     '| "FINISH": `TX_BATTLE_CALL_` | `outgame/gift.h` | `ShopView` | `battle/call` |\n', False),
]


def play(layout, text, rows, *options):
    with tempfile.TemporaryDirectory() as root:
        content = Path(root) / "content"
        # A case of several layouts gives them all, by file.
        for name, body in (text if isinstance(text, dict) else {layout: text}).items():
            (content / name).parent.mkdir(parents=True, exist_ok=True)
            (content / name).write_text(body)
        (Path(root) / "src" / "outgame").mkdir(parents=True)
        (Path(root) / "src" / "outgame" / "gift.h").write_text(
            "class ShopView;\n\nclass GiftReward final : public Window {};\n\n"
            'std::string KindKey(int kind) { return fmt::format("TX_GIFT_KIND_{}", kind); }\n')
        (Path(root) / "src" / "outgame" / "gift.cpp").write_text(
            'VARNEX_COMPONENT_AS(GiftReward, "GiftWindow");\n'
            'std::string RankKey(int rank) { return "TX_GIFT_RANK" + std::to_string(rank); }\n'
            "int TipCount() { return GetTextCount(TEXT_GROUP_INDEX::TIPS); }\n")
        (content / "Main").mkdir(parents=True, exist_ok=True)
        (content / "Main" / "plain.prefab.yaml").write_text("components: [PlainList]\n")
        (content / "Main" / "gift_kinds.prefab.yaml").write_text("components: [GiftReward]\n")
        (content / "texts").mkdir()
        (content / "texts" / "gift.csv").write_text(
            "key,text\nTX_GIFT,Gift\nTX_SHOP,Shop\nTX_TAKE,Take it, then open it\n"
            "TX_GIFT_KIND_1,Gift box\nTX_GIFT_RANK1,First prize\n")
        (content / "texts" / "TIPS").mkdir()
        (content / "texts" / "TIPS" / "tips.csv").write_text("key,text\nTX_TIP_1,Guard your lands.\n")
        (content / "texts" / "calls.csv").write_text(
            "key,text\nTX_BATTLE_CALL_1MIN,1 MINUTE LEFT\nTX_BATTLE_CALL_FINISH,FINISH\n")

        page = Path(root) / "screens.md"
        page.write_text("# Screens\n\n" + HEADER + rows)
        return passes("--content", content, "--sources", Path(root) / "src", "--page", page,
                      *options)


def main():
    failures = []
    for what, layout, text, rows, expected in CASES:
        passed, output = play(layout, text, rows)
        if passed != expected:
            failures.append(f"{what}: {'passed' if passed else output}")
    # Keys that a family row covers, that a layout names, or that a source names but for their
    # digits are not listed; the rest are, a group's and a family's without a row among them.
    _, listed = play(None, {"battle/call.prefab.yaml": "components: [GiftReward]\n"
                            "words: TX_BATTLE_CALL_${words}\ntitle: TX_GIFT\n"},
                     '| "FINISH": `TX_BATTLE_CALL_` | `outgame/gift.h` | `GiftReward` '
                     '| `battle/call` |\n', "--unnamed")
    if sorted(listed.split()) != ["TX_GIFT_KIND_1", "TX_SHOP", "TX_TAKE", "TX_TIP_1"]:
        failures.append(f"the keys that nothing names: {listed.split()}")
    passed, output = passes()
    if not passed:
        failures.append(f"the tree has screens without a row:\n{output}")
    return report(failures, len(CASES) + 2)


if __name__ == "__main__":
    sys.exit(main())
