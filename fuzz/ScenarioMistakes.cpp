/*
 * Holds a fixed table of faulty scenario texts, each with the line where it is refused and a part
 * of the message expected. The table is plain constant data, and ScenarioMistakes hands out a view
 * of it. ScenarioSeeds turns the entries into seed texts, using name and text and leaving the line
 * and the expectation aside. The entries run from misspelt words and numbers out of range to bytes
 * that must be escaped, files in another encoding and typographic spaces and quotes.
 */
#include "fuzz/ScenarioMistakes.h"

namespace fuzzing {
namespace {

using namespace std::string_view_literals;  // texts with NUL bytes in them

constexpr ScenarioMistake kMistakes[] = {
    {"UnknownStep", "wait 1\njump 3\n", 2, "a step (one of screen, place, walk"},
    {"DistanceNotANumber", "# approach\n\nwalk near\n", 3, "a distance from the seller's spot"},
    {"NegativeDistance", "place -4", 1, "0 or more units"},
    {"MisspeltControl", "press INPUT_GAME_MENU_DWON", 1, "a control such as INPUT_GAME_MENU_DOWN"},
    {"MissingFrames", "wait 1\n  wait   # how long?\n", 2, "'wait FRAMES', got too few words"},
    {"ZeroFrames", "hold E 0", 1, "a number of frames from 1 to"},
    {"ExtraWords", "press Down twice", 1, "'press CONTROL', got more words"},
    {"HourOutOfRange", "hour 24", 1, "an hour from 0 to 23"},
    {"UnclosedQuote", "hold-prompt \"Buy Paper", 1, "a closing \""},
    {"KeyWithoutDirection", "key Shift sideways", 1, "'down' or 'up'"},
    {"UnknownDevice", "device joystick", 1, "'keyboard' or 'gamepad'"},
    {"ScreenAfterFramesRan", "wait 1\nscreen 1280 720", 2,
     "'screen' before the first step that runs frames"},
    {"RestartWithWords", "wait 1\nrestart now", 2, "'restart', got more words"},
    {"SnapshotNameTwice", "wait 1\nsnapshot a\nsnapshot a", 3, "a snapshot name not used before"},
    {"SnapshotNameNotAFileName", "wait 1\nsnapshot ../up", 2, "letters, digits"},
    {"SnapshotNameLongerThanAFileName",
     "wait 1\nsnapshot "
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     2, "at most 200 characters"},
    {"HourPastTheDay", "time 24:00", 1, "a time of day HH:MM or HH:MM:SS"},
    {"MinutePastTheHour", "time 09:60", 1, "got '09:60'"},
    {"TimeWithoutMinutes", "time 9", 1, "a time of day"},
    {"TimeWithTooManyParts", "time 9:05:00:00", 1, "a time of day"},
    {"TimeNotNumbers", "time nine:30", 1, "a time of day"},
    {"TimeOfOneDigitMinutes", "time 9:5", 1, "got '9:5'"},
    {"TimeOfOneDigitSeconds", "time 09:05:7", 1, "got '09:05:7'"},
    {"TimeOfThreeDigitMinutes", "time 09:005", 1, "got '09:005'"},
    {"TimeWithoutAnHour", "time :05", 1, "got ':05'"},
    {"SellerDoesSomethingElse", "seller sleeps", 1, "'dies' or 'flees'"},
    {"FocusOnSomething", "focus seller", 1, "'focus', got more words"},
    {"UnfocusOnSomething", "wait 1\nunfocus now", 2, "'unfocus', got more words"},
    {"PadButtonThatIsNone", "device gamepad\npress RT", 2, "a pad button such as A"},
    {"GameOfAnUnknownPoint", "game weather kind", 1, "a point of the game (one of seller-model"},
    {"GameWithoutKindOrUnkind", "game hold gentle", 1, "'kind' or 'unkind' after the point"},
    {"GameWithoutAPoint", "game kind", 1, "'game VARIANT|all kind|unkind', got too few words"},
    {"LoadNotFrames", "load slowly", 1, "a number of frames from 0 to 100000, or never"},
    {"LoadOfNegativeFrames", "load -2", 1, "a number of frames from 0 to 100000, or never"},
    {"ControlBytesAreEscaped", "press \x01\x1b[2J", 1, "got '\\x01\\x1B[2J'"},
    {"StrayBytesAreEscaped", "press caf\xE9\xFF\xC3", 1, "got 'caf\\xE9\\xFF\\xC3'"},
    {"OverlongAndSurrogateFormsAreEscaped", "press \xC0\xAF\xED\xA0\x80", 1,
     "got '\\xC0\\xAF\\xED\\xA0\\x80'"},
    {"TerminalCommandsOfTwoBytesAreEscaped",
     "press a\xC2\x9B"
     "2J",
     1, "got 'a\\xC2\\x9B2J'"},
    {"WholeCharactersAreKept", "press \xE6\x96\xB0\xE8\x81\x9E\xC3\xA9", 1,
     "got '\xE6\x96\xB0\xE8\x81\x9E\xC3\xA9'"},
    {"ALongWordIsCut",
     "press "
     "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",
     1, "got 'ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ...'"},
    // Texts that are no scenario text, and characters that look like the
    // spaces and quotes a scenario needs, as other programs save or type them.
    {"SavedAsUtf16", "\xFF\xFEw\0a\0i\0t\0 \0\x31\0\n\0"sv, 1, "saved as UTF-16; save it as UTF-8"},
    {"SavedAsUtf16BigEndian", "\xFE\xFF\0w\0a\0i\0t"sv, 1, "saved as UTF-16"},
    {"SavedAsUtf16WithoutItsMark", "w\0a\0i\0t\0 \0\x31\0\n\0"sv, 1, "saved as UTF-16"},
    {"AProgramNotAText", "\x7F\x45LF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"sv, 1,
     "not a text file"},
    {"NulBytesLaterOn", "wait 1\nwait\0\0\0"sv, 2, "not a text file"},
    {"NonBreakingSpace", "place\xC2\xA0\x32\n", 1,
     "plain spaces between the words, got a non-breaking space (U+00A0) after 'place'"},
    {"NarrowNonBreakingSpaceAfterAStep", "wait 1\nwait\xE2\x80\xAF\x32", 2,
     "a narrow non-breaking space (U+202F) after 'wait'"},
    {"CurlyQuotes", "hold-prompt \xE2\x80\x9C\x42uy Paper\xE2\x80\x9D", 1,
     "a straight quote \" around a text, got the curly quote \xE2\x80\x9C (U+201C)"},
    {"ClosedWithACurlyQuote", "hold-prompt \"Buy Paper\xE2\x80\x9D", 1,
     "a closing \" for the quoted text, got the curly quote \xE2\x80\x9D (U+201D) instead"},
    {"LabelWithoutQuotes", "hold-prompt Buy Paper", 1,
     "a label of more than one word in quotes, as in hold-prompt \"Buy Paper\""},
    {"LabelWithoutQuotesAndFrames", "hold-prompt Buy Paper 30", 1, "hold-prompt \"Buy Paper\" 30,"},
    {"HoldTheLockOn", "place 2\nhold INPUT_INTERACT_LOCKON 10", 2,
     "`focus` for the lock-on (INPUT_INTERACT_LOCKON"},
    {"PressLTOnAPad", "device gamepad\npress LT", 2, "`focus` for the lock-on"},
    {"LockOnAsAKey", "key input_interact_lockon down", 1, "`focus` for the lock-on"},
};

}  // namespace

// The span owns nothing, but the table has static storage and its views point into string
// literals, so the result stays valid for the whole run. The array takes its length from its
// entries and callers loop over the span, so a new entry reaches them without a count to update.
std::span<const ScenarioMistake> ScenarioMistakes() { return kMistakes; }

}  // namespace fuzzing
