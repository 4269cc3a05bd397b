/*
 * Runs SdlAudio against SDL's own driver, checking that calls on one sound leave another's channel
 * alone and that unknown names do nothing. The fixture chooses the driver before a test body
 * builds its device.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

std::vector<float> tone(int rate, double seconds) {
  std::vector<float> s(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.5 * std::sin(static_cast<double>(i) * 0.05));
  return s;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  // The last argument 0 keeps a driver that the environment has already chosen.
  void SetUp() override {
    // The dummy driver needs no sound card; CI has none.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_F(SdlAudioTest, PlaysLoopsStopsAndFadesPerSound) {
  rt::SdlAudio audio;
  if (!audio.open()) GTEST_SKIP() << "no audio device, not even the dummy one: " << SDL_GetError();
  audio.load("bat", tone(22050, 0.5), 22050);
  audio.load("crowd", tone(11025, 0.5), 11025);
  audio.play("bat", false);
  audio.play("crowd", true);
  EXPECT_TRUE(audio.channel_playing("bat"));
  EXPECT_TRUE(audio.channel_playing("crowd"));
  audio.stop("bat");
  EXPECT_FALSE(audio.channel_playing("bat"));
  EXPECT_TRUE(audio.channel_playing("crowd"));  // its own channel goes on

  audio.set_volume("crowd", 0.25, 0);
  EXPECT_DOUBLE_EQ(audio.volume("crowd"), 0.25);
  // The fade starts at 0.25. A tick right away is still inside the 60 ms, and the one after the 80
  // ms delay is past the end, so it lands on 1.
  audio.set_volume("crowd", 1.0, 60);
  audio.tick();
  EXPECT_LT(audio.volume("crowd"), 1.0);
  SDL_Delay(80);
  audio.tick();
  EXPECT_DOUBLE_EQ(audio.volume("crowd"), 1.0);

  audio.stop_all();
  EXPECT_FALSE(audio.channel_playing("crowd"));
}

TEST_F(SdlAudioTest, UnknownSoundsAndEmptySamplesAreIgnored) {
  // No skip is needed here: the expectations hold with or without an open device.
  rt::SdlAudio audio;
  audio.load("empty", {}, 22050);
  audio.play("empty", false);
  audio.play("missing", true);
  audio.set_volume("missing", 0.5, 100);
  audio.stop("missing");
  EXPECT_FALSE(audio.channel_playing("missing"));
  EXPECT_FALSE(audio.channel_playing("empty"));
}

}  // namespace
