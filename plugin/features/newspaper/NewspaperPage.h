#pragma once
// The seller's catalogue, page 0 of the menu: one row per unlocked edition of
// the Blackwater Ledger; choosing a row buys that edition.

class Submenu;

// Registers page 0 on g_Menu. Called once at script start, after g_Menu is made.
void InitializeMenu();
// Adds a row for each edition whose story mission the player has completed.
void PopulateNewspaperPage(Submenu* page);
