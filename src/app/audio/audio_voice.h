/*
 * Names the announcer's lines as enum members and turns a member into text, so that code can pick
 * a line by a symbol the compiler checks where the audio manager takes a clip name. The spelling
 * of a member therefore has to match its clip exactly, even where it looks odd.
 */
#pragma once

#include "engine/base/enum.h"

namespace varnex {

// The announcer's lines. A member's name is its clip's.
VARNEX_ENUM(EAudioVoice, None, vo_sys_arena_main00, vo_sys_arena_match00, vo_sys_arena_num00,
            vo_sys_arena_stage00, vo_sys_arena_start00, vo_sys_arena_wait00,
            vo_sys_battle_base_e_A00, vo_sys_battle_base_e_B00, vo_sys_battle_base_e_C00,
            vo_sys_battle_base_e_D00, vo_sys_battle_base_e_E00, vo_sys_battle_base_f_A00,
            vo_sys_battle_base_f_B00, vo_sys_battle_base_f_C00, vo_sys_battle_base_f_D00,
            vo_sys_battle_base_f_E00, vo_sys_battle_draw00, vo_sys_battle_e_base_attack00,
            vo_sys_battle_e_base_destory00, vo_sys_battle_enemy_death00, vo_sys_battle_enemy_down00,
            vo_sys_battle_enemy_win00, vo_sys_battle_friend_death00, vo_sys_battle_friend_down00,
            vo_sys_battle_friend_win00, vo_sys_battle_game_end00, vo_sys_battle_game_start00,
            vo_sys_battle_time_10sec, vo_sys_battle_time_1min, vo_sys_battle_time_2min,
            vo_sys_battle_time_30sec, vo_sys_menu_signup00, vo_sys_menu_welcome00,
            vo_sys_battle_enemy_death10, vo_sys_battle_enemy_death20, vo_sys_battle_enemy_death30,
            vo_sys_battle_enemy_death40, vo_sys_battle_enemy_death50, vo_sys_battle_start_blue00,
            vo_sys_battle_start_red00, vo_sys_replay_start_00, vo_sys_replay_start_01,
            vo_sys_replay_blue_base00, vo_sys_replay_blue_kill00, vo_sys_replay_blue_win00,
            vo_sys_replay_red_base00, vo_sys_replay_red_kill00, vo_sys_replay_red_win00);

namespace AcAudioVoice {
// The text comes from the enum itself, with no table beside it, so a new member needs no change
// here. None goes the same way as the others, without a case of its own.
inline std::string GetText(EAudioVoice key) { return EnumName(key); }
}  // namespace AcAudioVoice

}  // namespace varnex
