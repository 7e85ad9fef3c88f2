#include "engine/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace eng {

namespace {

// ALSA's error hook: snd_lib_error_set_handler(handler), where a null handler puts back the default
// printer.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetHandler = int (*)(ErrorHandler);

void dropMessage(const char*, int, const char*, int, const char*, ...) {}

SetHandler asSetHandler(void* symbol) {
    return reinterpret_cast<SetHandler>(symbol);
}

}  // namespace

QuietAlsa::QuietAlsa() {
    // RTLD_NOLOAD: only the copy already in the process (SDL's); ALSA is never loaded for this alone.
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library_ == nullptr) return;
    setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
    if (setHandler_ != nullptr) asSetHandler(setHandler_)(dropMessage);
}

QuietAlsa::~QuietAlsa() {
    if (setHandler_ != nullptr) asSetHandler(setHandler_)(nullptr);
    if (library_ != nullptr) dlclose(library_);
}

}  // namespace eng
