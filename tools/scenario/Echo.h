#pragma once
// Words and paths of the user's, as a message shows them. A terminal takes
// control bytes as commands and shows stray bytes of a broken character as
// it likes, so those are written out as \xNN; a whole UTF-8 character, CJK
// or any other, is kept as it is.
#include <string>
#include <string_view>

namespace simcmd {

// `text` with its control bytes (C0, DEL and C1) and the bytes that are no
// part of a well-formed UTF-8 character written as \xNN.
std::string Escaped(std::string_view text);
// A word of the scenario as a message quotes it: escaped, and cut after 40
// characters ("...").
std::string Echo(std::string_view word);

}  // namespace simcmd
