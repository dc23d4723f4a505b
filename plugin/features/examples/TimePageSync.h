#pragma once
// Keeps the time page's hour, minute and second pickers on the game clock's
// reading while the page is shown.
class Menu;
class Submenu;

// The frame pass's step for the time page: while it is the menu's current
// page, its pickers are synced (SyncTimePage). Any other page is left alone.
void SyncTimePageWhileShown(Menu& menu);

// The page's rows 0, 1 and 2, when they are pickers, take the clock's hour,
// minute and second; a reading outside a picker's values leaves it as it was.
// No action runs and no sound plays.
void SyncTimePage(Submenu& page);
