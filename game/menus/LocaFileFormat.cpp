/*
 * Reading goes from CutEntries to CutParts to TextOf; writing goes through Compose, which pairs
 * the lines of two lists. The two directions fit together: the line feed Compose puts after each
 * entry is one that TextOf strips again. All functions work on their arguments alone and keep no
 * state.
 */
#include "game/menus/LocaFileFormat.h"

namespace {

// Gives one piece more than there are matches, empty ones included: "a|b|" cut at "|" is "a", "b"
// and "". The result is never empty. `at` must not be empty, since the search would then match
// without moving on; both callers check this first.
std::vector<std::string> CutAt(std::string_view text, std::string_view at) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t hit = text.find(at); hit != std::string_view::npos; hit = text.find(at, from)) {
        pieces.emplace_back(text.substr(from, hit - from));
        from = hit + at.size();
    }
    pieces.emplace_back(text.substr(from));
    return pieces;
}

bool Holds(std::string_view line, std::string_view what) {
    // An empty string is found in every text, so it is ruled out first.
    return !what.empty() && line.find(what) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> LocaFileFormat::CutEntries(std::string_view file,
                                                    std::string_view marker) {
    if (marker.empty() || file.find(marker) == std::string_view::npos) return {};
    std::vector<std::string> entries = CutAt(file, marker);
    // The marker was found above, so there are at least two pieces and index 1 exists.
    // "note@A|x@B|y" becomes "A|x", "A|x", "B|y".
    entries[0] = entries[1];
    return entries;
}

std::vector<std::string> LocaFileFormat::CutParts(std::string_view entry, std::string_view marker,
                                                  std::string_view separator, bool markerInAlias) {
    // Without a separator the whole entry is the single part. Either way parts[0] exists for the
    // marker: "A|x" gives "@A" and "x".
    std::vector<std::string> parts =
        separator.empty() ? std::vector<std::string>{std::string(entry)} : CutAt(entry, separator);
    if (markerInAlias) parts[0].insert(0, marker);
    return parts;
}

std::string LocaFileFormat::TextOf(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return {};
    std::string text = parts[1];
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

// Empty lines in the middle are kept, because line numbers pair aliases with contents: "a\r\n\nb"
// gives "a", "" and "b".
std::vector<std::string> LocaFileFormat::SplitLines(std::string_view list) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != '\r' && list[i] != '\n') continue;
        lines.emplace_back(list.substr(start, i - start));
        // Skips the second half of "\r\n", which would otherwise count as an extra empty line.
        if (list[i] == '\r' && i + 1 < list.size() && list[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < list.size()) lines.emplace_back(list.substr(start));
    return lines;
}

bool LocaFileFormat::Compose(std::string_view aliasList, std::string_view contentList,
                             std::string_view marker, std::string_view separator, std::string& out,
                             std::vector<std::string>& problems) {
    // The caller's list may already hold entries, so success is judged by whether it grew during
    // this call.
    const size_t before = problems.size();
    if (marker.empty() || separator.empty()) {
        problems.push_back("the start marker and the separator must not be empty");
        return false;
    }
    const std::vector<std::string> aliases = SplitLines(aliasList);
    const std::vector<std::string> contents = SplitLines(contentList);
    // Noted without stopping, so that one run also reports the faulty lines.
    if (aliases.size() != contents.size()) {
        problems.push_back("the alias list has " + std::to_string(aliases.size()) +
                           " lines and the content list " + std::to_string(contents.size()));
    }
    const std::string quotedMarker = "\"" + std::string(marker) + "\"";
    const std::string quotedSeparator = "\"" + std::string(separator) + "\"";
    std::string file;
    for (size_t i = 0; i < aliases.size(); ++i) {
        const std::string line = std::to_string(i + 1);
        std::string_view alias = aliases[i];
        // Takes off one marker only: "@@A" leaves "@A", which is then reported as holding the
        // marker.
        if (alias.substr(0, marker.size()) == marker) alias.remove_prefix(marker.size());
        if (Holds(alias, marker)) {
            problems.push_back("alias line " + line + " holds the start marker " + quotedMarker);
        }
        if (Holds(alias, separator)) {
            problems.push_back("alias line " + line + " holds the separator " + quotedSeparator);
        }
        // An alias without a content line is still checked above but adds no entry.
        if (i >= contents.size()) continue;
        const std::string& content = contents[i];
        if (Holds(content, marker)) {
            problems.push_back("content line " + line + " holds the start marker " + quotedMarker);
        }
        if (Holds(content, separator)) {
            problems.push_back("content line " + line + " holds the separator " + quotedSeparator);
        }
        file.append(marker).append(alias).append(separator).append(content).append("\n");
    }
    if (problems.size() != before) return false;
    // `out` is written only here, so a failed call leaves the caller's text as it was.
    out = std::move(file);
    return true;
}
