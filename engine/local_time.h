// Local time of day from the C library, injectable for tests.
#pragma once

#include <functional>

namespace eng {

struct LocalTime {
    int hour = 0, minute = 0, second = 0;
};

// Reads the device's local time (time + localtime_r), or the injected provider when one is set.
LocalTime localTimeNow();
void setLocalTimeProvider(std::function<LocalTime()> provider);  // empty function restores the C library

}  // namespace eng
