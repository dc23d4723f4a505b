// The newspaper-sim command as a person uses it: its command line, the
// output folder it may write into and the files it must never touch, being
// stopped midway, and its memory over a long run.
#include <gtest/gtest.h>
#include <linux/securebits.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "preview/WorldPanel.h"
#include "sim/Host.h"
#include "sim/World.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tools/newspaper-sim/OutputFolder.h"
#include "tools/newspaper-sim/Transcript.h"
#include "tools/scenario/FolderLock.h"
#include "tools/scenario/InputNames.h"
#include "tools/scenario/OwnFiles.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;
using Outcome = testsupport::ProgramOutcome;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// How far the process `pid` has read `file`, as the kernel keeps it for the
// file it has open; none while it has no such file open.
std::optional<std::uintmax_t> ReadingAt(pid_t pid, const fs::path& file) {
  const fs::path process = "/proc/" + std::to_string(pid);
  std::error_code error;
  const fs::path wanted = fs::canonical(file, error);
  for (fs::directory_iterator open(process / "fd", error), end; !error && open != end;
       open.increment(error)) {
    std::error_code gone;
    if (fs::read_symlink(open->path(), gone) != wanted) continue;
    std::ifstream info(process / "fdinfo" / open->path().filename());
    std::string key;
    std::uintmax_t at = 0;
    while (info >> key) {
      if (key == "pos:" && info >> at) return at;
    }
  }
  return std::nullopt;
}

// Makes the program about to be started keep user id 0 but gain no
// capabilities at exec, so that the rights of a folder bind it as they bind
// its owner. (Changing to another user instead would fail wherever the build
// folder is open to its owner only, as a clone into a `mktemp -d` folder is.)
bool DropRootsRightsAtExec() {
  return prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED) == 0 &&
         prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
}

class Command : public ::testing::Test {
 protected:
  // Starts the command in the work folder; its output goes to files beside it.
  pid_t Start(const std::vector<std::string>& args, const std::string& program = NS_NEWSPAPER_SIM) {
    return folder_.Start(program, args, [this] {
      if (withoutRootsRights_ && !DropRootsRightsAtExec()) _exit(125);
      // A sanitizer build keeps freed memory aside up to its quarantine's size.
      setenv("ASAN_OPTIONS", "quarantine_size_mb=4", 1);
      // A make run here is the person's own, not part of a make that runs the tests.
      for (const char* variable : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL"}) unsetenv(variable);
    });
  }

  Outcome Wait(pid_t pid) { return folder_.Wait(pid); }

  Outcome Run(const std::vector<std::string>& args) { return Wait(Start(args)); }

  // Runs the command and expects it refused with `exitStatus`, saying
  // `message`, with nothing written, moved or removed.
  void ExpectRefused(const std::vector<std::string>& args, int exitStatus,
                     const std::string& message) {
    const auto before = Tree();
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitStatus, exitStatus);
    EXPECT_TRUE(Has(outcome.err, message)) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(Tree(), before) << "nothing is written, moved or removed";
  }

  std::map<std::string, std::string> Tree() const { return folder_.Tree(); }

  // The folder the run started as `pid` writes into until it is done.
  fs::path StagingOf(pid_t pid) const {
    return work_ / "out" / (".newspaper-sim-staging-" + std::to_string(pid));
  }

  // A finished run in work/out: one picture, its transcript and calls.
  void EarlierRun() {
    WriteFile(work_ / "earlier.scenario", "place 100\nwait 2\nsnapshot earlier\n");
    const Outcome earlier = Run({"--out", "out", "earlier.scenario"});
    ASSERT_EQ(earlier.exitStatus, 0) << earlier.err;
  }

  testsupport::ProgramFolder folder_{"newspaper-sim-command"};
  const fs::path& root_ = folder_.root();
  const fs::path& work_ = folder_.work();
  bool withoutRootsRights_ = false;  // run as a root that the folders' rights bind
};

// ---- Refused before any frame runs ----------------------------------------

struct Refusal {
  const char* what;
  std::vector<std::string> args;
  int exitStatus;
  std::string message;  // part of what it prints on standard error
};

TEST_F(Command, ABadCommandLineOrFileIsRefusedAndChangesNothing) {
  fs::create_directories(work_ / "theirs");
  WriteFile(work_ / "theirs" / "notes.txt", "a user's notes");
  fs::create_directories(work_ / "a-folder.scenario");
  WriteFile(work_ / "afile.txt", "a user's file");
  fs::create_symlink("nowhere/at-all", work_ / "gone");
  WriteFile(work_ / "good.scenario", "place 100\nwait 1\n");
  WriteFile(work_ / "empty.scenario", "");
  WriteFile(work_ / "comments.scenario", "# a walk, one day\n\n   # nothing yet\n");
  WriteFile(work_ / "endless.scenario", "place 0\nwalk 1e12 1e-3\n");
  WriteFile(work_ / "toolong.scenario", "wait 100001\n");
  WriteFile(work_ / "set-up.scenario", "screen 1280 720\ncomplete MAR1\nplace 8\nhour 9\n");
  WriteFile(work_ / "upper.scenario", "WAIT 0\n");
  WriteFile(work_ / "time.scenario", "place 8\ntime 9:5\nwait 1\n");
  WriteFile(work_ / "bytes.scenario", "wait 1\npress \x1B[2J\xFF\xC3\n");
  // As other programs save or type a scenario: Notepad's "Unicode", a
  // program, a word processor's spaces and quotes, a label left unquoted.
  WriteFile(work_ / "notepad.scenario",
            std::string("\xFF\xFEp\0l\0a\0c\0e\0 \0\x32\0\r\0\n\0", 20));
  fs::copy_file(NS_NEWSPAPER_SIM, work_ / "program.scenario");
  WriteFile(work_ / "nbsp.scenario", "place\xC2\xA0\x32\nwait 1\n");
  WriteFile(work_ / "curly.scenario",
            "place 2\nfocus\nhold-prompt \xE2\x80\x9C\x42uy Paper\xE2\x80\x9D\n");
  WriteFile(work_ / "unquoted.scenario", "place 2\nfocus\nhold-prompt Buy Paper\n");
  WriteFile(work_ / "lock-on.scenario", "place 2\nhold INPUT_INTERACT_LOCKON 10\n");
  // Outside the work folder, which the test reads whole: a pipe no one
  // writes to, and a file past the limit (sparse: it takes no room).
  const fs::path pipe = root_ / "pipe.scenario";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path huge = root_ / "huge.scenario";
  WriteFile(huge, "wait 1\n");
  fs::resize_file(huge, (64u << 20) + 1);
  const Refusal refusals[] = {
      {"an unknown option", {"--bogus", "good.scenario"}, 2, "unknown option --bogus"},
      {"an option without its value", {"good.scenario", "--out"}, 2, "--out needs a value"},
      {"a point of the game there is not",
       {"--kind", "weather", "good.scenario"},
       2,
       "--kind weather: expected a point of the game (one of seller-model, hold, cameras, "
       "textures, pause-menu, scenario-task, or all)"},
      {"two scenarios", {"good.scenario", "good.scenario"}, 2, "one scenario file at a time"},
      {"an empty output path", {"--out", "", "good.scenario"}, 2, "--out \"\": an empty path"},
      {"the root folder",
       {"--out", "/", "good.scenario"},
       2,
       "--out /: will not write into the root folder"},
      {"the current folder", {"--out", ".", "good.scenario"}, 2, "--out .: is the current folder"},
      {"the current folder, spelt otherwise",
       {"--out", "theirs/..", "good.scenario"},
       2,
       "is the current folder"},
      {"a parent of the current folder",
       {"--out", "..", "good.scenario"},
       2,
       "a folder the current folder lies in"},
      {"a file", {"--out", "afile.txt", "good.scenario"}, 2, "--out afile.txt: is a file"},
      {"a folder that cannot be made",
       {"--out", "afile.txt/out", "good.scenario"},
       2,
       "--out afile.txt/out: cannot make the folder"},
      {"a link to nothing",
       {"--out", "gone", "good.scenario"},
       2,
       "--out gone: points to nowhere/at-all, which does not exist; make that folder, or give "
       "another"},
      {"a folder below a link to nothing",
       {"--out", "gone/today", "good.scenario"},
       2,
       "--out gone/today: gone points to nowhere/at-all, which does not exist"},
      {"a folder of the user's",
       {"--out", "theirs", "good.scenario"},
       2,
       "--out theirs: holds notes.txt, not written"},
      {"a missing plug-in",
       {"--plugin", "no-such.so", "good.scenario"},
       2,
       "no plug-in at no-such.so"},
      {"a missing scenario", {"missing.scenario"}, 1, "missing.scenario: cannot read it"},
      {"a folder as the scenario", {"a-folder.scenario"}, 1, "a-folder.scenario: is a directory"},
      {"a device", {"/dev/zero"}, 1, "/dev/zero: is not a regular file"},
      {"a pipe", {pipe.string()}, 1, pipe.string() + ": is not a regular file"},
      {"a file past the limit", {huge.string()}, 1, huge.string() + ": is larger than 64 MiB"},
      {"a file name of stray bytes",
       {"no\x1B[1m\xFF.scenario"},
       1,
       "no\\x1B[1m\\xFF.scenario: cannot read it"},
      // A run that plays no frame pictures and records nothing: a file of
      // set-up steps alone is as empty as one of comments.
      {"an empty scenario", {"empty.scenario"}, 1, "empty.scenario: no steps that play a frame"},
      {"a scenario of comments",
       {"comments.scenario"},
       1,
       "comments.scenario: no steps that play a frame"},
      {"a scenario of set-up steps",
       {"set-up.scenario"},
       1,
       "set-up.scenario: no steps that play a frame"},
      {"a step word in capitals, with a mistake",
       {"upper.scenario"},
       1,
       "upper.scenario:1: expected a number of frames"},
      {"a time of one-digit minutes",
       {"time.scenario"},
       1,
       "time.scenario:2: expected a time of day HH:MM"},
      {"bytes a terminal would act on",
       {"bytes.scenario"},
       1,
       "bytes.scenario:2: expected a control such as INPUT_GAME_MENU_DOWN, a key such as Down, "
       "Enter, E or a pad button such as A, DpadDown, got '\\x1B[2J\\xFF\\xC3'"},
      {"a file saved as UTF-16",
       {"notepad.scenario"},
       1,
       "notepad.scenario:1: expected UTF-8 text, got a file saved as UTF-16; save it as UTF-8"},
      {"a program",
       {"program.scenario"},
       1,
       "program.scenario:1: expected a scenario, which is "
       "text, got a file that is not a text file"},
      {"a non-breaking space",
       {"nbsp.scenario"},
       1,
       "nbsp.scenario:1: expected plain spaces between the words, got a non-breaking space "
       "(U+00A0) after 'place'"},
      {"curly quotes",
       {"curly.scenario"},
       1,
       "curly.scenario:3: expected a straight quote \" around a text, got the curly quote "
       "\xE2\x80\x9C (U+201C)"},
      {"a label of two words without quotes",
       {"unquoted.scenario"},
       1,
       "unquoted.scenario:3: expected a label of more than one word in quotes, as in "
       "hold-prompt \"Buy Paper\", got it without them"},
      {"the lock-on held as a control",
       {"lock-on.scenario"},
       1,
       "lock-on.scenario:2: expected `focus` for the lock-on (INPUT_INTERACT_LOCKON, the right "
       "mouse button or LT)"},
      {"a step past its limit",
       {"toolong.scenario"},
       1,
       "toolong.scenario:1: expected a number of frames from 1 to 100000"},
      {"a walk that would not end",
       {"endless.scenario"},
       1,
       "endless.scenario:2: the walk from 0.0 to "},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    ExpectRefused(refusal.args, refusal.exitStatus, refusal.message);
  }
}

TEST_F(Command, AFolderOneHasNoRightsToSaysTheSystemsOwnReason) {
  // Root may go anywhere: the command then runs as a root without the
  // rights that pass over a folder's own.
  withoutRootsRights_ = geteuid() == 0;
  WriteFile(work_ / "good.scenario", "place 100\nwait 1\n");
  fs::create_directories(work_ / "locked");
  fs::permissions(work_ / "locked", fs::perms::none);
  for (const std::string& out :
       std::vector<std::string>{"locked/x", "locked/x/y", (work_ / "locked" / "x").string()}) {
    SCOPED_TRACE(out);
    ExpectRefused(
        {"--out", out, "good.scenario"}, 2,
        "--out " + out +
            ": cannot make the folder: Permission denied; give a folder you may write into");
  }
  fs::permissions(work_ / "locked", fs::perms::owner_all);
}

TEST_F(Command, AMistakeInTheScenarioNamesItsLineAndLeavesTheOutputAsItWas) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  WriteFile(work_ / "test.scenario", "place 120\nwalk 3\npress INPUT_GAME_MENU_DWON\nsnapshot x\n");
  WriteFile(work_ / "cannot.scenario",
            "place 200\nwait 2\nsnapshot far\nhold-prompt \"Buy Paper\" 10\n");
  const auto before = Tree();
  Outcome outcome = Run({"--out", "out", "test.scenario"});
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(Has(outcome.err, "test.scenario:3: expected a control")) << outcome.err;
  EXPECT_EQ(Tree(), before);
  // Far from the seller no "Buy Paper" prompt is made: found only while running.
  outcome = Run({"--out", "out", "cannot.scenario"});
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(Has(outcome.err, "cannot.scenario:4: no prompt labelled \"Buy Paper\" was made"))
      << outcome.err;
  EXPECT_EQ(Tree(), before);
}

// The seller's prompt is on screen only while the player locks on to him
// within range: a hold-prompt that cannot be done says at its line why.
TEST_F(Command, AHoldPromptOffScreenNamesItsLineAndWhyAndTheLockOnBuysAPaper) {
  struct Case {
    const char* steps;
    const char* why;  // empty: the run buys one paper
  };
  const Case cases[] = {
      {"place 80\nfocus\nhold-prompt \"Buy Paper\"\npress Enter\n",
       "go.scenario:5: the prompt \"Buy Paper\" is not on screen at frame 3: the seller is 80.0 "
       "units away, beyond lock-on range"},
      {"place 2\nhold-prompt \"Buy Paper\"\npress Enter\n",
       "go.scenario:4: the prompt \"Buy Paper\" is not on screen at frame 3: the player is not "
       "locking on to the seller; add `focus`"},
      {"place 2\nfocus\nhold-prompt \"Buy Papers\" 40\npress Enter\n",
       "go.scenario:5: no prompt labelled \"Buy Papers\" was made within 40 frames from frame 0; "
       "the prompts made are labelled \"Select\", \"Back\", \"Buy Paper\""},
      {"place 2\nfocus\nhold-prompt \"Buy Paper\"\npress Enter\n", ""},
      // A label matches ignoring case, as the names of steps and controls do.
      {"place 2\nfocus\nhold-prompt \"buy PAPER\"\npress Enter\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    WriteFile(work_ / "go.scenario", std::string("complete MAR1\ntime 10:00\n") + c.steps);
    const Outcome outcome = Run({"--out", "out", "go.scenario"});
    if (*c.why != '\0') {
      EXPECT_EQ(outcome.exitStatus, 1);
      EXPECT_TRUE(Has(outcome.err, c.why)) << outcome.err;
    } else {
      EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
      EXPECT_TRUE(Has(outcome.out, "1 paper bought, $0.25 spent")) << outcome.out;
    }
  }
}

// ---- The output folder ------------------------------------------------------

// With --animation the run also writes an animated WebP: every second frame
// run, one animation frame each, listed in the mark like the other files.
TEST_F(Command, TheAnimationHoldsEverySecondFrameOfTheRun) {
  WriteFile(work_ / "nine.scenario", "place 100\nwait 9\n");
  Outcome outcome = Run({"--out", "plain", "nine.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(work_ / "plain" / "animation.webp")) << "only when asked for";

  outcome = Run({"--animation", "--out", "out", "nine.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_TRUE(Has(outcome.out, "Animation:     out/animation.webp")) << outcome.out;
  const std::string webp = ReadFile(work_ / "out" / "animation.webp");
  ASSERT_GT(webp.size(), 16u);
  EXPECT_EQ(webp.substr(0, 4), "RIFF");
  EXPECT_EQ(webp.substr(8, 4), "WEBP");
  EXPECT_TRUE(Has(webp, "ANIM")) << "an animation, not a still";
  int frames = 0;
  for (auto at = webp.find("ANMF"); at != std::string::npos; at = webp.find("ANMF", at + 4))
    ++frames;
  EXPECT_EQ(frames, 5) << "frames 1, 3, 5, 7 and 9 of nine (the clock moves in each)";
  const simcmd::OwnMark mark(work_ / "out", simcmd::kOutputProgram);
  const std::vector<std::string> marked = mark.names();
  EXPECT_NE(std::find(marked.begin(), marked.end(), "animation.webp"), marked.end());
  EXPECT_TRUE(mark.IsOurs("animation.webp")) << "listed as written";
}

TEST_F(Command, ARunWritesPicturesAtTheScreensSizeATranscriptAndTheCalls) {
  WriteFile(work_ / "test.scenario",
            "screen 1280 720\nplace 100\nwalk 80 5\nsnapshot near\nwait 1\nsnapshot later\n");
  const Outcome outcome = Run({"--out", "runs/today", "test.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  const fs::path out = work_ / "runs" / "today";
  for (const char* name :
       {"01-near.png", "02-later.png", "contact-sheet.png", "transcript.txt", "calls.txt"}) {
    EXPECT_TRUE(fs::exists(out / name)) << name;
    EXPECT_TRUE(Has(outcome.out, "runs/today/" + std::string(name)))
        << "printed where " << name << " is";
  }
  cairo_surface_t* picture = cairo_image_surface_create_from_png((out / "01-near.png").c_str());
  ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(picture), 1280);
  EXPECT_EQ(cairo_image_surface_get_height(picture), 720);
  cairo_surface_destroy(picture);
  // Past 90 the seller is made; the transcript says so by the native's game name.
  const std::string transcript = ReadFile(out / "transcript.txt");
  EXPECT_TRUE(Has(transcript, "the seller is made"));
  EXPECT_TRUE(Has(transcript, "PED::CREATE_PED("));
  EXPECT_TRUE(Has(ReadFile(out / "calls.txt"), "PED::CREATE_PED("));
  // The mark lists what the run wrote, and nothing of the staging is left.
  const simcmd::OwnMark mark(out, simcmd::kOutputProgram);
  const std::vector<std::string> marked = mark.names();
  for (const std::string& name : marked) EXPECT_TRUE(mark.IsOurs(name)) << name;
  EXPECT_EQ(std::set<std::string>(marked.begin(), marked.end()),
            (std::set<std::string>{"01-near.png", "02-later.png", "contact-sheet.png",
                                   "transcript.txt", "calls.txt"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 6)
      << "the five and the mark";
}

TEST_F(Command, ANewRunReplacesOnlyTheFilesOfTheRunBefore) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  ASSERT_TRUE(fs::exists(work_ / "out" / "01-earlier.png"));
  WriteFile(work_ / "next.scenario", "place 100\nwait 1\n");
  const Outcome outcome = Run({"--out", "out", "next.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(work_ / "out" / "01-earlier.png")) << "the earlier run's picture goes";
  EXPECT_FALSE(fs::exists(work_ / "out" / "contact-sheet.png")) << "no pictures, no sheet";
  EXPECT_TRUE(Has(ReadFile(work_ / "out" / "transcript.txt"), "Scenario next.scenario"));
}

TEST_F(Command, WhatTheUserPutInAnEarlierOutputFolderSurvives) {
  enum class Kind { File, Folder, Pipe };
  struct UsersThing {
    const char* what;
    const char* path;  // in out/
    Kind kind;
    const char* message;  // after "holds "
  };
  for (const UsersThing& thing :
       {UsersThing{"a file beside the run's", "my-notes.txt", Kind::File,
                   "my-notes.txt, not written by newspaper-sim, which --force would leave"},
        UsersThing{"a folder in place of a file of the run's", "calls.txt", Kind::Folder,
                   "a folder calls.txt where this run writes a file of that name; move it away"},
        UsersThing{"a pipe in place of the mark", ".newspaper-sim-files", Kind::Pipe,
                   ".newspaper-sim-files where newspaper-sim keeps the list of its files; move "
                   "it away"}}) {
    SCOPED_TRACE(thing.what);
    fs::remove_all(work_ / "out");
    ASSERT_NO_FATAL_FAILURE(EarlierRun());
    fs::remove(work_ / "out" / thing.path);
    if (thing.kind == Kind::Folder) {
      fs::create_directories(work_ / "out" / thing.path / "inside");
      WriteFile(work_ / "out" / thing.path / "inside" / "kept.txt", "mine");
    } else if (thing.kind == Kind::Pipe) {
      ASSERT_EQ(mkfifo((work_ / "out" / thing.path).c_str(), 0600), 0);
    } else {
      WriteFile(work_ / "out" / thing.path, "what I saw");
    }
    const auto before = Tree();
    for (const bool force : {false, true}) {
      std::vector<std::string> args = {"--out", "out", "earlier.scenario"};
      if (force) args.push_back("--force");
      const Outcome outcome = Run(args);
      // What is no file where the run writes one would stop it midway: forced or not.
      if (force && thing.kind == Kind::File) continue;
      EXPECT_EQ(outcome.exitStatus, 2);
      EXPECT_TRUE(Has(outcome.err, "--out out: holds " + std::string(thing.message)))
          << outcome.err;
      EXPECT_EQ(Tree(), before);
    }
  }
}

TEST_F(Command, AnEarlierRunsFileEditedByHandIsReplacedOnlyWhenForced) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  // Edited to the same size: only its content tells it from the run's.
  std::string transcript = ReadFile(work_ / "out" / "transcript.txt");
  transcript[transcript.size() / 2] ^= 0x20;
  WriteFile(work_ / "out" / "transcript.txt", transcript);
  WriteFile(work_ / "out" / "my-notes.txt", "what I saw");
  WriteFile(work_ / "next.scenario", "place 100\nwait 1\n");
  ExpectRefused({"--out", "out", "next.scenario"}, 2,
                "--out out: holds files that are not newspaper-sim's own: --force would replace "
                "transcript.txt (changed since newspaper-sim wrote it) with this run's, and leave "
                "my-notes.txt as it is; move them away, give a new or empty folder, or --force");
  fs::remove(work_ / "out" / "my-notes.txt");
  ExpectRefused({"--out", "out", "next.scenario"}, 2,
                "--out out: holds files that are not newspaper-sim's own: --force would replace "
                "transcript.txt (changed since newspaper-sim wrote it) with this run's; move it "
                "away");
  WriteFile(work_ / "out" / "my-notes.txt", "what I saw");

  const Outcome forced = Run({"--out", "out", "--force", "next.scenario"});
  ASSERT_EQ(forced.exitStatus, 0) << forced.err;
  EXPECT_TRUE(Has(ReadFile(work_ / "out" / "transcript.txt"), "Scenario next.scenario"))
      << "a file of the run's name is replaced";
  EXPECT_EQ(ReadFile(work_ / "out" / "my-notes.txt"), "what I saw") << "the rest is left alone";
  EXPECT_FALSE(fs::exists(work_ / "out" / "01-earlier.png")) << "the earlier run's own goes";
  // The user's file stays the user's: the next run refuses it again.
  const Outcome after = Run({"--out", "out", "next.scenario"});
  EXPECT_EQ(after.exitStatus, 2);
  EXPECT_TRUE(Has(after.err,
                  "holds my-notes.txt, not written by newspaper-sim, which --force would leave as "
                  "it is;"))
      << after.err;
}

// A folder of the user's own files: the refusal names first, and all of,
// the files --force would replace with the run's, then says what it leaves.
TEST_F(Command, TheRefusalNamesFirstEveryFileForceWouldReplace) {
  WriteFile(work_ / "near.scenario", "place 100\nwait 2\nsnapshot near\n");
  WriteFile(work_ / "plain.scenario", "place 100\nwait 2\n");
  struct Case {
    const char* what;
    std::vector<std::string> files;  // the user's, in out/
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"a transcript of the user's beside notes",
       {"notes.txt", "transcript.txt"},
       {"near.scenario"},
       "--out out: holds files that are not newspaper-sim's own: --force would replace "
       "transcript.txt (not written by newspaper-sim) with this run's, and leave notes.txt as it "
       "is; move them away"},
      {"every name the run writes",
       {"a.txt", "b.txt", "01-near.png", "animation.webp", "calls.txt", "contact-sheet.png",
        "transcript.txt"},
       {"--animation", "near.scenario"},
       "--force would replace 01-near.png (not written by newspaper-sim), animation.webp (not "
       "written by newspaper-sim), calls.txt (not written by newspaper-sim), contact-sheet.png "
       "(not written by newspaper-sim) and transcript.txt (not written by newspaper-sim) with "
       "this run's, and leave a.txt and 1 more as they are;"},
      {"names the run does not write this time",
       {"animation.webp", "contact-sheet.png", "02-near.png"},
       {"plain.scenario"},
       "--out out: holds 02-near.png, not written by newspaper-sim (and 2 more), which --force "
       "would leave as they are; move them away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(work_ / "out");
    fs::create_directories(work_ / "out");
    for (const std::string& file : c.files) WriteFile(work_ / "out" / file, "the user's " + file);
    std::vector<std::string> args = {"--out", "out"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ExpectRefused(args, 2, c.message);
    // Forced, it replaces those it named and no other.
    args.push_back("--force");
    const Outcome forced = Run(args);
    ASSERT_EQ(forced.exitStatus, 0) << forced.err;
    for (const std::string& file : c.files) {
      const bool named = Has(c.message, "replace") && Has(c.message, file + " (not written");
      EXPECT_EQ(ReadFile(work_ / "out" / file) == "the user's " + file, !named) << file;
    }
  }
}

TEST_F(Command, AStagingFolderLeftByAKilledRunIsCleanedUpWhateverProcessHasItsNumberNow) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  // No process has the first number (it is above the system's limit); the
  // second is a live process, this test, as when a killed run's number is
  // given to another process.
  for (const long owner : {999999999L, static_cast<long>(getpid())}) {
    SCOPED_TRACE(owner);
    const fs::path stale = work_ / "out" / (".newspaper-sim-staging-" + std::to_string(owner));
    fs::create_directories(stale);
    WriteFile(stale / "transcript.txt", "half");
    WriteFile(stale / "01-half.png", "half");
    const Outcome outcome = Run({"--out", "out", "earlier.scenario"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(work_ / "out" / "01-earlier.png"));
  }
}

TEST_F(Command, AFolderAnotherRunIsWritingIntoIsRefusedWhileItRuns) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  {
    // The lock another run holds, as the kernel keeps it for that process.
    const simcmd::FolderLock other(work_ / "out", simcmd::FolderLock::Wait::No);
    ASSERT_TRUE(other.held()) << other.error();
    ExpectRefused({"--out", "out", "earlier.scenario"}, 2,
                  "--out out: another newspaper-sim is writing into it; let it end, or give "
                  "another folder");
  }
  const Outcome outcome = Run({"--out", "out", "earlier.scenario"});
  EXPECT_EQ(outcome.exitStatus, 0) << "the lock goes with its holder: " << outcome.err;
}

TEST_F(Command, StoppedMidwayItLeavesTheOldOutputAsItWas) {
  ASSERT_NO_FATAL_FAILURE(EarlierRun());
  WriteFile(work_ / "long.scenario",
            "place 50\nwait 100000\nwait 100000\nwait 100000\nsnapshot late\n");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    const auto before = Tree();
    const pid_t pid = Start({"--out", "out", "long.scenario"});
    // Stopped once the run is writing into its staging folder.
    const fs::path calls = StagingOf(pid) / "calls.txt";
    ASSERT_TRUE(folder_.WaitUntil(
        pid,
        [&] {
          std::error_code absent;
          const std::uintmax_t size = fs::file_size(calls, absent);
          return !absent && size > 0;
        },
        "writing its calls"))
        << "ended before it wrote a call: " << Wait(pid).err;
    kill(pid, signal);
    const Outcome outcome = Wait(pid);
    EXPECT_EQ(outcome.signal, signal)
        << "ends as the signal asks; status " << outcome.exitStatus << ": " << outcome.err;
    EXPECT_TRUE(Has(outcome.err, "stopped; out is as it was")) << outcome.err;
    EXPECT_EQ(Tree(), before);
  }
}

TEST_F(Command, AScenarioCutShortWhileItRunsFailsTheRunAndLeavesTheOutputAsItWas) {
  // The run is stopped in its first wait and the file cut short meanwhile.
  // The wait takes this build about a second; should the run get through it
  // before it is stopped, it is tried again with a longer one.
  const int firstWait = 30000 / testsupport::kBuildSlowdown;
  for (const int frames : {firstWait, 10 * firstWait, simcmd::kMostFramesInAStep}) {
    SCOPED_TRACE("a first wait of " + std::to_string(frames) + " frames");
    fs::remove_all(work_ / "out");
    ASSERT_NO_FATAL_FAILURE(EarlierRun());
    // The steps after the first wait lie beyond what is read ahead of it.
    const std::string start = "place 1000\nwait " + std::to_string(frames) + "\n";
    std::string text = start;
    for (int i = 0; i < 1000; ++i) text += "# a comment that takes room in the file\n";
    const std::uintmax_t lastSteps = text.size();
    const fs::path scenario = work_ / "cut.scenario";
    WriteFile(scenario, text + "wait 1\nsnapshot late\n");
    const auto before = Tree();
    const pid_t pid = Start({"--out", "out", "cut.scenario"});
    // Checked (its staging folder is made only then) and running, its last
    // steps not yet read: the wait is all it can be doing.
    const auto inTheWait = [&] {
      const std::optional<std::uintmax_t> at = ReadingAt(pid, scenario);
      return fs::exists(StagingOf(pid) / "calls.txt") && at && *at < lastSteps;
    };
    if (!folder_.WaitUntil(pid, inTheWait, "in its first wait")) {
      const Outcome through = Wait(pid);
      ASSERT_EQ(through.exitStatus, 0) << "ended in the first wait: " << through.err;
      continue;
    }
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    // Stopped, or ended meanwhile; an end is left for Wait to take.
    siginfo_t stopped{};
    ASSERT_EQ(waitid(P_PID, pid, &stopped, WSTOPPED | WEXITED | WNOWAIT), 0);
    if (stopped.si_code != CLD_STOPPED || !inTheWait()) {
      kill(pid, SIGKILL);
      Wait(pid);
      continue;
    }
    fs::resize_file(scenario, start.size());
    kill(pid, SIGCONT);
    const Outcome outcome = Wait(pid);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_TRUE(Has(outcome.err,
                    "cut.scenario: changed while it ran (4 steps when checked, 2 when "
                    "run); run it again"))
        << outcome.err;
    fs::remove(scenario);
    auto expected = before;
    expected.erase("cut.scenario");
    EXPECT_EQ(Tree(), expected) << "the earlier run is as it was";
    return;
  }
  FAIL() << "the run got through every first wait before it could be stopped";
}

TEST_F(Command, TheContactSheetShowsAtMostTheFirst48Pictures) {
  const auto sheetSize = [this](int pictures) {
    std::string text = "screen 320 240\nplace 100\n";
    for (int i = 1; i <= pictures; ++i) text += "wait 1\nsnapshot p" + std::to_string(i) + "\n";
    WriteFile(work_ / "many.scenario", text);
    const Outcome outcome = Run({"--out", "many-" + std::to_string(pictures), "many.scenario"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_TRUE(fs::exists(work_ / ("many-" + std::to_string(pictures)) /
                           (std::to_string(pictures) + "-p" + std::to_string(pictures) + ".png")))
        << "every picture is written";
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(
        (work_ / ("many-" + std::to_string(pictures)) / "contact-sheet.png").c_str());
    const std::pair<int, int> size{cairo_image_surface_get_width(sheet),
                                   cairo_image_surface_get_height(sheet)};
    cairo_surface_destroy(sheet);
    return size;
  };
  const auto fortyFour = sheetSize(44);
  const auto fortyEight = sheetSize(48);
  const auto sixty = sheetSize(60);
  EXPECT_LT(fortyFour.second, fortyEight.second) << "a row more for four more pictures";
  EXPECT_EQ(sixty, fortyEight);
}

// make passes no options on, so `make demo` refused says how to go on through make.
TEST_F(Command, MakeDemoRefusedSaysHowToGoOnThroughMake) {
  fs::create_directories(work_ / "out");
  WriteFile(work_ / "out" / "notes.txt", "a user's notes");
  const auto demo = [this](std::vector<std::string> variables) {
    std::vector<std::string> args = {"-s", "-C", NS_SOURCE_DIR, "demo-run",
                                     "DEMO_SIM=" NS_NEWSPAPER_SIM};
    for (std::string& variable : variables) args.push_back(std::move(variable));
    return Wait(Start(args, NS_MAKE));
  };
  const auto before = Tree();
  Outcome outcome = demo({"OUT=" + (work_ / "out").string()});
  EXPECT_NE(outcome.exitStatus, 0);
  EXPECT_TRUE(Has(outcome.err, "holds notes.txt, not written by newspaper-sim")) << outcome.err;
  EXPECT_TRUE(Has(outcome.err,
                  "make demo: to go on, give another folder with OUT, as in make "
                  "demo OUT=/tmp/demo, or write into " +
                      (work_ / "out").string() + " anyway with make demo FORCE=1"))
      << outcome.err;
  EXPECT_EQ(Tree(), before);

  outcome = demo({"OUT=" + (work_ / "elsewhere").string()});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_TRUE(fs::exists(work_ / "elsewhere" / "animation.webp"));
  outcome = demo({"OUT=" + (work_ / "out").string(), "FORCE=1"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_TRUE(fs::exists(work_ / "out" / "contact-sheet.png"));
  EXPECT_EQ(ReadFile(work_ / "out" / "notes.txt"), "a user's notes");
}

// ---- The command line -------------------------------------------------------

TEST_F(Command, HelpVersionAndListPrintToStandardOutput) {
  Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_TRUE(Has(outcome.out, "usage: newspaper-sim")) << outcome.out;
  EXPECT_TRUE(Has(outcome.out, "--plugin PATH")) << outcome.out;
  EXPECT_EQ(outcome.err, "");

  outcome = Run({"--version"});
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.out, "newspaper-sim " NS_VERSION "\n");

  outcome = Run({"--list"});
  EXPECT_EQ(outcome.exitStatus, 0);
  for (std::string_view control : simcmd::ControlNames())
    EXPECT_TRUE(Has(outcome.out, std::string(control))) << control;
  for (const simcmd::KeyBinding& key : simcmd::KeyBindings())
    EXPECT_TRUE(Has(outcome.out, std::string(key.key))) << key.key;
  for (const simcmd::PadBinding& button : simcmd::PadBindings()) {
    EXPECT_TRUE(Has(outcome.out, "  " + std::string(button.button) + " ")) << button.button;
  }
  for (const char* mission : {"MAR1", "RBCH11", "MAR8", "FIN2"})
    EXPECT_TRUE(Has(outcome.out, mission)) << mission;
  // Each control's line names every key and button bound to it (Esc as well
  // as Backspace cancels).
  const auto lineOf = [&](std::string_view control) {
    const std::size_t at = outcome.out.find("  " + std::string(control) + " ");
    return at == std::string::npos ? std::string()
                                   : outcome.out.substr(at, outcome.out.find('\n', at) - at);
  };
  for (const simcmd::KeyBinding& key : simcmd::KeyBindings()) {
    if (key.control.empty()) continue;
    const std::string line = lineOf(key.control);
    EXPECT_TRUE(Has(line, " " + std::string(key.key) + ",") ||
                Has(line, " " + std::string(key.key) + " or"))
        << key.key << " for " << key.control << ": " << line;
  }
  for (const simcmd::PadBinding& button : simcmd::PadBindings()) {
    if (button.control.empty()) continue;
    const std::string line = lineOf(button.control);
    EXPECT_TRUE(Has(line, "pad button ") && Has(line, " " + std::string(button.button)))
        << button.button << " for " << button.control << ": " << line;
  }
  EXPECT_TRUE(Tree().empty()) << "no file was written for them";
}

TEST_F(Command, TheDefaultPluginIsFoundBesideTheProgramWhereverTheBuildIs) {
  // The program and the plug-in, moved together, the way the build lays them out.
  const fs::path program = fs::path(NS_NEWSPAPER_SIM);
  const fs::path fromProgram = fs::relative(fs::path(NS_PLUGIN_MODULE), program.parent_path());
  const fs::path moved = root_ / "moved" / "bin";
  fs::create_directories(moved);
  fs::copy_file(program, moved / "newspaper-sim");
  fs::permissions(moved / "newspaper-sim", fs::perms::owner_all);
  WriteFile(work_ / "short.scenario", "place 100\nwait 1\n");

  Outcome outcome =
      Wait(Start({"--out", "out", "short.scenario"}, (moved / "newspaper-sim").string()));
  EXPECT_EQ(outcome.exitStatus, 2) << "no plug-in beside the moved program yet";
  EXPECT_TRUE(Has(outcome.err, (moved / fromProgram).lexically_normal().string())) << outcome.err;

  fs::create_directories((moved / fromProgram).parent_path());
  fs::copy_file(NS_PLUGIN_MODULE, moved / fromProgram);
  outcome = Wait(Start({"--out", "out", "short.scenario"}, (moved / "newspaper-sim").string()));
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
}

// A purchase at the seller, from the start of a game.
constexpr const char* kBuyOne =
    "complete MAR1\ntime 10:00\nplace 2\nfocus\nhold-prompt \"Buy Paper\"\nunfocus\n"
    "press Enter\nwait 5\npress Backspace\nwait 2\n";

TEST_F(Command, TheLastLinesSayWhereToLookAndWhatTheRunCameTo) {
  WriteFile(work_ / "one.scenario", "place 100\nwait 1\nsnapshot one\n");
  Outcome outcome = Run({"--out", "out", "one.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_TRUE(
      Has(outcome.out, "Ran one.scenario: 1 frame, 0 papers bought, $0.00 spent, 1 picture."))
      << outcome.out;
  EXPECT_TRUE(Has(outcome.out, "open out/contact-sheet.png\n")) << outcome.out;

  // The road of one purchase buys the three editions on the page, 25 cents each.
  outcome = Run({"--out", "out"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_TRUE(Has(outcome.out, "3 papers bought, $0.75 spent, 9 pictures.")) << outcome.out;
}

// The sums are the whole run's: a restart starts a fresh game, and what the
// games before it bought still counts, as in a recording with F5 in it.
TEST_F(Command, TheSummaryCountsTheGamesBeforeARestartToo) {
  struct Case {
    const char* what;
    std::string steps;
    const char* summary;
  };
  const Case cases[] = {
      {"a purchase, then a restart", std::string(kBuyOne) + "restart\nplace 2\nwait 3\n",
       "Ran run.scenario: 45 frames, 1 paper bought, $0.25 spent, 0 pictures."},
      {"a purchase in each of two games", std::string(kBuyOne) + "restart\n" + kBuyOne,
       "2 papers bought, $0.50 spent"},
      {"a restart before the purchase", std::string("place 50\nwait 3\nrestart\n") + kBuyOne,
       "1 paper bought, $0.25 spent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(work_ / "run.scenario", c.steps);
    const Outcome outcome = Run({"--out", "out", "run.scenario"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_TRUE(Has(outcome.out, c.summary)) << outcome.out;
  }
}

// The transcript tells the steps in the order they ran, each at the frame it
// ran in: a step between a frame and the snapshot of it comes before the
// snapshot, and a restart before the fresh game's frames, which count from 0.
TEST_F(Command, TheTranscriptTellsTheStepsInTheOrderTheyRan) {
  WriteFile(work_ / "run.scenario",
            std::string(kBuyOne) + "focus\nsnapshot after\nrestart\n" + kBuyOne + "wait 1\n");
  const Outcome outcome = Run({"--out", "out", "run.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  const std::string transcript = ReadFile(work_ / "out" / "transcript.txt");
  int lastLine = 0;
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("(line ");
    if (!Has(line, "    > ") || at == std::string::npos) continue;
    const int number = std::atoi(line.c_str() + at + 6);
    EXPECT_EQ(number, lastLine + 1) << line << "\n" << transcript;
    lastLine = number;
  }
  EXPECT_EQ(lastLine, 24) << "every step is told";
  EXPECT_TRUE(Has(transcript,
                  "    > focus    (line 11)\n    > snapshot after    (line 12) -> "
                  "01-after.png, a picture of frame 41\n"))
      << transcript;
  // The fresh game's first frame comes after the restart, and its purchase
  // is told as the first game's was.
  const std::size_t restart = transcript.find("> restart    (line 13) -> a fresh game");
  ASSERT_NE(restart, std::string::npos) << transcript;
  EXPECT_NE(transcript.find("\nframe 0 ", restart), std::string::npos) << transcript;
  const std::size_t secondPurchase = transcript.find("cash $100.00 -> $99.75", restart);
  EXPECT_NE(secondPurchase, std::string::npos) << transcript;
  EXPECT_FALSE(Has(transcript.substr(restart), "is gone (the game removed him)"))
      << "the fresh game's world is not compared with the one before";
}

TEST_F(Command, TheTranscriptOpensWithTheWorldBeforeTheFirstStep) {
  WriteFile(work_ / "later.scenario", "time 10:30\nplace 40\nwait 1\n");
  const Outcome outcome = Run({"--out", "out", "later.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  std::istringstream transcript(ReadFile(work_ / "out" / "transcript.txt"));
  std::string title, blank, header;
  std::getline(transcript, title);
  std::getline(transcript, blank);
  std::getline(transcript, header);
  // A fresh world, as the run found it.
  const sim::World& fresh = sim::Host::Reset().world();
  const std::string clock =
      preview::ClockText(fresh.clock.hour(), fresh.clock.minute(), fresh.clock.second());
  EXPECT_EQ(header.rfind("before the first step", 0), 0u) << header;
  EXPECT_TRUE(Has(header, "clock " + clock)) << header;
  EXPECT_FALSE(Has(header, "10:30")) << "the time the first step sets comes after it";
  std::string step;
  std::getline(transcript, step);
  EXPECT_TRUE(Has(step, "> time 10:30")) << step;
  EXPECT_TRUE(Has(ReadFile(work_ / "out" / "transcript.txt"), "\n1 frame run.\n"));
}

// --kind makes every fresh game of the run the kind one on its point, also
// after a restart, where the scenario's own steps set the game up anew.
TEST_F(Command, KindMakesEveryFreshGameOfTheRunKindOnItsPoint) {
  WriteFile(work_ / "twice.scenario",
            "time 10:00\nplace 3\nwait 5\nrestart\ntime 10:00\nplace 3\nwait 5\n");
  Outcome outcome = Run({"--out", "kind", "--kind", "seller-model", "twice.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  std::string transcript = ReadFile(work_ / "kind" / "transcript.txt");
  EXPECT_TRUE(Has(transcript,
                  "the game is kind on seller-model; unkind on hold, cameras, "
                  "textures, pause-menu, scenario-task"))
      << transcript;
  const auto first = transcript.find("model a_m_m_NvoTownfolk01)");
  ASSERT_NE(first, std::string::npos) << transcript;
  EXPECT_NE(transcript.find("model a_m_m_NvoTownfolk01)", first + 1), std::string::npos)
      << "the game after the restart has his model too\n"
      << transcript;

  outcome = Run({"--out", "unkind", "twice.scenario"});
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
  transcript = ReadFile(work_ / "unkind" / "transcript.txt");
  EXPECT_TRUE(Has(transcript, "the game is the unkind one on every point")) << transcript;
  EXPECT_TRUE(Has(transcript, "model a_m_m_valtownfolk_01)")) << transcript;
  EXPECT_FALSE(Has(transcript, "model a_m_m_NvoTownfolk01)")) << transcript;
}

// ---- Memory ---------------------------------------------------------------

// A resident size means what it does here only in the plain build, the one
// people run. The sanitizers' allocator keeps each freed block aside for a
// while and pads every block, so a process's size there follows how much it
// has freed, and their checks make the long runs that show a growth take
// many minutes. What the sanitizers do check, memory never freed, their leak
// checker sees in every test of that build.
#if !NS_SANITIZED_BUILD

TEST_F(Command, MemoryStaysFlatHoweverManyFramesRun) {
  // Standing at the seller's spot, where every frame draws and calls the most.
  WriteFile(work_ / "short.scenario", "place 0\nwait 3000\n");
  WriteFile(work_ / "long.scenario", "place 0\nwait 30000\n");
  const Outcome shortRun = Run({"--out", "short", "short.scenario"});
  const Outcome longRun = Run({"--out", "long", "long.scenario"});
  ASSERT_EQ(shortRun.exitStatus, 0) << shortRun.err;
  ASSERT_EQ(longRun.exitStatus, 0) << longRun.err;
  // Kept in memory, the 27,000 frames more would take hundreds of megabytes.
  EXPECT_LT(longRun.maxResidentKb - shortRun.maxResidentKb, 16 * 1024)
      << "short " << shortRun.maxResidentKb << " kB, long " << longRun.maxResidentKb << " kB";
  EXPECT_GT(fs::file_size(work_ / "long" / "calls.txt"),
            9 * fs::file_size(work_ / "short" / "calls.txt"))
      << "every call is written out";
}

TEST_F(Command, MemoryStaysFlatHoweverManyStepsRun) {
  // One frame a step, as a recording of a long session reads.
  const auto oneFrameSteps = [](int steps) {
    std::string text = "place 1000\n";
    for (int i = 0; i < steps; ++i) text += "wait 1\n";
    return text;
  };
  WriteFile(work_ / "few.scenario", oneFrameSteps(3000));
  WriteFile(work_ / "many.scenario", oneFrameSteps(150000));
  const Outcome few = Run({"--out", "few", "few.scenario"});
  const Outcome many = Run({"--out", "many", "many.scenario"});
  ASSERT_EQ(few.exitStatus, 0) << few.err;
  ASSERT_EQ(many.exitStatus, 0) << many.err;
  EXPECT_TRUE(Has(many.out, "150000 frames")) << many.out;
  // Kept in memory, the steps would take some 300 bytes each, 40 MB here.
  EXPECT_LT(many.maxResidentKb - few.maxResidentKb, 16 * 1024)
      << "few " << few.maxResidentKb << " kB, many " << many.maxResidentKb << " kB";
}
#endif

}  // namespace
