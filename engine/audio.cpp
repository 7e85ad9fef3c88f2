/*
 * Plays nothing and keeps books instead: sounds_ holds the live sounds by id, and oneShots_ holds
 * the order in which non-looping ones began. The calls that act on sounds change this state first
 * and then pass through record, so an observer run from there already sees the result.
 */
#include "engine/audio.h"

namespace eng {

int nextAudioId() {
    static int last = 0;  // process-wide, so an id is never handed out twice
    return ++last;
}

void RecordingAudio::record(Call c) {
    c.time = clock ? clock() : 0.0;
    calls_.push_back(std::move(c));
    if (calls_.size() > kCallHistory) calls_.pop_front();
    if (onCall) onCall(calls_.back());
}

int RecordingAudio::play(const std::string& file, bool loop, float volume) {
    const int id = nextAudioId();
    sounds_[id] = {file, loop, volume, State::Playing};
    if (!loop) {
        oneShots_.push_back(id);
        // The 257th one-shot pushes out the first. An id stopped earlier is still queued here, and
        // erasing it again from sounds_ does nothing.
        if (oneShots_.size() > kOneShotsAlive) {
            sounds_.erase(oneShots_.front());
            oneShots_.pop_front();
        }
    }
    record({.op = "play", .file = file, .loop = loop, .volume = volume, .id = id});
    return id;
}

void RecordingAudio::stop(int id) {
    auto it = sounds_.find(id);
    std::string file;
    if (it != sounds_.end()) {
        // The name is taken before the entry goes, so the record can still carry it; an unknown id
        // is recorded with an empty name.
        file = std::move(it->second.file);
        sounds_.erase(it);
    }
    record({.op = "stop", .file = std::move(file), .id = id});
}

void RecordingAudio::stopAll() {
    sounds_.clear();
    oneShots_.clear();
    record({.op = "stopall", .file = ""});
}

void RecordingAudio::pauseAll() {
    for (auto& [id, s] : sounds_)
        if (s.state == State::Playing) s.state = State::Paused;
    record({.op = "pauseall", .file = ""});
}

void RecordingAudio::resumeAll() {
    for (auto& [id, s] : sounds_)
        if (s.state == State::Paused) s.state = State::Playing;
    record({.op = "resumeall", .file = ""});
}

void RecordingAudio::end() {
    sounds_.clear();
    oneShots_.clear();
    record({.op = "end", .file = ""});
}

RecordingAudio::State RecordingAudio::state(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? State::Stopped : it->second.state;
}

std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.op == "play") out.push_back(c.file);
    return out;
}

}  // namespace eng
