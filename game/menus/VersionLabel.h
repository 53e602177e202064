#pragma once

#include <string>

// The program's version as the build gives it (the project's version in CMake), for the menu's
// version label.
class VersionLabel {
public:
    VersionLabel() = delete;
    // "0.1.0".
    static std::string ProjectVersion();
    // What the version label shows: "v" and the version.
    static std::string Shown();
};
