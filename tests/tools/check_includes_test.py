#!/usr/bin/env python3
"""Plays tools/check_includes.py on small trees and on the real one."""
import sys
import tempfile
from pathlib import Path

from tool_run import report, runner

passes = runner("check_includes.py", with_errors=False)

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
    ("battle/rules/a.h", "battle/hero/battle_hero.h", True),
    ("battle/players/a.h", "battle/stage/stage.h", True),
    ("battle/ai/a.h", "battle/hud/battle_gui_controller.h", False),
    ("battle/rules/a.cpp", "battle/hero/battle_hero.h", True),
    ("battle/stage/a.cpp", "battle/hud/battle_gui_controller.h", False),
    ("battle/players/a.cpp", "battle/flow/battle_manager_base.h", False),
    ("battle/ai/a.cpp", "battle/stage/stage.h", True),
    ("battle/hud/a.cpp", "battle/results/battle_gui_result_info.h", False),
    ("battle/results/a.cpp", "battle/hud/battle_gui_controller.h", True),
    ("battle/flow/a.cpp", "battle/results/battle_gui_result_root.h", True),
]

# (header, source, whether the source may define there the members of the header's class)
CLASS = "namespace varnex {\nclass AcThing : public Component {\n public:\n  struct Part {};\n};\n}\n"
MEMBER_CASES = [
    ("battle/rules/thing.h", "battle/rules/controller/thing_parts.cpp", True),
    ("battle/rules/thing.h", "battle/hud/thing_hud.cpp", False),
    ("battle/rules/thing.h", "battle/hero/thing_hero.cpp", False),
    ("battle/hero/thing.h", "tutorial/thing_tutorial.cpp", False),
    ("outgame/home/widgets/thing.h", "outgame/hub/thing.cpp", False),
    ("outgame/hub/thing.h", "outgame/hub/home/thing.cpp", True),
    ("core/thing.h", "core/text/thing.cpp", True),
]
DEFINITIONS = (
    "namespace varnex {\nnamespace {\nusing Same = AcThing;\n}\n"
    "int AcThing::Count(int a) const {\n  return a;\n}\n"
    "void Same::Part::Reset() {}\n"
    "AcThing::~AcThing() = default;\n}\n"
)


def member_failures():
    failures = []
    for header, source, allowed in MEMBER_CASES:
        with tempfile.TemporaryDirectory() as root:
            for name, text in ((header, CLASS), (source, f'#include "{header}"\n{DEFINITIONS}')):
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            passed, output = passes("--sources", root)
            # An include against the order would fail the tree too: only the members may.
            members = [line for line in output.splitlines() if "is a member of" in line]
            if allowed != (not members) or (not allowed and len(members) != 3):
                failures.append(f"{source} defining members of {header}: {output or 'passed'}")
    # A member written fully qualified, outside its namespace, is held as one written inside it,
    # though the source's folder declares that namespace too.
    for source, allowed in (("battle/hud/thing_hud.cpp", False),
                            ("battle/rules/controller/thing_parts.cpp", True)):
        with tempfile.TemporaryDirectory() as root:
            own = Path(source).parent / "own.h"
            for name, text in (("battle/rules/thing.h", CLASS),
                               (own, "namespace varnex {\nclass AcOwn {};\n}\n"),
                               (source, '#include "battle/rules/thing.h"\n'
                                        "void varnex::AcThing::Reset() {}\n"
                                        "int ::varnex::AcThing::Part::Count() { return 0; }\n")):
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            passed, output = passes("--sources", root)
            if passed != allowed or (not allowed and output.count("is a member of") != 2):
                failures.append(f"{source} defining fully qualified members: {output or 'passed'}")
    # A free function of a namespace, and a constant made by a member, are no members.
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / "core/thing.h").parent.mkdir(parents=True)
        (Path(root) / "core/thing.h").write_text(CLASS + "namespace varnex::detail {}\n")
        (Path(root) / "app/use.cpp").parent.mkdir(parents=True)
        (Path(root) / "app/use.cpp").write_text(
            '#include "core/thing.h"\nnamespace varnex {\nvoid detail::Helper() {}\n'
            "const int kCount = AcThing::Count(1);\nstd::size_t std::hash<AcThing>::operator()("
            "const AcThing&) const;\n}\n")
        passed, output = passes("--sources", root)
        if not passed:
            failures.append(f"a free function or a constant counted as a member: {output}")
    return failures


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
    failures += member_failures()
    passed, output = passes()
    if not passed:
        failures.append(f"the tree breaks the order:\n{output}")
    return report(failures, len(CASES) + len(MEMBER_CASES) + 4)


if __name__ == "__main__":
    sys.exit(main())
