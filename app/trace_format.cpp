/*
 * Turns what happens in a run into trace lines and writes them to a file or standard output. The
 * formatting functions return text without a time, and an empty text means no line. TraceWriter
 * adds the time in emit, reached directly or, between holdFrame and releaseFrame, by way of held_.
 * The first failure is kept in error_ and stops all later output.
 */
#include "app/trace_format.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace replay {

std::string traceTime(double seconds) {
    char buf[48];
    // Rounded to the millisecond; a tiny negative error must not print as -0.000.
    double ms = std::round(seconds * 1000);
    // Negative zero equals 0, so this swaps it for plain zero: -0.0002 s rounds to -0 ms and
    // prints as 0.000.
    if (ms == 0) ms = 0;
    std::snprintf(buf, sizeof buf, "%.3f", ms / 1000);
    return buf;
}

std::string shortNumber(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so r.ptr marks the end.
    return std::string(buf, r.ptr);
}

std::string soundEvent(const eng::RecordingAudio::Call& c) {
    if (c.op == "play")
        return "sound play " + c.file + " loop=" + (c.loop ? "1" : "0") + " vol=" + shortNumber(c.volume) +
               " id=" + std::to_string(c.id);
    if (c.op == "stop") return "sound stop " + std::to_string(c.id);
    if (c.op == "stopall" || c.op == "pauseall" || c.op == "resumeall") return "sound " + c.op;
    return "";
}

std::string bridgeEvent(const std::string& method, const std::string& arg) {
    return arg.empty() ? "bridge " + method : "bridge " + method + " " + arg;
}

std::vector<std::string> stateEvents(const std::map<std::string, std::string>& last,
                                     const std::map<std::string, std::string>& now) {
    std::vector<std::string> out;
    // A name that has vanished from now gives no line; the others come out in name order, as the
    // map is sorted.
    for (const auto& [name, value] : now) {
        auto it = last.find(name);
        if (it == last.end() || it->second != value) out.push_back("state " + name + "=" + value);
    }
    return out;
}

TraceWriter::~TraceWriter() {
    close();
}

void TraceWriter::fail() {
    if (error_.empty())
        error_ = "cannot write the trace " + path_ + " (" +
                 (errno ? std::strerror(errno) : "the write failed") + ")";
}

bool TraceWriter::close() {
    if (out_) {
        if (std::fflush(out_) != 0) fail();
        // Standard output is flushed but left open, since owned_ is false for it. Clearing out_
        // makes a second call, such as the destructor's, do nothing.
        if (owned_ && std::fclose(out_) != 0) fail();
        out_ = nullptr;
        owned_ = false;
    }
    return !failed();
}

bool TraceWriter::open(const std::string& path) {
    path_ = path == "-" ? "on standard output" : path;
    if (path.empty()) return true;
    if (path == "-") {
        out_ = stdout;
        return true;
    }
    out_ = std::fopen(path.c_str(), "w");
    owned_ = out_ != nullptr;
    return out_ != nullptr;
}

void TraceWriter::write(double time, const std::string& event) {
    // The observer hears events at once, in the order they happen, even while a frame is held or
    // after a write has failed.
    if (observer && !event.empty()) observer(time, event);
    if (!out_ || event.empty() || failed()) return;
    if (holding_) {
        // Keyed by whole milliseconds, so events that print the same time tie: 0.0331 and 0.0334
        // are both 33 and keep their order in the stable sort.
        held_.emplace_back(std::llround(time * 1000), event);
        return;
    }
    emit(traceTime(time), event);
}

void TraceWriter::emit(const std::string& time, const std::string& event) {
    if (failed()) return;
    // Cleared so that fail() can't report an error left over from an earlier call.
    errno = 0;
    if (std::fprintf(out_, "%s %s\n", time.c_str(), event.c_str()) < 0 || std::fflush(out_) != 0) fail();
}

void TraceWriter::holdFrame() {
    holding_ = true;
}

void TraceWriter::releaseFrame() {
    holding_ = false;
    std::stable_sort(held_.begin(), held_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [ms, event] : held_) emit(traceTime(double(ms) / 1000), event);
    held_.clear();
}

}  // namespace replay
