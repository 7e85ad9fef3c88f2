// Limits a property list is held to before the plist library parses it. The library recurses once a
// level of nesting (a deep enough list overflows the stack), and it copies a binary list's shared
// objects out once per reference (a small file can stand for an enormous tree); so both forms are
// scanned here first, without recursion, and refused past the limits.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

struct PlistLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 16;               // containers inside containers, the root counting as one
    std::size_t maxObjects = 10000;  // the nodes a binary list expands to
};

// True when the bytes are a binary property list ("bplist00"); anything else is read as XML.
bool isBinaryPlist(const char* data, std::size_t size);

// "" when the list keeps within the limits; else what it passes (or why its layout cannot be read).
std::string checkPlistBounds(const char* data, std::size_t size, const PlistLimits& limits = {});

}  // namespace eng
