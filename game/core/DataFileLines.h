#pragma once
// Our data files under assets/data are read a line at a time: '#' starts a comment, blank lines
// are skipped, and each remaining line is split into words. The line's number is kept so that a
// table can say where a bad entry is ("line 7: ...").
#include <string>
#include <vector>

struct DataFileLine {
    int number = 0;
    std::string text;  // the line without its comment
    std::vector<std::string> words;

    std::string Error(const std::string& why) const {
        return "line " + std::to_string(number) + ": " + why;
    }
};

std::vector<DataFileLine> ReadDataFileLines(const std::string& text);
