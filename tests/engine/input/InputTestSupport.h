/*
 * Shares the fixed frame length and common includes of the input tests.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/support/LogCapture.h"


inline constexpr double kStep = 1.0 / 60.0;
