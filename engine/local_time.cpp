/*
 * Answers with the injected provider when one is set, else the C library; the provider is a
 * function-local static, so it exists from its first use.
 */
#include "engine/local_time.h"

#include <ctime>

namespace eng {

namespace {
std::function<LocalTime()>& provider() {
    static std::function<LocalTime()> p;
    return p;
}
}  // namespace

LocalTime localTimeNow() {
    if (provider()) return provider()();
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void setLocalTimeProvider(std::function<LocalTime()> p) {
    provider() = std::move(p);
}

}  // namespace eng
