#pragma once
// The old editions of the Blackwater Ledger that the seller sells, each
// unlocked by a story mission, in the order of his page's rows.
#include <array>

struct NewspaperEdition {
  const char* mission;  // the story mission that unlocks it
  int number;           // the edition's number, as its texts give it
  const char* text;     // the row's label and the name the toast shows
  const char* footer;
  const char* itemName;
};

inline constexpr std::array<NewspaperEdition, 4> kNewspaperEditions = {{
    {"MAR1", 72, "Blackwater Ledger No. 72", "Blackwater Ledger 1907 Volume CVI No. 72.",
     "DOCUMENT_NEWSPAPER_ED_11"},
    {"RBCH11", 73, "Blackwater Ledger No. 73", "Blackwater Ledger 1907 Volume CVI No. 73.",
     "DOCUMENT_NEWSPAPER_ED_12"},
    {"MAR8", 74, "Blackwater Ledger No. 74", "Blackwater Ledger 1907 Volume CVI No. 74.",
     "DOCUMENT_NEWSPAPER_ED_13"},
    {"FIN2", 75, "Blackwater Ledger No. 75", "Blackwater Ledger 1907 Volume CVI No. 75.",
     "DOCUMENT_NEWSPAPER_ED_14"},
}};
