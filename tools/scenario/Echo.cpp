/*
 * Makes text of unknown content printable by walking it a character at a time: CharacterLength
 * measures and validates, IsControl picks out control characters, and EscapedUpTo copies or
 * escapes each piece. Escaped and Echo differ in the limit they pass and in marking a cut.
 */
#include "tools/scenario/Echo.h"

#include <cstdio>

namespace simcmd {
namespace {

constexpr std::size_t kLongestEcho = 40;

// The length of the well-formed UTF-8 character at `at` (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte's range narrows: E0 80 80 would be overlong and gives 0, while E0 A0 80
    // gives 3.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A character broken off by the end of the text counts as malformed, and the loop below stays
  // inside the text.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;  // C1: U+0080..U+009F
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  for (const char c : bytes) {
    char escaped[8];
    // Without the cast, a negative char would be widened to eight hex digits.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    out += escaped;
  }
}

// The first `most` characters of `text`, escaped.
std::string EscapedUpTo(std::string_view text, std::size_t most, bool& cut) {
  std::string out;
  std::size_t characters = 0;
  std::size_t at = 0;
  for (; at < text.size() && characters < most; ++characters) {
    const std::size_t length = CharacterLength(text, at);
    // A malformed byte is taken alone and counts as one character, so the walk moves on and tries
    // again at the next byte.
    const std::string_view character = text.substr(at, length == 0 ? 1 : length);
    if (length == 0 || IsControl(character)) {
      AppendEscaped(out, character);
    } else {
      out += character;
    }
    at += character.size();
  }
  cut = at < text.size();
  return out;
}

}  // namespace

std::string Escaped(std::string_view text) {
  bool cut = false;
  // Text has no more characters than bytes, so this limit never cuts.
  return EscapedUpTo(text, text.size(), cut);
}

std::string Echo(std::string_view word) {
  bool cut = false;
  std::string echoed = EscapedUpTo(word, kLongestEcho, cut);
  return cut ? echoed + "..." : echoed;
}

}  // namespace simcmd
