#pragma once
// The seller's part in one run of the script: the run's state, kept here and
// started over at every start-up, and the steps that the start-up and the
// frame pass call. His ped and the camera of the last purchase outlive a run,
// in g_SellerPed and g_SellerCamera (Seller.h).
class Menu;

// Start-up, first: the run's state starts over, the clock hour says whether
// he is outside his trading hours, and his blip and scenario point are placed.
void StartSellerRun();
// Start-up, once the run's menu is made: every Back of `menu` returns the view
// from his camera.
void HookSellerToMenu(Menu& menu);

// Frame pass, before the menu's update: availability, distances, spawning and
// removal, the greeting and the "Buy Paper" prompt (UpdateSeller).
void RunSellerStep();
// Frame pass, after the menu's update: he thanks the player whenever the
// menu's Back prompt fired, on any page, not only when the menu closed.
void SayThanksOnBackPrompt(const Menu& menu);
// Frame pass, last before the wait: the clock hour is read again and his
// trading hours follow it (UpdateSellerHours).
void RunSellerHoursStep();
