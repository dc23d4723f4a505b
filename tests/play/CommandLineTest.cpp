// The real newspaper-play as a person starts it: a command line, a file or a
// display it will not start with is refused at once, before any window or
// file, with the option or file named and why; nothing on disk changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tools/scenario/OwnFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

using Outcome = testsupport::ProgramOutcome;

// Starts the built program in a work folder of its own and judges it by what it leaves: exit
// status, the two output streams and the folder's tree. The refusal test fills the folder, takes
// its tree once, then runs a table of command lines against that one starting state, so a run that
// changed something would show up in the rows after it too. The help test needs no files and reads
// only standard output. Both go through Run, which takes away the display, so a row that wants one
// has to name it.
class PlayCommand : public ::testing::Test {
 protected:
  // Runs the program in the work folder with `environment` set; no display
  // unless the environment names one.
  Outcome Run(const std::vector<std::string>& args,
              const std::map<std::string, std::string>& environment = {}) {
    // The lambda holds `environment` by reference. That is sound because Wait comes back within
    // this same statement, while the caller's map, or the empty default, is still alive.
    return folder_.Wait(folder_.Start(NS_NEWSPAPER_PLAY, args, [&environment] {
      // Clearing comes before setting. In the other order a row that names DISPLAY or
      // SDL_VIDEODRIVER would lose it again, and the rows about an unreachable display would
      // report that there is none.
      for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(display);
      // The last argument makes setenv overwrite, so a row's ASAN_OPTIONS takes the place of the
      // whole inherited value and is not merged with it.
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    }));
  }

  std::map<std::string, std::string> Tree() const { return folder_.Tree(); }

  // Members are initialized in the order they are declared, so folder_ has to stay above work_,
  // which is a reference obtained from it.
  testsupport::ProgramFolder folder_{"newspaper-play-command"};
  const fs::path& work_ = folder_.work();
};

// One start that has to be turned down. `what` only labels a failure; `args` and `environment` go
// to Run unchanged.
struct Refusal {
  const char* what;
  std::vector<std::string> args;
  std::map<std::string, std::string> environment;
  // It must begin right after the prefix but may stop early: "--hour 9am: expected an hour" leaves
  // the rest of the sentence open, while the "--hour 25" row pins the range as well.
  const char* message;  // part of what it prints on standard error, after "newspaper-play: "
};

TEST_F(PlayCommand, IsRefusedAtOnceNamingTheInputAndChangesNothing) {
  // With notes.txt and notes-2.txt both taken, the first free name is notes-3.txt, which is the
  // one the refusal of a recording has to offer.
  WriteFile(work_ / "notes.txt", "a user's notes\n");
  WriteFile(work_ / "notes-2.txt", "more of them\n");
  // The target is relative to the link's own folder, so this is a second path to notes.txt. Its
  // row passes --force, which shows that force does not permit two outputs in one file.
  fs::create_symlink("notes.txt", work_ / "link-to-notes.txt");
  WriteFile(work_ / "session.scenario",
            "# A session played in newspaper-play; newspaper-sim "
            "replays it.\nwait 1\n");
  // A hard link is a second name for the same file with no link to follow, so comparing resolved
  // paths would not find the two equal. Its row goes without --force and still expects the "are
  // one file" message, not the one about a file that is there.
  fs::create_hard_link(work_ / "session.scenario", work_ / "same-session.scenario");
  WriteFile(work_ / "bad.scenario", "place 3\n\nwalk near\n");
  fs::create_directories(work_ / "a-folder");
  // A session this program recorded: noted as its own, and still never replaced.
  WriteFile(work_ / "recorded.scenario",
            "# A session played in newspaper-play; newspaper-sim replays it.\nwait 9291\n");
  // Takes the next name, so the name offered for recorded.scenario moves on to
  // recorded-3.scenario.
  WriteFile(work_ / "recorded-2.scenario", "taken");
  // Notes recorded.scenario as the program's own, so its row is answered with "holds a session
  // recorded before" and not with "was not written by newspaper-play". This has to come before the
  // tree is taken, so that whatever Write stores in the folder belongs to the starting state.
  simcmd::OwnMark mark(work_, "newspaper-play");
  ASSERT_TRUE(mark.Record("recorded.scenario") && mark.Write());
  // create_symlink does not ask whether the target exists. Four rows use this link: as recording,
  // as parent folder of the call log, as snapshot folder and as scenario.
  fs::create_symlink("nowhere/at-all", work_ / "vanished");
  // The length is given because the text is full of zero bytes; without it the string would end
  // after three bytes. Two bytes of byte order mark and six characters of two bytes each make 14.
  // The digit is written \x31 because a plain 1 after \0 would be read as part of an octal escape.
  WriteFile(work_ / "notepad.scenario", std::string("\xFF\xFEw\0a\0i\0t\0 \0\x31\0", 14));
  const Refusal refusals[] = {
      {"an hour past the day", {"--hour", "25"}, {}, "--hour 25: expected an hour from 0 to 23"},
      {"an hour that is no number", {"--hour", "9am"}, {}, "--hour 9am: expected an hour"},
      {"a screen of nothing",
       {"--screen", "0x0"},
       {},
       "--screen 0x0: expected a size WIDTHxHEIGHT"},
      {"a window too small", {"--window", "100x100"}, {}, "--window 100x100: expected a size"},
      {"a place that is no number", {"--place", "nan"}, {}, "--place nan: expected a distance"},
      {"a place behind the spot", {"--place", "-1"}, {}, "--place -1: expected a distance"},
      {"a mission the page does not read",
       {"--complete", "FOO"},
       {},
       "--complete FOO: expected a mission of the seller's page (MAR1, RBCH11, MAR8, FIN2)"},
      {"none and a mission", {"--complete", "none", "--complete", "MAR1"}, {}, "--complete none:"},
      {"a point of the game there is not",
       {"--kind", "weather"},
       {},
       "--kind weather: expected a point of the game (seller-model, hold, cameras, textures, "
       "pause-menu, scenario-task) or all"},
      {"an option without its value", {"--record"}, {}, "--record: needs a value"},
      {"an unknown option", {"--fast"}, {}, "unknown option --fast"},
      {"control bytes in a value", {"--hour", "\x1b[2J"}, {}, "--hour \\x1B[2J: expected"},
      {"snapshots into a file",
       {"--snapshots", "notes.txt"},
       {},
       "--snapshots notes.txt: is not a folder"},
      {"snapshots into no folder", {"--snapshots", "gone"}, {}, "--snapshots gone: no such folder"},
      {"a recording over a user's file",
       {"--record", "notes.txt"},
       {},
       "--record notes.txt: is there and was not written by newspaper-play, which a new "
       "recording does not replace; record to notes-3.txt, a free name, or add --force to "
       "replace it"},
      {"a recording and a call log over the user's files",
       {"--record", "notes.txt", "--calls", "notes-2.txt"},
       {},
       "--record notes.txt: is there and was not written by newspaper-play, which a new "
       "recording does not replace; record to notes-3.txt, a free name, or add --force to "
       "replace it; and --calls notes-2.txt: is there and was not written by newspaper-play; "
       "give another path, or --force to replace it"},
      {"a recording over one recorded before",
       {"--record", "recorded.scenario"},
       {},
       "--record recorded.scenario: holds a session recorded before, which a new recording does "
       "not replace; record to recorded-3.scenario, a free name, or add --force to replace it"},
      {"a recording into a folder that is not there",
       {"--record", "later/session.scenario"},
       {},
       "--record later/session.scenario: there is no folder later to write it in"},
      {"a recording through a link to nothing",
       {"--record", "vanished"},
       {},
       "--record vanished: points to nowhere/at-all, which does not exist"},
      {"a call log below a link to nothing",
       {"--calls", "vanished/calls.txt"},
       {},
       "--calls vanished/calls.txt: vanished points to nowhere/at-all, which does not exist"},
      {"snapshots into a link to nothing",
       {"--snapshots", "vanished"},
       {},
       "--snapshots vanished: points to nowhere/at-all, which does not exist"},
      {"a scenario that is a link to nothing",
       {"--scenario", "vanished"},
       {},
       "--scenario vanished: cannot read it: points to nowhere/at-all, which does not exist"},
      {"a scenario saved as UTF-16",
       {"--scenario", "notepad.scenario"},
       {},
       "notepad.scenario:1: expected UTF-8 text, got a file saved as UTF-16; save it as UTF-8"},
      {"a call log over a user's file",
       {"--calls", "notes.txt"},
       {},
       "--calls notes.txt: is there and was not written by newspaper-play"},
      {"a recording into a folder",
       {"--record", "a-folder"},
       {},
       "--record a-folder: is there and is no file newspaper-play wrote"},
      {"recording and calls in one file",
       {"--record", "new.txt", "--calls", "new.txt"},
       {},
       "--record new.txt and --calls new.txt are one file"},
      {"recording and calls in one file by a link",
       {"--record", "notes.txt", "--calls", "link-to-notes.txt", "--force"},
       {},
       "--record notes.txt and --calls link-to-notes.txt are one file"},
      {"recording and calls in one file by a hard link",
       {"--record", "session.scenario", "--calls", "same-session.scenario"},
       {},
       "--record session.scenario and --calls same-session.scenario are one file"},
      {"a scenario that is not there",
       {"--scenario", "gone.scenario"},
       {},
       "--scenario gone.scenario: cannot read it"},
      {"a scenario that is a folder",
       {"--scenario", "a-folder"},
       {},
       "--scenario a-folder: is a directory"},
      {"a scenario with a mistake",
       {"--scenario", "bad.scenario"},
       {},
       "bad.scenario:3: expected a distance"},
      {"no display", {}, {}, "no display: set DISPLAY or run under xvfb-run"},
      // SDL is started here: under the sanitizers its X libraries, unloaded at
      // its end, leave what no suppression can name (as in the window's tests).
      {"a display that cannot be reached",
       {},
       {{"DISPLAY", ":4999"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
       "cannot open display :4999: no X server answers there; start one, or run under xvfb-run"},
      {"a display that cannot be reached by the driver asked for",
       {},
       {{"DISPLAY", ":4999"}, {"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
       "cannot open display :4999: no X server answers there"},
  };
  // Taken when the last file is in place and before the first run. A file added to the set-up
  // below this line would fail every row.
  const auto before = Tree();
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const Outcome outcome = Run(refusal.args, refusal.environment);
    EXPECT_EQ(outcome.exitStatus, 2);
    // Searches the whole of standard error, so other lines may stand around the message, but the
    // program's prefix must directly precede it.
    EXPECT_NE(outcome.err.find(std::string("newspaper-play: ") + refusal.message),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.out, "") << "nothing played";
    // EXPECT, not ASSERT, here and above: one bad row is reported under its label and the
    // remaining rows still run.
    EXPECT_EQ(Tree(), before) << "something changed on disk";
  }
}

// Run sets no display, so this also shows that --help is answered without one.
TEST_F(PlayCommand, HelpDescribesEveryOption) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  for (const char* option :
       {"--screen WxH", "--window WxH", "--place DISTANCE", "--hour H", "--complete MISSION",
        "--scenario FILE", "--record FILE", "--calls FILE", "--force", "--snapshots DIR",
        "--plugin PATH", "--watch", "--help"}) {
    // The newline and two spaces tie the match to the start of an indented line, so an option
    // merely mentioned in another one's description does not count.
    const std::size_t at = help.out.find(std::string("\n  ") + option + " ");
    // Has to stop the test, since the position is used for the arithmetic below.
    ASSERT_NE(at, std::string::npos) << option << " in\n" << help.out;
    // Starts one past the match, because the match itself begins with a newline.
    const std::size_t end = help.out.find('\n', at + 1);
    // The span holds the newline, two spaces, the option and the rest, so more than size + 10
    // means at least 8 characters after the option, padding included. For "--help" that is a span
    // of 17 or more.
    EXPECT_GT(end - at, std::string(option).size() + 10) << option << " has no description";
  }
}

}  // namespace
