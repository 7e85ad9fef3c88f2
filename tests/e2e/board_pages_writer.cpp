// Writes the touch script and the expected trace lines of every page of both characters' level
// boards into a folder, so the scene each page must open follows the level order:
//   board_pages_writer DIR   (board_WHO_PAGE.replay and board_WHO_PAGE.expect)
#include <cstdio>
#include <fstream>
#include <string>

#include "shell/LevelOrder.h"

namespace {

// From launch: to the level screen, pick the character, swipe to the page and tap it.
std::string Script(const std::string& who, int page) {
    const int pickY = who == "boy" ? 700 : 150;
    std::string s = "# The " + who + "'s board, page " + std::to_string(page) +
                    " (written by board_pages_writer from the level order)\n";
    s += "until-scene MainScreen 6\nwait 2\ntap 165 350\nuntil-scene LevelScreen 2\nwait 1\n";
    s += "tap 384 " + std::to_string(pickY) + "\nwait 1.5\nexpect-scene LevelScreen\nwait 2\n";
    for (int swipe = 1; swipe < page; ++swipe) s += "drag 600 450 150 450 0.2 12\nup 150 450\nwait 1.5\n";
    s += "tap 384 450\nwait 1.5\n";
    return s;
}

// The pick writes the page number into LEVEL and the page index into SCROLLID, then opens the
// page's scene.
std::string Expect(int charNo, int page) {
    std::string e = charNo == 2 ? "state CHARNO=2\n" : "";
    e += "state LSCENENO=2\nbridge showInterstitialAd\nstate LEVEL=" + std::to_string(page) + "\n";
    if (page > 1) e += "state SCROLLID=" + std::to_string(page - 1) + "\n";
    e += std::string("scene ") + SceneOfBoardPage(charNo, page) + "\n";
    return e;
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out.flush()) return true;
    std::fprintf(stderr, "board_pages_writer: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_pages_writer DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int charNo : {1, 2}) {
        const std::string who = charNo == 1 ? "boy" : "girl";
        for (int page = 1; page <= kBoardPages; ++page) {
            if (!SceneOfBoardPage(charNo, page)) {
                std::fprintf(stderr, "board_pages_writer: the %s's board page %d opens no level\n",
                             who.c_str(), page);
                return 1;
            }
            const std::string base = dir + "/board_" + who + "_" + std::to_string(page);
            if (!Write(base + ".replay", Script(who, page)) || !Write(base + ".expect", Expect(charNo, page)))
                return 1;
        }
    }
    return 0;
}
