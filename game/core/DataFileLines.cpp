/*
 * Splits data text into numbered word lists, cutting comments before splitting so that a line
 * holding only a comment ends up with no words and is dropped.
 */
#include "game/core/DataFileLines.h"

#include <sstream>

std::vector<DataFileLine> ReadDataFileLines(const std::string& text) {
    std::vector<DataFileLine> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before the skips, so numbers match the file.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        out.push_back({number, std::move(line), std::move(words)});
    }
    return out;
}
