// The natives that several parts of the plug-in share.
#include "host/Natives.h"

#include "sim/NameHash.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::CallsAre;

// Takes everything from SimTest. Most tests compare the complete log through AllOf, so a further
// native call made by a wrapper fails them, as does a change in order.
class SharedNativesTest : public simtest::SimTest {};

TEST_F(SharedNativesTest, AFrontendSoundStopsThenPlaysTheSameSound) {
  PlayFrontendSound({"NAV_UP", "Ledger_Sounds"});
  // The stop has to come before the play: the other way round, it would name the sound that had
  // just been started.
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()),
                       {{"AUDIO::_STOP_SOUND_WITH_NAME", {"NAV_UP", "Ledger_Sounds"}},
                        {"AUDIO::PLAY_SOUND_FRONTEND", {"NAV_UP", "Ledger_Sounds", true, 0}}}));
}

TEST_F(SharedNativesTest, ALiteralStringIsMadeFromPlainText) {
  const TextRef text = VarString("Buy Paper");
  EXPECT_TRUE(
      CallsAre(simtest::AllOf(log()), {{"MISC::VAR_STRING", {10, "LITERAL_STRING", "Buy Paper"}}}));
  EXPECT_NE(text.value, 0u) << "the game hands back a text value";
}

TEST_F(SharedNativesTest, NamesHashAsTheGameHashesThem) {
  // The expected hashes are written as numbers, so a fault shared by the plug-in's hash and the
  // simulator's cannot hide.
  EXPECT_EQ(GetHashKey("INPUT_GAME_MENU_ACCEPT"), 0x43DBF61Fu);
  EXPECT_EQ(GetHashKey("input_game_menu_cancel"), 0x308588E6u) << "the hash ignores case";
}

TEST_F(SharedNativesTest, ASpeechRequestCarriesLineVoiceAndTheForcedParameters) {
  SpeechRequest request = MakeSpeechRequest("HOWS_IT_GOING", "0627_A_M_M_POOR_HISPANIC_06");
  PlayPedAmbientSpeechNative(42, request);

  const auto speech = log().Named("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE");
  ASSERT_EQ(speech.size(), 1u);
  EXPECT_EQ(speech[0]->Int(0), 42);
  // Argument 0 is the ped, argument 1 the address of the request. The simulator logs the eight
  // 64-bit slots behind that address, together with the texts that slots point to.
  const sim::LoggedArg& record = speech[0]->args[1];
  ASSERT_EQ(record.record.size(), 8u);
  EXPECT_EQ(record.recordTexts[0], "HOWS_IT_GOING");
  EXPECT_EQ(record.recordTexts[1], "0627_A_M_M_POOR_HISPANIC_06");
  // Slots 0 and 1 hold text addresses, which differ from run to run, so they are compared as texts
  // above. Slots 2 to 7 hold plain values and can be compared raw.
  const std::vector<std::uint64_t> fixedSlots = {record.record[2], record.record[3],
                                                 record.record[4], record.record[5],
                                                 record.record[6], record.record[7]};
  // Slot 3 carries the hash of the parameter name and slot 5 carries 1; the other four stay zero.
  EXPECT_EQ(fixedSlots,
            (std::vector<std::uint64_t>{0, sim::NameHash("SPEECH_PARAMS_FORCE"), 0, 1, 0, 0}));
  // Slot 3 alone would also match a hash computed by the plug-in. This shows that the game's own
  // hash native was asked.
  EXPECT_TRUE(simtest::IsCall(log().Named("MISC::GET_HASH_KEY").at(0),
                              {"MISC::GET_HASH_KEY", {"SPEECH_PARAMS_FORCE"}}));
}

TEST_F(SharedNativesTest, PromptVisibilityAndRadarTakeBooleans) {
  UiPromptSetVisible(7, true);
  UiPromptSetEnabled(7, false);
  DisplayRadar(false);
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()), {{"HUD::_UI_PROMPT_SET_VISIBLE", {7, true}},
                                               {"HUD::_UI_PROMPT_SET_ENABLED", {7, false}},
                                               {"MAP::DISPLAY_RADAR", {false}}}));
}

}  // namespace
