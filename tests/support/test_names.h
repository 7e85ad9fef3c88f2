// Readable, stable names for parameterised tests: a case's own words in camel case ("released off the
// button" is ReleasedOffTheButton), never its bytes.
#pragma once

#include <cctype>
#include <string>

namespace testnames {

inline std::string Camel(const std::string& words) {
    std::string out;
    bool upper = true;
    for (char ch : words) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            upper = true;
            continue;
        }
        out += upper ? char(std::toupper(c)) : char(c);
        upper = false;
    }
    return out.empty() ? "Unnamed" : out;
}

// A number as a name part: 3 is "3", -1 is "Minus1".
inline std::string Number(int n) {
    return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
}

}  // namespace testnames
