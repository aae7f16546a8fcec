#!/usr/bin/env python3
"""Plays tools/check_includes.py on small trees and on the real one."""
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"

# (file, header it includes, whether the order allows it)
CASES = [
    ("battle/flow/a.cpp", "common/dialogs/common_dialog.h", True),
    ("minigame/a.cpp", "common/fade_type.h", True),
    ("battle/a.cpp", "minigame/mini_game_manager.h", True),
    ("lobby/a.cpp", "outgame/home/base_window.h", True),
    ("launcher/a.cpp", "tutorial/tutorial_manager.h", True),
    ("common/a.cpp", "battle/rules/queries/game_queries.h", False),
    ("minigame/a.cpp", "battle/rules/queries/game_queries.h", False),
    ("battle/a.cpp", "outgame/home/footer_menu.h", False),
    ("battle/a.cpp", "lobby/world/lobby_movable_object.h", False),
    ("outgame/a.cpp", "tutorial/tutorial_manager.h", False),
    ("outgame/a.cpp", "lobby/world/lobby_push_manager.h", False),
    ("tutorial/a.cpp", "launcher/boot_pickers.h", False),
    ("app/a.cpp", "common/fade_type.h", False),
    ("elsewhere/a.cpp", "core/singleton.h", False),
    ("platform/a.cpp", "data/observable_user_data.h", True),
    ("data/a.cpp", "net/server/observable_socket.h", True),
    ("net/a.cpp", "app/game_status.h", True),
    ("app/a.cpp", "masterdata/text/text_table.h", True),
    ("masterdata/a.cpp", "assets/asset_bundle.h", True),
    ("assets/a.cpp", "core/singleton.h", True),
    ("core/a.cpp", "engine/base/ptr.h", True),
    ("core/a.cpp", "assets/asset_bundle.h", False),
    ("assets/a.cpp", "masterdata/text/text_table.h", False),
    ("masterdata/a.cpp", "app/game_status.h", False),
    ("app/a.cpp", "net/server/observable_socket.h", False),
    ("net/a.cpp", "data/observable_user_data.h", False),
    ("data/a.cpp", "platform/platform_screens.h", False),
    ("masterdata/records/a.cpp", "masterdata/text/text_table.h", False),
    ("outgame/hub/a.cpp", "outgame/home/footer_menu.h", True),
    ("outgame/hub/a.cpp", "outgame/home/base_window.h", True),
    ("outgame/hub/home/a.cpp", "outgame/hub/hub_rules.h", True),
    ("outgame/tournaments/a.cpp", "outgame/battlemenu/rooms/room_requests.h", False),
    ("outgame/draw/shop/a.cpp", "outgame/hub/sns_view_control.h", False),
    ("outgame/draw/shop/a.cpp", "outgame/home/tab_routes.h", True),
    ("outgame/windows/a.cpp", "outgame/hub/hub_rules.h", False),
    ("outgame/windows/notices/a.cpp", "outgame/settings/config_menu_rows.h", False),
    ("outgame/windows/a.cpp", "outgame/home/base_window.h", True),
    ("outgame/windows/notices/a.cpp", "outgame/windows/window_support.h", True),
    ("outgame/home/a.cpp", "outgame/home/widgets/list_views.h", True),
    ("outgame/home/widgets/a.cpp", "outgame/home/tab_routes.h", True),
    ("outgame/home/a.cpp", "outgame/windows/follow_window.h", False),
    ("outgame/home/startup/a.h", "outgame/windows/notices/no_data_slot.h", False),
    ("outgame/home/a.cpp", "outgame/hub/sns_view_control.h", False),
    ("outgame/home/world/a.cpp", "outgame/collection/deckedit/card_info_view.h", False),
    ("battle/hero/a.h", "battle/rules/object/battle_object.h", True),
    ("battle/rules/a.h", "battle/hero/battle_hero.h", False),
    ("battle/rules/a.cpp", "battle/hero/battle_hero.h", True),
    ("battle/stage/a.cpp", "battle/hud/battle_gui_controller.h", False),
    ("battle/players/a.cpp", "battle/flow/battle_manager_base.h", False),
    ("battle/ai/a.cpp", "battle/stage/stage.h", True),
    ("battle/hud/a.cpp", "battle/results/battle_gui_result_info.h", False),
    ("battle/results/a.cpp", "battle/hud/battle_gui_controller.h", True),
    ("battle/flow/a.cpp", "battle/results/battle_gui_result_root.h", True),
]


def passes(*arguments):
    run = subprocess.run([sys.executable, TOOL, *arguments], capture_output=True, text=True)
    return run.returncode == 0, run.stdout


def main():
    failures = []
    for name, header, allowed in CASES:
        with tempfile.TemporaryDirectory() as root:
            path = Path(root) / name
            path.parent.mkdir(parents=True)
            path.write_text(f'#include "{header}"\n')
            passed, output = passes("--sources", root)
            if passed != allowed:
                failures.append(f"{name} including {header}: {'passed' if passed else output}")
    passed, output = passes()
    if not passed:
        failures.append(f"the tree breaks the order:\n{output}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
