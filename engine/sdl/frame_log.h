// The window's frame-time record: one line for every presented frame, to find the frames that stall.
// A line is "TIME GAP UPDATE PICTURES DRAW FADE SCENE": seconds since the loop began, then in
// milliseconds the gap since the frame before was presented, the stage's frame, the pictures made
// ahead, drawing and presenting; FADE is 1 while a scene change fades; SCENE is the running scene.
#pragma once

#include <cstdio>
#include <string>

namespace eng {

struct FrameTimes {
    double at = 0;  // seconds since the loop began, when the frame was presented
    double gapMs = 0, updateMs = 0, picturesMs = 0, drawMs = 0;
    bool fading = false;
    std::string scene;
};

class FrameLog {
  public:
    // Opens (truncates) the file; on failure says so once, naming it, and records nothing.
    explicit FrameLog(const std::string& path);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool ok() const { return file_ != nullptr; }
    void write(const FrameTimes& f);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace eng
