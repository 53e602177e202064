#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Window tests need a display; scripts/test starts Xvfb when there is none. Without one they skip.
#define SKIP_WITHOUT_DISPLAY()                                                            \
    do {                                                                                  \
        const char* d = std::getenv("DISPLAY");                                           \
        if (!d || !*d) GTEST_SKIP() << "no display (scripts/test runs these under Xvfb)"; \
    } while (0)
