/*
 * Turns one fuzz tape into a run of the script inside the simulated game. The constructor resets
 * the host, shapes its world from the start record and registers native handlers that read
 * `answers_` whenever they are called. After that, Start runs the first frame, and each RunFrame
 * applies controls, events and distance, refreshes `answers_`, then lets the script run. The
 * simulated host and `g_Menu` are global state, so constructing a second TapeGame resets what an
 * earlier one used.
 */
#include "fuzz/TapeGame.h"

#include <array>
#include <cstring>

#include "host/KeyStates.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "script/ScriptMain.h"
#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/World.h"
#include "tests/support/MenuInternals.h"

namespace fuzzing {

namespace {

// The item categories the grant tells apart, and one it does not know.
constexpr std::array<std::uint32_t, 4> kCategories = {0x80FB92CD, 0x95A6F147, 0xC2286F01,
                                                      0x12345678};
constexpr std::uint32_t kTickJumpMs = 4000;
constexpr std::int32_t kExamplesPageId = 1;

struct MenuControl {
  std::uint8_t bit;
  const char* name;
};
constexpr std::array<MenuControl, 6> kMenuControls = {{
    {kSelect, "INPUT_GAME_MENU_ACCEPT"},
    {kBack, "INPUT_GAME_MENU_CANCEL"},
    {kUp, "INPUT_GAME_MENU_UP"},
    {kDown, "INPUT_GAME_MENU_DOWN"},
    {kLeft, "INPUT_GAME_MENU_LEFT"},
    {kRight, "INPUT_GAME_MENU_RIGHT"},
}};

}  // namespace

// The host is reset first because every later step writes into its world. The runner must exist
// before the driver is used, since the driver's callback calls `runner_->RunFrame()`.
TapeGame::TapeGame(const StartInput& start) {
  sim::Host& host = sim::Host::Reset();
  host.SetLogging(false);
  sim::World& world = host.world();
  for (std::size_t i = 0; i < kNewspaperEditions.size(); ++i) {
    if ((start.missions >> i) & 1u) world.story.Complete(kNewspaperEditions[i].mission);
  }
  world.machine.hasGameWindow = start.gameWindow;
  // The width comes in steps of 16 pixels at a fixed height: 120 steps give a 1920 by 1080 window.
  world.machine.gameWindow = {0, 0, start.windowWidthSteps * 16, 1080};
  world.controls.usingKeyboard = !start.gamepad;
  world.streaming.loadFrames = start.modelLoadFrames;
  // The bit is picked by the variant's enum value, not by its place in the list, so reordering the
  // list leaves old tapes' meaning alone.
  for (const seller::VariantInfo& variant : seller::GameVariants()) {
    const auto bit = static_cast<unsigned>(variant.variant);
    if ((start.kindVariants >> bit) & 1u) seller::SetKind(world, variant.variant, true);
  }
  answers_.hour = ClockOf(start.hour, answers_.hour);
  answers_.minute = ClockOf(start.minute, answers_.minute);
  answers_.second = ClockOf(start.second, answers_.second);
  AnswerFromTape();

  // A fresh menu for every tape: nothing of an earlier tape's run stays behind.
  g_Menu.reset();
  runner_ = std::make_unique<sim::ScriptRunner>(&ScriptMain);
  driver_ = std::make_unique<seller::Driver>(world, [this] { runner_->RunFrame(); });
  distance_ = DistanceOf(start.distance, 200.0f);
  driver_->PlacePlayer(distance_);
}

// The driver goes first because its callback uses `runner_`; the menu is freed last, after the
// runner that runs the script working on it.
TapeGame::~TapeGame() {
  driver_.reset();
  runner_.reset();
  g_Menu.reset();
}

void TapeGame::AnswerFromTape() {
  sim::Host& host = sim::Host::Get();
  host.On("CLOCK::GET_CLOCK_HOURS", [this](sim::NativeContext& c) { c.ReturnInt(answers_.hour); });
  host.On("CLOCK::GET_CLOCK_MINUTES",
          [this](sim::NativeContext& c) { c.ReturnInt(answers_.minute); });
  host.On("CLOCK::GET_CLOCK_SECONDS",
          [this](sim::NativeContext& c) { c.ReturnInt(answers_.second); });

  // Reads `answers_.inventory` at call time, so a new frame's byte takes effect without
  // registering again. For example 0x1B sets bits 0, 1, 3 and 4: the key is valid, the fill-out
  // succeeds, bits 2 and 3 pick category 2 (0xC2286F01), and the satchel slot fits.
  auto bit = [this](int n) { return ((answers_.inventory >> n) & 1u) != 0; };
  host.On("ITEMDATABASE::_ITEMDATABASE_IS_KEY_VALID", [bit](sim::NativeContext& c) {
    // The whole 64-bit slot is the answer; a high-half-only yes must count too.
    c.ReturnRaw(bit(0) ? 0x100000000ull : 0);
  });
  host.On("ITEMDATABASE::ITEMDATABASE_FILLOUT_ITEM_INFO", [this, bit](sim::NativeContext& c) {
    // The category is written even when bit 1 makes the call report failure, so the script can
    // meet a filled buffer with a false result.
    if (auto* info = c.Pointer<std::uint64_t>(1)) {
      info[2] = kCategories[(answers_.inventory >> 2) & 3u];
    }
    c.ReturnBool(bit(1));
  });
  host.On("INVENTORY::_INVENTORY_FITS_SLOT_ID", [bit](sim::NativeContext& c) {
    const std::uint32_t slot = c.Hash(1);
    // Each known slot has its own bit, so any mix can fit; a slot with another hash never does.
    c.ReturnBool((slot == sim::NameHash("SLOTID_SATCHEL") && bit(4)) ||
                 (slot == sim::NameHash("SLOTID_WARDROBE") && bit(5)) ||
                 (slot == sim::NameHash("SLOTID_UPGRADE") && bit(6)));
  });
  host.On("INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID", [](sim::NativeContext& c) {
    // The GUID is built from arguments 2 and 3 alone, so equal arguments yield equal GUIDs and a
    // replayed tape sees the same ones.
    if (auto* guid = c.Pointer<std::uint64_t>(4)) {
      guid[0] = c.Hash(2);
      guid[1] = c.Hash(3);
    }
    c.ReturnBool(true);
  });
  host.On("INVENTORY::_INVENTORY_IS_GUID_VALID",
          [bit](sim::NativeContext& c) { c.ReturnBool(bit(7)); });
  host.On("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID",
          [this](sim::NativeContext& c) { c.ReturnBool((answers_.inventoryAdded & 1u) != 0); });
}

// No frame record has been applied yet, so the inventory byte is still 0 here and its yes-or-no
// answers are no.
void TapeGame::Start() { runner_->RunFrame(); }

void TapeGame::ApplyControls(std::uint8_t controls) {
  sim::World& world = sim::Host::Get().world();
  for (const MenuControl& control : kMenuControls) {
    if (controls & control.bit) world.controls.Tap(control.name);
  }
  if (controls & kHoldBuy) world.prompts.HoldControl(sim::NameHash("INPUT_ENTER"));
  // This toggles rather than sets, so the new device stays for later frames until the bit comes
  // again.
  if (controls & kSwitchDevice) world.controls.usingKeyboard = !world.controls.usingKeyboard;
}

// Esc presses both the menu's back and the pause menu's control, as its key does.
void TapeGame::ApplyPauseKeys(std::uint8_t flags) {
  sim::Controls& controls = sim::Host::Get().world().controls;
  if (flags & kEsc) {
    controls.Tap(sim::NameHash("INPUT_GAME_MENU_CANCEL"));
    controls.Tap(sim::kFrontendPauseAlternate);
  }
  if (flags & kPauseKey) controls.Tap(sim::kFrontendPause);
}

void TapeGame::ApplyEvents(const FrameInput& frame) {
  sim::World& world = sim::Host::Get().world();
  const std::uint8_t events = frame.events;
  // Menu events are dropped while no menu exists; the constructor clears `g_Menu`, so it stays
  // null until something creates it.
  if (g_Menu != nullptr) {
    if (events & kSelectPrompt) world.prompts.CompleteStandard(MenuInternals(*g_Menu).selectPrompt);
    if (events & kBackPrompt) world.prompts.CompleteStandard(MenuInternals(*g_Menu).backPrompt);
    if (events & kEnterExamples) MenuInternals(*g_Menu).EnterSubmenu(kExamplesPageId);
  }
  if (events & kBuyPrompt) {
    // The prompt is looked up by its label, so changing that text in the script makes this event
    // do nothing.
    if (const sim::PromptState* buy = world.prompts.FindByText("Buy Paper")) {
      world.prompts.CompleteHold(buy->id);
    }
  }
  // Dead and fleeing follow their bits in every frame, so a clear bit undoes them; removal acts
  // only when its bit is set.
  driver_->SetSellerDead((events & kSellerDead) != 0);
  driver_->SetSellerFleeing((events & kSellerFleeing) != 0);
  if (events & kSellerRemoved) driver_->RemoveSeller();
  if (events & kKeyMessage) {
    const std::uint8_t flags = frame.keyFlags;
    // The last three arguments are alt held, was down before and is up now. Low bits 011 therefore
    // send a release without alt.
    OnKeyboardMessage(frame.key, 1, 0, 0, (flags >> 2) & 1, (flags >> 1) & 1, flags & 1);
  }
  // The bits above the low three count the jumps: 0x10 gives 2, or 8000 ms. Time moves after the
  // key message, so the key is handled at the old tick and the script runs at the new one.
  if (const std::uint32_t jumps = frame.keyFlags >> 3u) {
    world.machine.SetTickCount(world.machine.tickCount() + jumps * kTickJumpMs);
  }
}

void TapeGame::RunFrame(const FrameInput& frame) {
  ApplyControls(frame.controls);
  ApplyPauseKeys(frame.flags);
  sim::Controls& controls = sim::Host::Get().world().controls;
  if (frame.flags & kLockOn) {
    controls.HoldDown(sim::kInteractLockOn);
  } else {
    // A held control needs an explicit release, or one frame's lock-on would carry over into the
    // next.
    controls.LetGo(sim::kInteractLockOn);
  }
  ApplyEvents(frame);
  const float distance = DistanceOf(frame.distance, distance_);
  // An unchanged distance leaves the player alone instead of placing them anew each frame.
  if (distance != distance_) {
    distance_ = distance;
    driver_->PlacePlayer(distance_);
  }
  // The answers change only after the events, so any frame the driver runs during those still gets
  // the previous record's answers.
  answers_.hour = ClockOf(frame.hour, answers_.hour);
  answers_.minute = ClockOf(frame.minute, answers_.minute);
  answers_.second = ClockOf(frame.second, answers_.second);
  answers_.inventory = frame.inventory;
  answers_.inventoryAdded = frame.flags & kItemAdded;
  runner_->RunFrame();
}

}  // namespace fuzzing
