#pragma once
// The menu library: an in-game menu drawn in the game's own style, for a
// script plug-in that the ScriptHookRDR2 script host loads. Include this one
// header; link the CMake target menu_library (docs/MENU-LIBRARY.md).
//
// ---- Pages and rows (menu/Submenu.h, menu/Option.h) ----
// A page is a list of rows, filled once by its populate function when the page
// is registered. Five kinds of row, each added by one call:
//   page->AddRegularOption(text, footer, action)          an action
//   page->AddBoolOption(text, footer, &flag, action)      a switch shown as a
//                                                          tick box; select flips
//                                                          `flag`, which must
//                                                          outlive the row
//   page->AddVectorOption(text, footer, values, action)   a picker of texts;
//                                                          left, right and select
//                                                          step it, then run the
//                                                          action
//   page->AddNumericVectorOption(text, footer, count, prefix, suffix, action)
//                                                          a picker of the values
//                                                          prefix 0 suffix, ...
//   page->AddSubmenuOption(text, footer, pageId)          a link to another page
// The footer is drawn under the menu while the row is selected. An action may
// be empty; it runs on the script fiber, inside the frame update.
//
// ---- The menu (menu/Menu.h, menu/GlobalMenu.h) ----
// One Menu a plug-in, owned by g_Menu. At script start:
//   g_Menu = std::make_unique<Menu>();          // makes its "Select" and "Back" prompts
//   RequestMenuTextures();                      // the dictionaries its sprites come from
//   g_Menu->SetPageDrawing(DrawMenuPage);       // drawn as the game draws menus
//   g_Menu->AddSubmenu("TITLE", "Subtitle", 0, 8, PopulateMainPage);
//   g_Menu->GoToMainPage();                     // page 0 is the main page
//   ReadGameWindowWidth();                      // the text follows the game window
// Page ids are signed 32-bit; page 0 is shown first, and on a page whose id
// is 0 or less Back closes the menu. The last argument of AddSubmenu before
// the populate function is how many rows the page shows at once.
// Then, every frame of the script, before scriptWait(0):
//   g_Menu->Update();    // input, actions, drawing, the prompts
// Open and close: g_Menu->SetOpen(true), SetOpen(false), IsOpen(). The player
// moves with the game's menu controls (arrows, Enter, Backspace; the pad's
// d-pad, A and B) and the two prompts; Shift held moves ten rows.
// The page shown: CurrentPageId(), CurrentPage(), SelectedRow().
// Hooks: SetBackHook(step) runs after every Back; SetPageDrawing(draw) is how
// a page is drawn. BackPromptCompleted() asks whether the "Back" prompt
// completed this frame.
//
// ---- Drawing (render/MenuDraw.h, render/ScreenMetrics.h) ----
// DrawMenuPage(page, selectedIndex) draws a page in the game's menu style,
// laid out for the primary screen the library read at load; ReadGameWindowWidth
// at script start makes its text follow the game window's width. The game
// draws a sprite only once its texture dictionary is loaded:
// RequestMenuTextures() at script start asks for the menu's two, and every
// drawn page asks again for one not loaded yet.
//
// ---- The game (host/NativeCall.h, host/Natives.h, host/KeyStates.h) ----
// NativeCall(hash, args...) calls a game native by its 64-bit hash, the
// arguments in push order; NativeCall<Result>(...) returns its answer as int,
// float, bool, a TextRef or a Vector3. host/Natives.h wraps the natives the
// library itself needs under the game's names (PlayerPedId, GetHashKey,
// VarString, PlayFrontendSound, ...). OnKeyboardMessage is the keyboard
// callback to register with the host; it keeps g_KeyStates, which
// IsKeyHeldWithin reads.
//
// ---- The entry point ----
// The plug-in's own DllMain registers its script and the keyboard callback on
// attach and unregisters both on detach:
//   scriptRegister(module, ScriptMain); keyboardHandlerRegister(OnKeyboardMessage);
//   scriptUnregister(module);           keyboardHandlerUnregister(OnKeyboardMessage);
// samples/hello-menu/HelloMenu.cpp is a whole plug-in of one page.
//
// The library's version: MENU_LIBRARY_VERSION_TEXT and its parts, from
// MENU_LIBRARY_VERSION in cmake/MenuLibrary.cmake.
#include "GameTypes.h"
#include "MenuLibraryVersion.h"
#include "ScriptHook.h"
#include "Win32.h"
#include "host/KeyStates.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "menu/Option.h"
#include "menu/Submenu.h"
#include "render/MenuDraw.h"
#include "render/MenuTextures.h"
#include "render/ScreenMetrics.h"
