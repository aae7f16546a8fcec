#!/usr/bin/env python3
"""Holds the include directions described in docs/architecture.md."""
import argparse
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
SERVICES = ["engine/", "protocol/", "core/", "app/", "assets/", "masterdata/", "net/", "data/",
            "platform/"]
# The game folders from the bottom up. Each may include the services and the folders before it;
# one that must reach a later one does so through an interface or a message.
GAME_ORDER = ["common/", "minigame/", "battle/", "outgame/", "lobby/", "tutorial/", "launcher/"]
GAME = SERVICES + GAME_ORDER

# What each folder may include. The first matching row decides.
ALLOWED = [
    ("engine/base/", ["engine/base/"]),
    ("engine/", ["engine/"]),
    ("protocol/", ["engine/base/", "protocol/"]),
    ("masterdata/records/", ["engine/base/", "protocol/", "masterdata/records/"]),
    ("standin/", ["engine/base/", "protocol/", "masterdata/records/", "standin/"]),
    ("pack/", GAME + ["pack/"]),
    ("drive/", GAME + ["drive/"]),
    *[(folder, SERVICES) for folder in SERVICES],
    *[(folder, SERVICES + GAME_ORDER[:rank + 1]) for rank, folder in enumerate(GAME_ORDER)],
]
# The tabs' folders of outgame/. A tab includes no other tab, and outgame/windows/, which holds
# what opens over any tab, includes none; a tab reaches another through the home's shell.
TABS = ["outgame/battlemenu/", "outgame/collection/", "outgame/community/", "outgame/draw/",
        "outgame/hub/", "outgame/settings/", "outgame/tournaments/"]
# Includes across tabs that are still to be undone. No other may be added, and one that the code
# no longer has must leave this list.
KNOWN_CROSSINGS = {
    ("outgame/battlemenu/guilds/guild_rankings.cpp", "outgame/community/guild_menu_manager.h"),
    ("outgame/battlemenu/menu_list_view.cpp", "outgame/tournaments/compe_menu.h"),
    ("outgame/battlemenu/rooms/url_scheme_invite_battle_controller.cpp", "outgame/collection/hero/hero_profile_view.h"),
    ("outgame/collection/deckedit/deck_slots.cpp", "outgame/draw/recommend_prime.h"),
    ("outgame/community/timeline/timeline_rows.cpp", "outgame/hub/highlight/information_panel.h"),
    ("outgame/community/timeline/timeline_rows.cpp", "outgame/tournaments/compe_menu.h"),
    ("outgame/community/timeline/tweet_input.cpp", "outgame/hub/sns_view_control.h"),
    ("outgame/community/users/profile_rows.cpp", "outgame/hub/sns_view_control.h"),
    ("outgame/hub/home/home_banners.cpp", "outgame/community/users/user_screens.h"),
    ("outgame/hub/home/home_popup_chain.cpp", "outgame/battlemenu/rooms/url_scheme_invite_battle_controller.h"),
    ("outgame/hub/home/home_popup_chain.cpp", "outgame/draw/prime_reminder.h"),
    ("outgame/hub/mission_panel.cpp", "outgame/community/guild_menu_manager.h"),
    ("outgame/hub/reward_summary.cpp", "outgame/draw/prime_reminder.h"),
    ("outgame/hub/sns_view_control.cpp", "outgame/community/timeline/timeline_panels.h"),
    ("outgame/hub/sns_view_control.cpp", "outgame/community/users/user_lists.h"),
    ("outgame/hub/sns_view_control.cpp", "outgame/community/users/user_screens.h"),
    ("outgame/hub/time_reward_component.cpp", "outgame/draw/recommend_prime.h"),
    ("outgame/settings/config_menu_home_contents.cpp", "outgame/collection/account/account_control.h"),
    ("outgame/tournaments/compe_utility.cpp", "outgame/battlemenu/rooms/room_requests.h"),
    ("outgame/tournaments/compe_utility.cpp", "outgame/community/users/profile_rows.h"),
    ("outgame/tournaments/create/compe_create_view.cpp", "outgame/battlemenu/rooms/regulation_view.h"),
    ("outgame/tournaments/list/compe_detail_view.cpp", "outgame/community/users/profile_rows.h"),
    ("outgame/tournaments/list/compe_prize_winners_view.cpp", "outgame/community/users/profile_rows.h"),
    ("outgame/tournaments/room/compe_top_push_manager.cpp", "outgame/battlemenu/rooms/room_requests.h"),
    ("outgame/tournaments/room/compe_top_view.cpp", "outgame/hub/hub_counts.h"),
    ("outgame/draw/card_views.cpp", "outgame/collection/deckedit/card_info_view.h"),
    ("outgame/draw/shop/shop_menu_view.cpp", "outgame/hub/home/sns_home_view.h"),
    ("outgame/draw/shop/shop_menu_view.cpp", "outgame/hub/sns_view_control.h"),
    ("outgame/windows/follow_window.cpp", "outgame/collection/profile/profile_favorite_lists.h"),
    ("outgame/windows/follow_window.cpp", "outgame/community/guild_menu_manager.h"),
    ("outgame/windows/invite_battle_room.cpp", "outgame/community/guild/guild_rows.h"),
    ("outgame/windows/notices/config_menu_transfer_notice.h", "outgame/settings/config_menu_transfer_form.h"),
}
MAY_USE_LIBRARIES = ("engine/", "standin/", "pack/", "drive/", "protocol/generator/")
EVERYWHERE = re.compile(r"[a-z_]+$|glm/|fmt/")
INCLUDE = re.compile(r'\s*#include (["<])(.+?)[">]')


def tab_of(name):
    return next((tab for tab in TABS if name.startswith(tab)), None)


def crosses_tabs(name, header):
    """Whether a file of a tab, or of outgame/windows/, includes a header of another tab."""
    target = tab_of(header)
    if target is None:
        return False
    return name.startswith("outgame/windows/") or tab_of(name) not in (None, target)


def violations(path, sources, crossings):
    name = path.relative_to(sources).as_posix()
    allowed = next((tuple(row) for folder, row in ALLOWED if name.startswith(folder)), None)
    if allowed is None:
        yield f"src/{name}: its folder has no place in tools/check_includes.py"
        return
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not (match := INCLUDE.match(line)):
            continue
        bracket, header = match.groups()
        if bracket == '"' and not header.startswith(allowed):
            yield f"src/{name}:{number}: this folder may not include {header}"
        if bracket == '"' and crosses_tabs(name, header):
            crossings.add((name, header))
            if (name, header) not in KNOWN_CROSSINGS:
                yield f"src/{name}:{number}: a tab or outgame/windows may not include {header}"
        if bracket == "<" and not (EVERYWHERE.match(header) or name.startswith(MAY_USE_LIBRARIES)):
            yield f"src/{name}:{number}: <{header}> belongs behind engine/"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=SOURCES, help="the tree to check")
    sources = parser.parse_args().sources.resolve()
    files = sorted(path for path in sources.rglob("*") if path.suffix in (".h", ".cpp"))
    crossings = set()
    found = [line for path in files for line in violations(path, sources, crossings)]
    if sources == SOURCES.resolve():
        found += [f"tools/check_includes.py: src/{name} no longer includes {header}: drop it from "
                  "KNOWN_CROSSINGS" for name, header in sorted(KNOWN_CROSSINGS - crossings)]
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
