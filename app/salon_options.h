// The salon program's command line.
#pragma once

#include <string>
#include <vector>

#include "app/replay_host.h"

namespace salon {

struct Options {
    enum class Mode { Window, Replay, Autoplay, Help } mode = Mode::Window;
    std::string script;      // --replay FILE
    int autoplay = 0;        // --autoplay boy|girl: 1 the boy, 2 the girl
    replay::RunOptions run;  // --trace, --shots, --step-shots, --seed, --fps, --screen, --start
    bool screenGiven = false;
    std::string resources;  // --resources DIR: the game's resource folder
    std::string error;      // non-empty: the command line is wrong
};

Options parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace salon
