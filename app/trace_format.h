// The lines of a replay trace: "t EVENT", t in simulated seconds with 3 decimals.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"

namespace replay {

std::string traceTime(double seconds);
// A number in its shortest form that reads back to the same float (1, 0.5, 0.800000011 is 0.8).
std::string shortNumber(float value);
// "sound play FILE loop=0|1 vol=V id=N", "sound stop N", "sound stopall|pauseall|resumeall";
// "" for calls the trace does not show (the engine's end).
std::string soundEvent(const eng::RecordingAudio::Call& call);
std::string bridgeEvent(const std::string& method, const std::string& arg);
// "state NAME=VALUE" for every entry that is new or differs from the last snapshot.
std::vector<std::string> stateEvents(const std::map<std::string, std::string>& last,
                                     const std::map<std::string, std::string>& now);

// Where trace lines go: a file, stdout ("-"), or nowhere (""). Each line is flushed as written, except
// while a frame is held: within one frame the engine may run a later-due callback of one node before
// an earlier one of another, so a held frame's lines are put in time order (ties keep their order)
// when it is released. The trace then reads the same at any frame length. Every write, flush and the
// close are checked: after the first that fails (a full disk, a closed pipe) nothing more is written,
// and failed() tells the host, which ends the run.
class TraceWriter {
  public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    bool open(const std::string& path);
    void write(double time, const std::string& event);
    void holdFrame();
    void releaseFrame();
    // Flushes and closes the file; false when that or any earlier write failed.
    bool close();
    bool failed() const { return !error_.empty(); }
    // What went wrong, naming the trace: "" while all is well.
    const std::string& error() const { return error_; }
    // Sees every event as it is written, also with no trace open (the autoplayer watches progress).
    std::function<void(double time, const std::string& event)> observer;

  private:
    void emit(const std::string& time, const std::string& event);
    bool holding_ = false;
    std::vector<std::pair<long long, std::string>> held_;  // (milliseconds, event)
    void fail();
    std::FILE* out_ = nullptr;
    bool owned_ = false;
    std::string path_, error_;
};

}  // namespace replay
