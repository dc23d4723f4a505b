#pragma once
// Buying one edition: the player character's buying line, the newspaper
// document into the inventory, a toast naming the edition, and the cash
// decrement.
#include "GameTypes.h"

// The action of an edition row; itemName and editionText come from the edition table.
void BuyNewspaperEdition(const char* itemName, const char* editionText);
// Arthur or John says the buying line; any other player model says nothing.
void PlayBuyNewspaperLine();
// The toast at the right of the screen: an item icon and its name.
void ShowItemNotification(TextRef text, Hash iconHash, Hash colourHash);
