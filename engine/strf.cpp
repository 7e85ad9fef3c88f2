/*
 * Formats printf-style text in two passes, one to measure the result and one to write it into a
 * string of that size.
 */
#include "engine/strf.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

std::string strf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up the list it is given, so it works on a copy and args is still fresh for
    // the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    // An empty result (0) or a formatting error (negative) both come back as an empty string.
    if (n > 0) {
        // One char more than the text, since vsnprintf also writes a terminating null; the second
        // resize cuts it off again.
        out.resize(std::size_t(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(std::size_t(n));
    }
    va_end(args);
    return out;
}

}  // namespace eng
