/*
 * Brings the simulated game into one benchmark state, then runs, records or replays its frames.
 * Construction installs the backend's fixed answers, starts the script, opens the menu through the
 * seller's prompt if asked, and swaps in a long page if asked. The first failure lands in error_,
 * whose emptiness is what ready() reports, so later steps are skipped. RecordOneFrame has to run
 * before ReplayRecordedFrame, which otherwise has nothing to send.
 */
#include "bench/BenchGame.h"

#include <benchmark/benchmark.h>

#include <string>

#include "ScriptHook.h"
#include "bench/GameAnswers.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "script/ScriptMain.h"
#include "sim/Host.h"
#include "tests/support/MenuInternals.h"

namespace bench {

namespace {
// Has to differ from the plug-in's own page ids, such as newspaper page 0, because CheckState
// recognises the long page by this id alone.
constexpr std::int32_t kLongPageId = 50;
}  // namespace

BenchGame::BenchGame(const FrameCase& frameCase) : case_(frameCase) {
  sim::Host& host = sim::Host::Reset();
  host.SetLogging(false);
  backend_ = std::make_unique<sim::QuietBackend>();
  // Set before the runner exists, so the script's very first frame already reads these answers.
  AnswerLikeTheGame(*backend_, case_.playerDistance, case_.menuOpen);
  host.UseQuietBackend(backend_.get());

  runner_ = std::make_unique<sim::ScriptRunner>(&ScriptMain);
  RunFrames(3);  // start-up, the seller's spawn when he is near, a settled frame
  if (g_Menu == nullptr || g_Menu->CurrentPage() == nullptr) {
    error_ = "the script's start-up left no menu with a current page";
    return;
  }
  if (case_.menuOpen) OpenMenuThroughSeller();
  if (ready() && case_.longPageRows > 0) ShowLongPage();
  if (ready()) {
    RunFrames(5);
    error_ = CheckState();
  }
}

BenchGame::~BenchGame() {
  // The runner goes while the backend is still installed; the host then drops its raw pointer
  // before the member backend_ is freed.
  runner_.reset();
  sim::Host::Get().UseQuietBackend(nullptr);
}

void BenchGame::OpenMenuThroughSeller() {
  // Answered with 1 for a single frame; left at 1, later frames would read the prompt as completed
  // again.
  backend_->SetInt("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", 1);
  RunFrames(1);
  backend_->SetInt("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", 0);
  if (!g_Menu->IsOpen()) error_ = "completing the \"Buy Paper\" prompt did not open the menu";
}

void BenchGame::ShowLongPage() {
  const std::int32_t rows = case_.longPageRows;
  g_Menu->AddSubmenu("LONG PAGE", "Rows", kLongPageId, case_.longPageVisible,
                     [rows](Submenu* page) {
                       for (std::int32_t i = 0; i < rows; ++i) {
                         const std::string label = "Row " + std::to_string(i);
                         page->AddRegularOption(label, label + " of the long page.", [] {});
                       }
                     });
  MenuInternals(*g_Menu).EnterSubmenu(kLongPageId);
  // Written with no range check, so a case must keep selection below longPageRows: with 8 rows, 7
  // picks "Row 7", the last.
  MenuInternals(*g_Menu).selectedIndex = case_.selection;
}

// An empty string means the state holds. The null checks come first because the later ones
// dereference the menu and its page.
std::string BenchGame::CheckState() const {
  if (g_Menu == nullptr || g_Menu->CurrentPage() == nullptr) return "no current page";
  if (g_Menu->IsOpen() != case_.menuOpen) return "the menu is not in the asked open state";
  if (case_.longPageRows > 0) {
    if (g_Menu->CurrentPage()->id != kLongPageId) return "the long page is not shown";
    if (MenuInternals(*g_Menu).selectedIndex != case_.selection) return "the selection moved";
  } else if (case_.menuOpen && g_Menu->CurrentPage()->rows.size() != 4) {
    return "page 0 does not hold the four editions";
  }
  return {};
}

std::int64_t BenchGame::RunFrameNanoseconds() {
  runner_->RunFrame();
  return backend_->lastPass().count();
}

void BenchGame::RunFrames(int count) { runner_->RunFrames(count); }

void BenchGame::RecordOneFrame() {
  backend_->StartRecording();
  runner_->RunFrame();
  backend_->StopRecording();
}

void BenchGame::ReplayRecordedFrame() const {
  const sim::QuietBackend& backend = *backend_;
  const std::size_t count = backend.recordedCount();
  for (std::size_t i = 0; i < count; ++i) {
    const sim::QuietBackend::RecordedCall& call = backend.recorded(i);
    nativeInit(call.hash);
    for (std::uint32_t arg = 0; arg < call.argCount; ++arg) nativePush64(call.args[arg]);
    // The plug-in reads each result at once; so does the replay.
    benchmark::DoNotOptimize(*nativeCall());
  }
}

}  // namespace bench
