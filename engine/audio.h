// The audio engine the game plays through: ids are positive, unique for the process and never reused;
// stopping 0 or an unknown id does nothing. A missing sound file plays silently (with a valid id).
#pragma once

#include <cstddef>
#include <deque>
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
    virtual void end() = 0;  // shuts the engine down; a later play starts it again
};

// Hands out ids for any back end.
int nextAudioId();

// Keeps the calls in order with the state of each live id; the back end of tests and headless runs.
// Its memory stays bounded however long a game runs: the calls kept are the latest kCallHistory, a
// stopped sound is forgotten (an unknown id reads as stopped), and a one-shot sound, which has no
// length here, counts as finished once kOneShotsAlive later ones have started (as a mixer's channels
// would run out).
class RecordingAudio : public Audio {
  public:
    enum class State { Playing, Paused, Stopped };
    static constexpr std::size_t kCallHistory = 1000;
    static constexpr std::size_t kOneShotsAlive = 256;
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

    const std::deque<Call>& calls() const { return calls_; }
    const std::map<int, Sound>& sounds() const { return sounds_; }
    State state(int id) const;
    std::vector<std::string> played() const;  // file names of every play kept, in order
    void clear() { calls_.clear(); }
    // The time stamp of each call; the stage sets it to its current event time.
    std::function<double()> clock;
    // Observers (hosts trace through this).
    std::function<void(const Call&)> onCall;

  private:
    void record(Call c);
    std::deque<Call> calls_;
    std::map<int, Sound> sounds_;  // live ones only
    std::deque<int> oneShots_;     // ids of one-shot plays, oldest first
};

}  // namespace eng
