/*
 * Keeps the names of the animation graph's parameters and states as X-macro lists, with a list for
 * each parameter type and a single one for states and tags. A user passes in a macro that takes
 * one name, and the list applies it to its entries in order: a macro that makes a string and a
 * comma turns VARNEX_HERO_FLOATS into "move_front", "move_side" and so on. The lists put nothing
 * between entries, so the macro has to bring its own comma or semicolon.
 */
#pragma once

// The names by which the code and a hero's animation graph meet. The misspelt ones bind too.
// clang-format off
#define VARNEX_HERO_FLOATS(X) \
  X(move_front) X(move_side) X(move_turn) X(move_speed) X(dir_damage) X(param_variation) \
  X(param_mode_change)

// The list that a name stands in gives its type, not the prefix: param_ occurs among the floats as
// well as here.
#define VARNEX_HERO_INTS(X) \
  X(param_attack_type) X(param_skill_event_type) X(param_skill_type) X(int_sp_skill_param) \
  X(int_tuant_type) X(int_attack_type_or)

// The backslash has to stay the last character of its line, and the last entry goes without one,
// or the macro would swallow the line below.
#define VARNEX_HERO_BOOLS(X) \
  X(bool_damage_up) X(bool_damage_down) X(bool_attack) X(bool_down) X(bool_dead) X(bool_stan) \
  X(bool_air) X(bool_move) X(bool_dash) X(bool_touch_wall) X(bool_capture_fast) \
  X(bool_quit_dash_damage) X(bool_gamestart) X(bool_heroskill_jd) X(bool_skill_cancel) \
  X(bool_hero_action) X(bool_hero_action_after_end) X(bool_forced_idle) \
  X(bool_special_skill_cancel_nh)

// Keep an entry unique within its list: a macro that declares something by that name would declare
// it twice.
#define VARNEX_HERO_TRIGGERS(X) \
  X(trg_back_step) X(trg_capture) X(trg_capture_fail) X(trg_capture_success) \
  X(trg_special_dash_attack) X(trg_dash_attack) X(trg_dash_damage) X(trg_jump) X(trg_damage) \
  X(trg_large_damage) X(trg_skill) X(trg_sp_skill) X(trg_sp_skill_other) X(trg_sp_skill_end) \
  X(trg_gamewin1st) X(trg_gamewin1st_other) X(trg_gamewin2nd) X(trg_gamewin3rd) X(trg_taunt) \
  X(trg_ganestart_event) X(trg_mid_damage) X(trg_upper_damage) X(trg_hero_action_after) \
  X(trg_respawn) X(trg_gamestart_event_back) X(trg_dash_skilljump) X(trg_hero_action_after_end) \
  X(trg_sp_skill_success) X(trg_hero_action_air_target) X(trg_hero_action_ground_target) \
  X(trg_hero_action_air_end) X(trg_hero_action_gliding) X(trg_hero_action_langing) \
  X(trg_hero_skill_loop_end)

// States and tags.
#define VARNEX_HERO_STATES(X) \
  X(Skill_Select) X(Skill) X(Skill_FrontAttack00) X(Skill_AreaAttack) X(Skill_Support) \
  X(Skill_LongAttack) X(Skill_Teleport) X(Skill_FrontAttack01) X(Skill_TeleportAttack) \
  X(Skill_Set) X(Skill_Guard) X(Skill_Start01) X(Skill_Start02) X(Skill_Start01_Landing) \
  X(Skill_Start01_Air) X(Attack10) X(Attack) X(Attack11) X(Attack12) X(Attack13) X(Attack14) \
  X(Dash) X(Dash_Attack) X(Special_Dash_Attack) X(Special_Dash_Attack_end) X(DashAttack) \
  X(Dash_damage_up) X(DashDamage) X(Dash_Damage) X(Dash_Attack_end) X(Dash_SKillJump) \
  X(DashSkillJump) X(Dash_SkillJump_Landing) X(Dash_SkillJump_loop) X(Capture_Start) X(Capture) \
  X(Capture_Loop) X(Capture_Success) X(Capture_Fail) X(Capture_LoopStart) X(Capture_Loop_Fast) \
  X(UpperDamage) X(LargeDamage) X(UpperDamage_loop) X(UpperDamage_up) X(Idle) X(Air) \
  X(GameStart) X(GameWin1st) X(Move) X(Down) X(Dead) X(Respawn) X(Stan) X(Landing) X(GameWin2nd) \
  X(GameWin3rd) X(Jump) X(DashJump) X(DashLanding) X(DashAir) X(Taunt) X(DeadWaiting) \
  X(GameStartWait) X(SpecialSkill_Start) X(SpecialSkill) X(SpecialSkill00) X(SpecialSkill01) \
  X(SpecialSkill_End) X(SpecialSkill_Failure) X(SpecialSkill_Success) X(GameWin1st_loop) \
  X(MidDamage) X(GameStart_Event) X(GameStart_Event_Back) X(Damege00) X(DamageUp) X(DamageDown) \
  X(HeroActionStart) X(HeroAction) X(HeroActionLoop) X(HeroActionEnd) X(HeroActionAfter) \
  X(HeroActionAfterEnd) X(GameWin1stOther) X(GameWin1stOther_loop) X(Caught)
// clang-format on
