#pragma once

// The two sides of a versus day, by the half of the versus shop they serve from.
enum class SIDE { Left = 0, Right = 1 };
