// printf-style formatting into a std::string, type-checked by the compiler.
#pragma once

#include <string>

namespace eng {

std::string strf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
