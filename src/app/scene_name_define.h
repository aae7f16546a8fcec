/*
 * Spells out scene names as compile-time strings, so that code such as the settings window can
 * compare the active scene's name with a constant. Five names have a constant of their own, while
 * the ten test stages stand only as literals in the list.
 */
#pragma once

#include <array>

// The names of the scenes.
namespace varnex::AcSceneNameDefine {

inline constexpr const char* Boot = "Boot";
inline constexpr const char* Main = "Main";
inline constexpr const char* Game = "Game";
// SceneNameList has no entry for this one; the other four constants are in it.
inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* matching = "matching";

// What the developer tools offer.
inline constexpr std::array SceneNameList = {Boot,
                                             Main,
                                             Game,
                                             "stage_match_test00",
                                             "stage_match_test01",
                                             "stage_match_test02",
                                             "stage_match_test03",
                                             "stage_match_test04",
                                             "stage_match_test05",
                                             "stage_match_test06",
                                             "stage_match_test07",
                                             "stage_match_test08",
                                             "stage_match_test09",
                                             matching};

}  // namespace varnex::AcSceneNameDefine
