// The audio engine the game plays through: ids are positive, unique for the process and never reused;
// stopping 0 or an unknown id does nothing. A missing sound file plays silently (with a valid id).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;   // also drops paused sounds
    virtual void pauseAll() = 0;  // the sounds playing now; later ones play normally
    virtual void resumeAll() = 0;
    virtual void end() = 0;       // shuts the engine down; a later play starts it again
};

// Hands out ids for any back end.
int nextAudioId();

// Keeps every call in order with the state of each id; the back end of tests and headless runs.
class RecordingAudio : public Audio {
public:
    enum class State { Playing, Paused, Stopped };
    struct Call {
        double time = 0;
        std::string op;  // "play", "stop", "stopall", "pauseall", "resumeall", "end"
        std::string file;
        bool loop = false;
        float volume = 0;
        int id = 0;
    };
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 0;
        State state = State::Playing;
    };

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    const std::vector<Call>& calls() const { return calls_; }
    const std::map<int, Sound>& sounds() const { return sounds_; }
    State state(int id) const;
    std::vector<std::string> played() const;  // file names of every play, in order
    void clear() { calls_.clear(); }
    // The time stamp of each call; the stage sets it to its current event time.
    std::function<double()> clock;
    // Observers (hosts trace through this).
    std::function<void(const Call&)> onCall;

private:
    void record(Call c);
    std::vector<Call> calls_;
    std::map<int, Sound> sounds_;
};

}  // namespace eng
