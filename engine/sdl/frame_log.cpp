/*
 * Writes frame records through one stdio handle, opened in the constructor and closed in the
 * destructor; a null handle turns write into a no-op.
 */
#include "engine/sdl/frame_log.h"

namespace eng {

FrameLog::FrameLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (!file_) {
        std::fprintf(stderr, "warning: cannot write the frame log %s; frames are not recorded\n",
                     path.c_str());
        return;
    }
    std::fputs("# time_s gap_ms update_ms pictures_ms draw_ms fade scene\n", file_);
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::write(const FrameTimes& f) {
    if (!file_) return;
    // An empty scene name prints as ?, so the last column is never blank.
    std::fprintf(file_, "%.4f %.2f %.2f %.2f %.2f %d %s\n", f.at, f.gapMs, f.updateMs, f.picturesMs, f.drawMs,
                 f.fading ? 1 : 0, f.scene.empty() ? "?" : f.scene.c_str());
}

}  // namespace eng
