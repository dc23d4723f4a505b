// The one rule of our programs: a file is replaced only while it is, byte for
// byte, what the program wrote there itself; anything else is the user's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tools/scenario/OwnFiles.h"

namespace {

namespace fs = std::filesystem;

// Checks when a program may replace a file, using real files in a temporary folder. RecordOwnFile
// notes a file in a mark kept in the same folder, one mark for each program, and RefusalToReplace
// later answers with nothing or with a message saying why not. OwnMark reads that mark back, and
// DigestOf supplies the digest by which a file's bytes are compared. A file therefore has to be
// written first and recorded after, and any later change to it ends the program's claim.
constexpr const char* kProgram = "newspaper-play";

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends, and the next line can already read the full text. Binary mode keeps the bytes
// exactly as given.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a folder of its own, named by process id and test name, so tests running side by
// side do not meet in one mark. The members are public because a test class derived from this one
// could not reach protected members through a plain OwnFiles reference, which is what the case
// functions take.
class OwnFiles : public ::testing::Test {
 public:  // the cases below make their files through the fixture
  OwnFiles()
      : folder_(fs::temp_directory_path() /
                ("own-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run with the same process id may have left; an old mark would change
    // the answers.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~OwnFiles() override { fs::remove_all(folder_); }

  // A file this program wrote and noted as its own.
  fs::path Ours(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    WriteFile(path, text);
    std::string error;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
    // function returns a path.
    EXPECT_TRUE(simcmd::RecordOwnFile(path, kProgram, error)) << error;
    return path;
  }

  fs::path folder_;
};

TEST_F(OwnFiles, OnlyAnAbsentPathOrTheProgramsOwnUnchangedFileMayBeReplaced) {
  struct Case {
    const char* what;
    // Sets up the case's file and returns the path to ask about. All cases share one folder and
    // its mark, so each uses file names of its own.
    std::function<fs::path(OwnFiles&)> make;
    const char* refusal;  // part of the message; null when it may be replaced
  };
  const std::string recording = "# Recorded by newspaper-play\nwait 3\n";
  const Case cases[] = {
      {"no file there", [](OwnFiles& t) { return t.folder_ / "new.scenario"; }, nullptr},
      {"its own, unchanged", [&](OwnFiles& t) { return t.Ours("a.scenario", recording); }, nullptr},
      {"a user's file",
       [](OwnFiles& t) {
         WriteFile(t.folder_ / "notes.scenario", "my notes\n");
         return t.folder_ / "notes.scenario";
       },
       "was not written by newspaper-play"},
      {"an empty file of the user's",
       [](OwnFiles& t) {
         WriteFile(t.folder_ / "empty.scenario", "");
         return t.folder_ / "empty.scenario";
       },
       "was not written by newspaper-play"},
      {"its own, edited to the same size",
       [&](OwnFiles& t) {
         const fs::path path = t.Ours("b.scenario", recording);
         // Both texts are 36 bytes long, so the size matches and only the digest can show the
         // edit.
         WriteFile(path, "# Recorded by newspaper-play\nwait 4\n");
         return path;
       },
       "was changed since newspaper-play wrote it"},
      {"its own, cut short",
       [&](OwnFiles& t) {
         const fs::path path = t.Ours("c.scenario", recording);
         fs::resize_file(path, 10);
         return path;
       },
       "was changed since newspaper-play wrote it"},
      {"its own, added to",
       [&](OwnFiles& t) {
         const fs::path path = t.Ours("d.scenario", recording);
         std::ofstream(path, std::ios::app) << "press Enter\n";
         return path;
       },
       "was changed since newspaper-play wrote it"},
      {"a link to its own file",
       [&](OwnFiles& t) {
         t.Ours("e.scenario", recording);
         // The target is relative, so it resolves inside the link's own folder. The file behind it
         // is unchanged and recorded, yet the link itself is refused.
         fs::create_symlink("e.scenario", t.folder_ / "link.scenario");
         return t.folder_ / "link.scenario";
       },
       "is no file newspaper-play wrote"},
      {"a folder",
       [](OwnFiles& t) {
         fs::create_directory(t.folder_ / "calls.txt");
         return t.folder_ / "calls.txt";
       },
       "is no file newspaper-play wrote"},
      {"its own, but noted by another program",
       [&](OwnFiles& t) {
         const fs::path path = t.folder_ / "f.scenario";
         WriteFile(path, recording);
         std::string error;
         // The bytes equal a recording of kProgram, but the note is in the other program's mark,
         // so the answer is the same as for a user's file.
         EXPECT_TRUE(simcmd::RecordOwnFile(path, "newspaper-sim", error)) << error;
         return path;
       },
       "was not written by newspaper-play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = c.make(*this);
    const auto refusal = simcmd::RefusalToReplace(path, kProgram);
    if (c.refusal == nullptr) {
      EXPECT_FALSE(refusal) << *refusal;
      continue;
    }
    // Stops here when there is no refusal, as the lines below dereference it.
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(path.string() + ": "), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("--force"), std::string::npos) << "says how to go on: " << *refusal;
  }
}

TEST_F(OwnFiles, TheMarkKeepsEveryFileOfTheFolderAndTheLatestWriteOfEach) {
  Ours("one.scenario", "wait 1\n");
  Ours("two.txt", "frame 0\n");
  Ours("one.scenario", "wait 2\n");  // written again: the mark follows
  const simcmd::OwnMark mark(folder_, kProgram);
  EXPECT_EQ(mark.names(), (std::vector<std::string>{"two.txt", "one.scenario"}));
  EXPECT_TRUE(mark.IsOurs("one.scenario"));
  EXPECT_TRUE(mark.IsOurs("two.txt"));
  EXPECT_EQ(mark.path(), folder_ / ".newspaper-play-files");
  // Nothing of the mark's writing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
}

TEST_F(OwnFiles, AMarkWrittenByHandOrOfAnOlderFormVouchesForNothing) {
  WriteFile(folder_ / "a.txt", "abc");
  // The true digest of "abc", which all three files hold, so each line of the mark below is wrong
  // in just one respect.
  const std::string digest = *simcmd::DigestOf(folder_ / "a.txt");
  WriteFile(folder_ / "b.txt", "abc");
  WriteFile(folder_ / "c.txt", "abc");
  WriteFile(folder_ / ".newspaper-play-files",
            "a.txt\n"  // a bare name, as marks once were
            "4 " +
                digest +
                " b.txt\n"  // the wrong size
                "3 " +
                digest.substr(1) +
                " c.txt\n"  // not a digest
                "3 " +
                digest + " ../a.txt\n");  // not a name in the folder
  const simcmd::OwnMark mark(folder_, kProgram);
  EXPECT_EQ(mark.names(), std::vector<std::string>{"b.txt"}) << "the only line of the mark's form";
  // names() lists what the mark claims, while IsOurs also compares the file: b.txt is listed with
  // 4 bytes but has 3, so it is not vouched for.
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) EXPECT_FALSE(mark.IsOurs(name)) << name;
}

TEST(FileDigest, TellsFilesOfOneSizeApartAndAnUnreadableFileFromAnEmptyOne) {
  const fs::path folder = fs::temp_directory_path() / ("digest-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  WriteFile(folder / "a", "wait 1\n");
  WriteFile(folder / "b", "wait 2\n");
  WriteFile(folder / "empty", "");
  const auto a = simcmd::DigestOf(folder / "a");
  ASSERT_TRUE(a);
  // The digest is text of 32 characters, which is why the mark line one character short is not
  // read as an entry.
  EXPECT_EQ(a->size(), 32u);
  EXPECT_NE(a, simcmd::DigestOf(folder / "b"));
  EXPECT_EQ(a, simcmd::DigestOf(folder / "a"));
  // An empty file still has a digest; only a file that cannot be read gives none, so callers can
  // tell the two apart.
  EXPECT_TRUE(simcmd::DigestOf(folder / "empty"));
  EXPECT_FALSE(simcmd::DigestOf(folder / "missing"));
  fs::remove_all(folder);
}

}  // namespace
