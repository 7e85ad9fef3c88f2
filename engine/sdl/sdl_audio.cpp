/*
 * Plays sound files through SDL2_mixer, opening the device on the first play and caching each
 * decoded file. A play takes an id, finds a free channel and records the id in owner_, which stop
 * later searches to get back to the channel. The chunks stay loaded until end, which releases
 * everything and lets a later play open the device again.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/resource_path.h"
#include "engine/sdl/quiet_alsa.h"

namespace eng {

namespace {
constexpr int kChannels = 32;
int mixVolume(float v) {
    // Non-finite volumes become 0; otherwise 0.5 gives 64 of 128, and 2 gives 256, clamped to 128.
    return std::clamp(int(std::lround((std::isfinite(v) ? v : 0.f) * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
}  // namespace

SdlAudio::~SdlAudio() {
    end();
}

bool SdlAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Built after SDL's audio start, because its lookup finds only a library already in the
    // process; it lives until the return, so it covers Mix_OpenAudio.
    QuietAlsa quiet;  // ensureOpen's one warning says it in place of ALSA's own lines
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
}

bool SdlAudio::ensureOpen() {
    if (open_) return true;
    if (failed_) return false;
    if (!openDevice()) {
        std::fprintf(stderr, "warning: no audio device (%s); sounds are silent\n", Mix_GetError());
        failed_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    std::string path = resourcePath(file);
    Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c) {
        if (path.empty())
            std::fprintf(stderr, "warning: sound %s is missing; it plays silently\n", file.c_str());
        else
            std::fprintf(stderr, "warning: sound %s does not decode (%s); it plays silently\n", path.c_str(),
                         Mix_GetError());
    }
    // Failures are cached as null too, so a bad file is tried and warned about once until end
    // clears the map.
    chunks_[file] = c;
    return c;
}

int SdlAudio::channelOf(int id) const {
    // 0 marks a free channel in owner_, so it must not be searched for as an id.
    if (id <= 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), id);
    if (it == owner_.end()) return -1;
    int ch = int(it - owner_.begin());
    // A sound that ran out leaves its id in owner_, so the mixer is asked whether the channel is
    // still in use.
    return Mix_Playing(ch) ? ch : -1;
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    int id = nextAudioId();
    if (!ensureOpen()) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0) {
        // Every channel busy: make room rather than drop the sound.
        Mix_AllocateChannels(int(owner_.size()) * 2);
        // Kept as long as the mixer's channel list: 32 busy channels become 64, and the new sound
        // gets channel 32.
        owner_.resize(owner_.size() * 2, 0);
        ch = Mix_GroupAvailable(-1);
    }
    if (ch < 0 || ch >= int(owner_.size())) return id;
    // The volume before the sound starts: a channel plays at the volume its last sound had until
    // told otherwise, and the mixer may already be filling its next buffer.
    Mix_Volume(ch, mixVolume(volume));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) != ch) return id;
    owner_[ch] = id;
    return id;
}

void SdlAudio::stop(int id) {
    if (!open_) return;
    int ch = channelOf(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[ch] = 0;
}

void SdlAudio::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(owner_.begin(), owner_.end(), 0);
}

void SdlAudio::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::end() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    owner_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace eng
