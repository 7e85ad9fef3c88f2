// Options every target of ours runs with unless given on the command line: inputs up to `maxLen`
// bytes (libFuzzer would otherwise keep to a few kilobytes, too small for the files' size limits).
// Called from LLVMFuzzerInitialize, which may add to the command line before libFuzzer reads it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace fuzzopts {

inline void allowInputsUpTo(int* argc, char*** argv, std::size_t maxLen) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
    static std::string flag;
    static std::vector<char*> args;
    flag = "-max_len=" + std::to_string(maxLen);
    args.assign(*argv, *argv + *argc);
    args.push_back(flag.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

}  // namespace fuzzopts
