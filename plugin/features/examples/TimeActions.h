#pragma once
// The time page's actions and the pause flag its "Pause Time" row shows.

// Whether the game clock was paused from the time page. False at load; only
// the "Pause Time" row changes it.
extern bool g_TimePaused;

// Sets the one clock component the selected picker owns (0 hour, 1 minute,
// 2 second) to its value, keeping the game clock's other two.
void SetClockFromRow();
// Pauses or resumes the game clock as g_TimePaused says, and tells the player.
void OnPauseTimeToggled();
