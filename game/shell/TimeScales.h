#pragma once
// The time scales the shell's screens set: dialogues and end screens slow play to a crawl
// instead of stopping it, so their own animations keep running.
namespace game::TimeScales {

inline constexpr float kRunning = 1.0f;
inline constexpr float kBehindDialogue = 0.01f;

}  // namespace game::TimeScales
