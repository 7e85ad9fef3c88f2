// An audio device that will not open: the player hears nothing and reads one line, the game's own,
// with none of the sound library's messages around it. ALSA is pointed at a device name that exists
// nowhere, so the device fails on every machine, sound card or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/sdl_audio.h"

namespace {

TEST(SdlAudioNoDevice, OneWarningLineAndNothingFromTheSoundLibrary) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "salon_no_such_device", 1);
    eng::SdlAudio audio;
    testing::internal::CaptureStderr();
    const int first = audio.play("click.mp3", false, 1.f);
    const int second = audio.play("click.mp3", false, 1.f);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_GT(second, first);  // silent sounds still get their ids
    EXPECT_EQ(err.rfind("warning: no audio device", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "more than one line:\n" << err;
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

}  // namespace
