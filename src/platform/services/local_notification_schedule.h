#pragma once

// The reminders that show while the game is in the background. Each kind is off until turned on.
namespace varnex::AcLocalNotification {

// The number is also the notification's id. Comeback has six, up to Max.
enum class Type { Debug, TimeReward, FreeCardGacha, Competition, Comeback, Max = 10 };

bool IsEnable(Type type);
void SetEnable(Type type, bool enable);

// Schedules them from the cached user data, at most once a frame. For a pause or the quit.
void RegisterSystemLocalNotification();
// Cancels them, when the player is back.
void UnregisterSystemLocalNotification();

}  // namespace varnex::AcLocalNotification
