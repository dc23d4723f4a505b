/*
 * Builds one table of native declarations on first use and answers look-ups in it by hash or by
 * full name. AllNatives() owns the table for the rest of the run, and both look-ups hand out
 * pointers into it, so it must not change once built. The hash path goes through an index made
 * once from the same table, while the name path scans the entries in order. NativeHashOf() sits on
 * the name path and ends the process on a missing name, where FindNative() returns null and leaves
 * the decision to its caller.
 */
#include "sim/NativeCatalog.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace sim {
namespace {

// Like the other one-argument helpers, this leaves recordBytes and textSlotMask at 0, which fits
// only arguments that are not Records. The name pointer is kept as it is, so the text must live as
// long as the catalog; the literals in the table do.
Param Int(const char* name) { return {ArgKind::Int, name}; }
Param Bool(const char* name) { return {ArgKind::Bool, name}; }
// Declares a parameter that carries a hash. It does not hash `name`, which is only the parameter's
// label.
Param HashOf(const char* name) { return {ArgKind::Hash, name}; }
Param Float(const char* name) { return {ArgKind::Float, name}; }
Param Text(const char* name) { return {ArgKind::Text, name}; }
// The kind does not tell a ped from a camera, a prompt or a blip: the table uses Handle for them
// all, and the parameter name is what tells them apart. Scenario points are declared Int instead.
Param Handle(const char* name) { return {ArgKind::Handle, name}; }
// `textSlots` has one bit for each 8-byte slot, counted from the lowest bit. The speech record is
// 64 bytes, so 8 slots, and 0b11 marks slots 0 and 1, bytes 0 to 15, as text addresses. The second
// toast record has 56 bytes, so 7 slots, and 0b110 marks slots 1 and 2, bytes 8 to 23. A bit set
// for a slot of plain data would have that data taken for an address.
Param Record(const char* name, std::uint32_t bytes, std::uint32_t textSlots) {
  return {ArgKind::Record, name, bytes, textSlots};
}

// Every native the plug-in calls, by namespace and name. A text reference
// (what VAR_STRING returns) is the address of a text, so it reads as Text.
std::vector<NativeInfo> MakeCatalog() {
  // Each entry gives the hash, the namespace, the name, the parameters in the order the arguments
  // are passed, and the return kind. The hash is written out, not derived from the name, and
  // nothing here compares the two: with a wrong digit the name would still be found, but the
  // plug-in's real call would not. Entries are sorted by namespace and then by name, with a
  // leading underscore after the letters; no look-up relies on that order.
  return {
      // One native a line, so that the table reads by hash.
      // clang-format off
      {0x8E04FEDD28D42462, "AUDIO", "PLAY_PED_AMBIENT_SPEECH_NATIVE", {Handle("speaker"), Record("params", 64, 0b11)}, ReturnKind::Bool},
      {0x67C540AA08E4A6F5, "AUDIO", "PLAY_SOUND_FRONTEND", {Text("audioName"), Text("audioRef"), Bool("p2"), Int("p3")}, ReturnKind::Void},
      {0x6C8065A3B780185B, "AUDIO", "SET_AMBIENT_VOICE_NAME", {Handle("ped"), Text("name")}, ReturnKind::Void},
      {0x0F2A2175734926D8, "AUDIO", "_STOP_SOUND_WITH_NAME", {Text("audioName"), Text("audioRef")}, ReturnKind::Void},
      {0xFDC0DF7F6FB0A592, "CAM", "ATTACH_CAM_TO_ENTITY", {Handle("cam"), Handle("entity"), Float("xOffset"), Float("yOffset"), Float("zOffset"), Bool("isRelative")}, ReturnKind::Void},
      {0x57CDF879EA466C46, "CAM", "CREATE_CAMERA", {HashOf("camHash"), Bool("p1")}, ReturnKind::Handle},
      {0x163600D6E136C9F8, "CAM", "DESTROY_ALL_CAMS", {Bool("p0")}, ReturnKind::Void},
      {0x4E67E0B6D7FD5145, "CAM", "DESTROY_CAM", {Handle("cam"), Bool("p1")}, ReturnKind::Void},
      {0x153AD457764FD704, "CAM", "DOES_CAM_EXIST", {Handle("cam")}, ReturnKind::Bool},
      {0xFC2867E6074D3A61, "CAM", "POINT_CAM_AT_ENTITY", {Handle("cam"), Handle("entity"), Float("p2"), Float("p3"), Float("p4"), Bool("p5")}, ReturnKind::Void},
      {0x33281167E4942E4F, "CAM", "RENDER_SCRIPT_CAMS", {Bool("render"), Bool("ease"), Int("easeTime"), Bool("p3"), Bool("p4"), Int("renderingFlags")}, ReturnKind::Void},
      {0x27666E5988D9D429, "CAM", "SET_CAM_FOV", {Handle("cam"), Float("fieldOfView")}, ReturnKind::Void},
      {0xC82CF208C2B19199, "CLOCK", "GET_CLOCK_HOURS", {}, ReturnKind::Int},
      {0x4E162231B823DBBF, "CLOCK", "GET_CLOCK_MINUTES", {}, ReturnKind::Int},
      {0xB6101ABE62B5F080, "CLOCK", "GET_CLOCK_SECONDS", {}, ReturnKind::Int},
      {0x4D1A590C92BF377E, "CLOCK", "PAUSE_CLOCK", {Bool("toggle"), Int("unused")}, ReturnKind::Void},
      {0x3A52C59FFB2DEED8, "CLOCK", "SET_CLOCK_TIME", {Int("hour"), Int("minute"), Int("second")}, ReturnKind::Void},
      {0xD42BD6EB2E0F1677, "ENTITY", "DOES_ENTITY_EXIST", {Handle("entity")}, ReturnKind::Bool},
      {0x7D9EFB7AD6B19754, "ENTITY", "FREEZE_ENTITY_POSITION", {Handle("entity"), Bool("toggle")}, ReturnKind::Void},
      {0xA86D5F069399F44D, "ENTITY", "GET_ENTITY_COORDS", {Handle("entity"), Bool("alive"), Bool("realCoords")}, ReturnKind::Vector3},
      {0xDA76A9F39210D365, "ENTITY", "GET_ENTITY_MODEL", {Handle("entity")}, ReturnKind::Hash},
      {0x7D5B1F88E7504BBA, "ENTITY", "IS_ENTITY_DEAD", {Handle("entity")}, ReturnKind::Bool},
      {0x9587913B9E772D29, "ENTITY", "PLACE_ENTITY_ON_GROUND_PROPERLY", {Handle("entity"), Bool("p1")}, ReturnKind::Bool},
      {0xDC19C288082E586E, "ENTITY", "SET_ENTITY_AS_MISSION_ENTITY", {Handle("entity"), Bool("scriptHostObject"), Bool("grabFromOtherScript")}, ReturnKind::Void},
      {0xC9884ECADE94CB34, "GRAPHICS", "DRAW_SPRITE", {Text("textureDict"), Text("textureName"), Float("screenX"), Float("screenY"), Float("width"), Float("height"), Float("heading"), Int("red"), Int("green"), Int("blue"), Int("alpha"), Bool("p11")}, ReturnKind::Void},
      {0xCFCC78391C8B3814, "GRAPHICS", "SET_SCRIPT_GFX_DRAW_ORDER", {Int("drawOrder")}, ReturnKind::Void},
      {0x00EDE88D4D13CF59, "HUD", "_UI_PROMPT_DELETE", {Handle("prompt")}, ReturnKind::Void},
      {0xB796970BD125FCE8, "HUD", "_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY", {Handle("entity")}, ReturnKind::Int},
      {0xE0F65F0640EF0617, "HUD", "_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", {Handle("prompt")}, ReturnKind::Bool},
      {0xC92AC953F0A982AE, "HUD", "_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", {Handle("prompt"), Int("p1")}, ReturnKind::Bool},
      {0x546E342E01DE71CF, "HUD", "_UI_PROMPT_IS_ACTIVE", {Handle("prompt")}, ReturnKind::Bool},
      {0x347469FBDD1589A9, "HUD", "_UI_PROMPT_IS_VALID", {Handle("prompt")}, ReturnKind::Bool},
      {0x04F97DE45A519419, "HUD", "_UI_PROMPT_REGISTER_BEGIN", {}, ReturnKind::Handle},
      {0xF7AA2696A22AD8B9, "HUD", "_UI_PROMPT_REGISTER_END", {Handle("prompt")}, ReturnKind::Void},
      {0x560E76D5E2E1803F, "HUD", "_UI_PROMPT_SET_ATTRIBUTE", {Handle("prompt"), Int("attribute"), Bool("enabled")}, ReturnKind::Void},
      {0xB5352B7494A08258, "HUD", "_UI_PROMPT_SET_CONTROL_ACTION", {Handle("prompt"), HashOf("action")}, ReturnKind::Int},
      {0x8A0FB4D03A630D21, "HUD", "_UI_PROMPT_SET_ENABLED", {Handle("prompt"), Bool("toggle")}, ReturnKind::Void},
      {0x2F11D3A254169EA4, "HUD", "_UI_PROMPT_SET_GROUP", {Handle("prompt"), Int("groupId"), Int("tabIndex")}, ReturnKind::Void},
      {0x94073D5CA3F16B7B, "HUD", "_UI_PROMPT_SET_HOLD_MODE", {Handle("prompt"), Int("holdTimeMs")}, ReturnKind::Void},
      {0xCA24F528D0D16289, "HUD", "_UI_PROMPT_SET_PRIORITY", {Handle("prompt"), Int("priority")}, ReturnKind::Void},
      {0xCC6656799977741B, "HUD", "_UI_PROMPT_SET_STANDARD_MODE", {Handle("prompt"), Bool("releaseMode")}, ReturnKind::Void},
      {0x5DD02A8318420DD7, "HUD", "_UI_PROMPT_SET_TEXT", {Handle("prompt"), Text("text")}, ReturnKind::Void},
      {0x71215ACCFDE075EE, "HUD", "_UI_PROMPT_SET_VISIBLE", {Handle("prompt"), Bool("toggle")}, ReturnKind::Void},
      {0x886DFD3E185C8A89, "INVENTORY", "INVENTORY_GET_GUID_FROM_ITEMID", {Int("inventoryId"), Record("guid", 32, 0b0), HashOf("p2"), HashOf("slotId"), Record("outGuid", 32, 0b0)}, ReturnKind::Bool},
      {0x6452B1D357D81742, "INVENTORY", "_GET_DEFAULT_ITEM_SLOT_INFO", {HashOf("item"), HashOf("p1")}, ReturnKind::Hash},
      {0xCB5D11F9508A928D, "INVENTORY", "_INVENTORY_ADD_ITEM_WITH_GUID", {Int("inventoryId"), Record("guid1", 32, 0b0), Record("guid2", 64, 0b0), HashOf("item"), HashOf("inventoryItemSlot"), Int("p5"), HashOf("addReason")}, ReturnKind::Bool},
      {0x780C5B9AE2819807, "INVENTORY", "_INVENTORY_FITS_SLOT_ID", {HashOf("item"), HashOf("slotId")}, ReturnKind::Bool},
      {0xB881CA836CC4B6D4, "INVENTORY", "_INVENTORY_IS_GUID_VALID", {Record("guid", 64, 0b0)}, ReturnKind::Bool},
      {0xFE90ABBCBFDC13B2, "ITEMDATABASE", "ITEMDATABASE_FILLOUT_ITEM_INFO", {HashOf("key"), Record("outData", 56, 0b0)}, ReturnKind::Bool},
      {0x6D5D51B188333FD1, "ITEMDATABASE", "_ITEMDATABASE_IS_KEY_VALID", {HashOf("key"), Int("mode")}, ReturnKind::Bool},
      {0x554D9D53F696D002, "MAP", "BLIP_ADD_FOR_COORDS", {HashOf("blipHash"), Float("x"), Float("y"), Float("z")}, ReturnKind::Handle},
      {0x662D364ABF16DE2F, "MAP", "BLIP_ADD_MODIFIER", {Handle("blip"), HashOf("modifierHash")}, ReturnKind::Bool},
      {0xB059D7BD3D78C16F, "MAP", "BLIP_REMOVE_MODIFIER", {Handle("blip"), HashOf("modifierHash")}, ReturnKind::Bool},
      {0x1B3DA717B9AFF828, "MAP", "DISPLAY_RADAR", {Bool("toggle")}, ReturnKind::Void},
      {0x74F74D3207ED525C, "MAP", "SET_BLIP_SPRITE", {Handle("blip"), HashOf("hash"), Bool("p2")}, ReturnKind::Void},
      {0x4426D65E029A4DC0, "MAP", "SET_GPS_MULTI_ROUTE_RENDER", {Bool("toggle")}, ReturnKind::Void},
      {0x9CB1A1623062F402, "MAP", "_SET_BLIP_NAME", {Handle("blip"), Text("name")}, ReturnKind::Void},
      {0x0BE7F4E3CDBAFB28, "MISC", "GET_DISTANCE_BETWEEN_COORDS", {Float("x1"), Float("y1"), Float("z1"), Float("x2"), Float("y2"), Float("z2"), Bool("useZ")}, ReturnKind::Float},
      {0xFD340785ADF8CFB7, "MISC", "GET_HASH_KEY", {Text("string")}, ReturnKind::Hash},
      {0xD53343AA4FB7DD28, "MISC", "GET_RANDOM_INT_IN_RANGE", {Int("startRange"), Int("endRange")}, ReturnKind::Int},
      {0x59174F1AFE095B5A, "MISC", "SET_WEATHER_TYPE", {HashOf("weatherType"), Bool("p1"), Bool("p2"), Bool("transition"), Float("transitionTime"), Bool("p5")}, ReturnKind::Void},
      {0xFA925AC00EB830B9, "MISC", "VAR_STRING", {Int("flags"), Text("kind"), Text("text")}, ReturnKind::Text},
      {0xE54DC27571D5EDC4, "MISSIONDATA", "MISSIONDATA_WAS_COMPLETED", {HashOf("missionId")}, ReturnKind::Bool},
      {0x466BC8769CF26A7A, "MONEY", "_MONEY_DECREMENT_CASH_BALANCE", {Int("amount")}, ReturnKind::Bool},
      {0xFE99B66D079CF6BC, "PAD", "DISABLE_CONTROL_ACTION", {Int("control"), HashOf("action"), Bool("disableRelatedActions")}, ReturnKind::Void},
      {0x580417101DDB492F, "PAD", "IS_CONTROL_JUST_PRESSED", {Int("control"), HashOf("action")}, ReturnKind::Bool},
      {0x50F940259D3841E6, "PAD", "IS_CONTROL_JUST_RELEASED", {Int("control"), HashOf("action")}, ReturnKind::Bool},
      {0x91AEF906BCA88877, "PAD", "IS_DISABLED_CONTROL_JUST_PRESSED", {Int("control"), HashOf("action")}, ReturnKind::Bool},
      {0xA571D46727E2B718, "PAD", "IS_USING_KEYBOARD_AND_MOUSE", {Int("control")}, ReturnKind::Bool},
      {0xD49F9B0955C367DE, "PED", "CREATE_PED", {HashOf("modelHash"), Float("x"), Float("y"), Float("z"), Float("heading"), Bool("isNetwork"), Bool("bScriptHostPed"), Bool("p7"), Bool("p8")}, ReturnKind::Handle},
      {0xCC0EF140F99365C5, "PED", "DELETE_PED", {Record("ped", 4, 0b0)}, ReturnKind::Void},
      {0x10C70A515BC03707, "PED", "GET_NUM_META_PED_OUTFITS", {Handle("ped")}, ReturnKind::Int},
      {0xBBCCE00B381F8482, "PED", "IS_PED_FLEEING", {Handle("ped")}, ReturnKind::Bool},
      {0x1913FE4CBF41C463, "PED", "SET_PED_CONFIG_FLAG", {Handle("ped"), Int("flagId"), Bool("value")}, ReturnKind::Void},
      {0x77FF8D35EEC6BBC4, "PED", "_EQUIP_META_PED_OUTFIT_PRESET", {Handle("ped"), Int("presetId"), Bool("p2")}, ReturnKind::Void},
      {0x8B3B71C80A29A4BB, "PED", "_REQUEST_PED_FACIAL_MOOD_THIS_FRAME", {Handle("ped"), HashOf("mood"), Int("p2")}, ReturnKind::Void},
      {0xCC8CA3E88256E58F, "PED", "_UPDATE_PED_VARIATION", {Handle("ped"), Bool("p1"), Bool("p2"), Bool("p3"), Bool("p4"), Bool("p5")}, ReturnKind::Void},
      {0x096275889B8E0EE0, "PLAYER", "PLAYER_PED_ID", {}, ReturnKind::Handle},
      {0x1283B8B89DD5D1B6, "STREAMING", "HAS_MODEL_LOADED", {HashOf("model")}, ReturnKind::Bool},
      {0xD6F3B6D7716CFF8E, "STREAMING", "IS_MODEL_IN_CDIMAGE", {HashOf("model")}, ReturnKind::Bool},
      {0x392C8D8E07B70EFC, "STREAMING", "IS_MODEL_VALID", {HashOf("model")}, ReturnKind::Bool},
      {0xFA28FE3A6246FC30, "STREAMING", "REQUEST_MODEL", {HashOf("model"), Bool("p1")}, ReturnKind::Void},
      {0x94B745CE41DB58A1, "TASK", "CREATE_SCENARIO_POINT_HASH", {HashOf("scenarioHash"), Float("x"), Float("y"), Float("z"), Float("heading"), Int("p5"), Int("p6"), Bool("p7")}, ReturnKind::Int},
      {0xAA135F9482C82CC3, "TASK", "IS_PED_ACTIVE_IN_SCENARIO", {Handle("ped"), Bool("p1")}, ReturnKind::Bool},
      {0x69F4BE8C8CC4796C, "TASK", "TASK_LOOK_AT_ENTITY", {Handle("ped"), Handle("lookAtTarget"), Int("duration"), Int("p3"), Int("p4"), Int("p5")}, ReturnKind::Void},
      {0xCCDAE6324B6A821C, "TASK", "TASK_USE_SCENARIO_POINT", {Handle("ped"), Int("scenario"), Text("conditionalAnim"), Int("p3"), Bool("p4"), Bool("p5"), HashOf("p6"), Bool("p7"), Float("p8"), Bool("p9")}, ReturnKind::Void},
      {0xEEE4829304F93EEE, "TASK", "_SET_SCENARIO_POINT_ACTIVE", {Int("scenario"), Bool("active")}, ReturnKind::Void},
      {0x54D6900929CCF162, "TXD", "HAS_STREAMED_TEXTURE_DICT_LOADED", {Text("textureDict")}, ReturnKind::Bool},
      {0xC1BA29DF5631B0F8, "TXD", "REQUEST_STREAMED_TEXTURE_DICT", {Text("textureDict"), Bool("p1")}, ReturnKind::Void},
      {0x16794E044C9EFB58, "UIDEBUG", "_BG_DISPLAY_TEXT", {Text("text"), Float("x"), Float("y")}, ReturnKind::Void},
      {0x16FA5CE47F184F1E, "UIDEBUG", "_BG_SET_TEXT_COLOR", {Int("red"), Int("green"), Int("blue"), Int("alpha")}, ReturnKind::Void},
      {0xB249EBCB30DD88E0, "UIFEED", "_UI_FEED_POST_SAMPLE_TOAST_RIGHT", {Record("p0", 32, 0b0), Record("p1", 56, 0b110), Bool("p2")}, ReturnKind::Int},
      {0xDFF0D417277B41F8, "UILOG", "_UILOG_CLEAR_CACHED_OBJECTIVE", {}, ReturnKind::Void},
      {0xA3108D6981A5CADB, "UILOG", "_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", {}, ReturnKind::Void},
      {0xE9990552DEC71600, "UILOG", "_UILOG_PRINT_CACHED_OBJECTIVE", {}, ReturnKind::Void},
      {0xFA233F8FE190514C, "UILOG", "_UILOG_SET_CACHED_OBJECTIVE", {Text("p0")}, ReturnKind::Void},
      // clang-format on
  };
}

}  // namespace

// The first operand is made a std::string because two C strings cannot be added. Each call builds
// a new string, so a search should compare with IsNamed() instead.
std::string NativeInfo::FullName() const { return std::string(space) + "::" + name; }

// Checks the namespace, the separator and the name in place, with case counting. For
// "HUD::_UI_PROMPT_IS_VALID" the namespace has 3 characters, so positions 0 to 2 must be "HUD",
// positions 3 and 4 "::", and everything from position 5 the name.
bool NativeInfo::IsNamed(std::string_view fullName) const {
  const std::string_view ns(space);
  // The length test has to come first, because substr() throws when its start lies past the end of
  // the text. It asks for at least one character after the separator: "HUD::" has 5 characters,
  // which is not more than 3 + 2, so it is refused at once. The last comparison takes the whole
  // rest of the text, so "CAM::DESTROY_CAMS" does not match DESTROY_CAM.
  return fullName.size() > ns.size() + 2 && fullName.substr(0, ns.size()) == ns &&
         fullName.substr(ns.size(), 2) == "::" && fullName.substr(ns.size() + 2) == name;
}

// The first caller builds the catalog, and C++ makes any other thread arriving meanwhile wait for
// it. This also lets static set-up code elsewhere use the catalog without depending on the order
// in which source files are initialised.
const std::vector<NativeInfo>& AllNatives() {
  static const std::vector<NativeInfo> catalog = MakeCatalog();
  return catalog;
}

// The result points into the catalog and is not the caller's to free. Null means the hash is not
// listed.
const NativeInfo* FindNative(std::uint64_t hash) {
  // Every native call looks its native up, so by hash it is a table look-up.
  static const std::unordered_map<std::uint64_t, const NativeInfo*> byHash = [] {
    // This runs once, when the index is first needed. Calling AllNatives() from here completes the
    // catalog before the index, so at exit the index is destroyed first and its pointers never
    // outlive their entries.
    std::unordered_map<std::uint64_t, const NativeInfo*> table;
    // The loop variable must stay a reference: with a copy, the stored address would be that of a
    // local gone after each turn. emplace() keeps the first entry if a hash appears twice.
    for (const NativeInfo& info : AllNatives()) table.emplace(info.hash, &info);
    return table;
  }();
  // find() leaves the index unchanged on a miss, so an unknown hash adds no empty entry.
  const auto found = byHash.find(hash);
  return found != byHash.end() ? found->second : nullptr;
}

// Compares entry by entry, so its cost grows with the catalog; code that asks often should keep
// the hash. The namespace is required: "PLAYER_PED_ID" alone gives null, "PLAYER::PLAYER_PED_ID"
// finds the entry.
const NativeInfo* FindNative(std::string_view fullName) {
  for (const NativeInfo& info : AllNatives()) {
    // The first match wins, and its address stays valid after the loop because `info` refers to
    // the entry in the catalog itself.
    if (info.IsNamed(fullName)) return &info;
  }
  return nullptr;
}

// Reads the hash from the catalog entry; it is unrelated to NameHash(), which computes a 32-bit
// hash from the text. Each call repeats the scan by name, which is why QuietBackend also offers
// SetIntWhen() by hash.
std::uint64_t NativeHashOf(std::string_view fullName) {
  const NativeInfo* info = FindNative(fullName);
  // Returning 0 here would hide the mistake: no entry has that hash, so an answer set under it
  // would not reach the native that was meant.
  if (info == nullptr) {
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer. The precision of %.*s must be an int, hence the cast.
    std::fprintf(stderr, "sim: no native named %.*s\n", static_cast<int>(fullName.size()),
                 fullName.data());
    // abort() does not return, so the line after this block is reached only with a valid entry.
    std::abort();
  }
  return info->hash;
}

}  // namespace sim
