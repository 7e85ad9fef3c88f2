// With no sound card, ALSA's library prints several lines of its own errors to stderr when SDL tries to
// open the default device. While a QuietAlsa lives, those messages are dropped, so that the game's one
// warning is all the user sees. ALSA is not linked for this: its error hook is looked up in the copy SDL
// has already loaded, and without one nothing changes.
#pragma once

namespace eng {

class QuietAlsa {
  public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    void* library_ = nullptr;
    void* setHandler_ = nullptr;
};

}  // namespace eng
