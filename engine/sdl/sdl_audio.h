// Sound through SDL2_mixer: every sound is a chunk on a mixer channel (mp3 included). Ids come from the
// engine's counter; a file that is missing or does not decode plays silently but still gets its id, and
// with no audio device every sound is silent.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng {

class SdlAudio : public Audio {
  public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    bool deviceOpen() const { return open_; }

  private:
    bool ensureOpen();
    bool openDevice();
    Mix_Chunk* chunk(const std::string& file);
    int channelOf(int id) const;

    bool open_ = false;
    bool failed_ = false;  // the device would not open; stay silent rather than retry every sound
    std::map<std::string, Mix_Chunk*> chunks_;  // null for files that are missing or broken
    std::vector<int> owner_;                    // the id playing on each channel (0: none)
};

}  // namespace eng
