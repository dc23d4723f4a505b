#pragma once
// Keeps the time page's hour, minute and second pickers on the game clock's
// reading while the page is shown.
class Submenu;

// The page's rows 0, 1 and 2, when they are pickers, take the clock's hour,
// minute and second; a reading outside a picker's values leaves it as it was.
// No action runs and no sound plays.
void SyncTimePage(Submenu& page);
