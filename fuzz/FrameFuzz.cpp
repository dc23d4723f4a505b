// The fuzz target: every input is a tape of play (fuzz/FuzzTape.h), run frame
// by frame through ScriptMain in the simulated game. After every frame the
// menu's rules must hold; a broken rule stops the run with the rule and the
// frame. AddressSanitizer and UndefinedBehaviorSanitizer catch any read out
// of range or other undefined behaviour on the way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTape.h"
#include "fuzz/MenuInvariants.h"
#include "fuzz/TapeGame.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

namespace {

// Frames run over the whole fuzzing session, reported at exit.
struct FrameTally {
  std::uint64_t tapes = 0;
  std::uint64_t frames = 0;
  ~FrameTally() {
    std::fprintf(stderr, "frame-fuzz: %llu tapes, %llu frames run, every rule held\n",
                 static_cast<unsigned long long>(tapes), static_cast<unsigned long long>(frames));
  }
};
FrameTally g_tally;

void Check(std::size_t frame) {
  std::string broken =
      g_Menu == nullptr ? "no menu after the start-up" : fuzzing::CheckMenuInvariants(*g_Menu);
  if (broken.empty()) return;
  std::fprintf(stderr, "frame-fuzz: after frame %zu: %s\n", frame, broken.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::Tape tape = fuzzing::Decode(data, size);
  fuzzing::TapeGame game(tape.start);
  game.Start();
  Check(0);
  for (std::size_t i = 0; i < tape.frames.size(); ++i) {
    game.RunFrame(tape.frames[i]);
    Check(i + 1);
  }
  ++g_tally.tapes;
  g_tally.frames += tape.frames.size() + 1;
  return 0;
}
