#pragma once

#include <string>
#include <string_view>
#include <vector>

// The localisation file format. A file is a run of entries, each opened by the start marker
// ("@"), the alias, the separator ("|") and the text, which runs up to the next marker and may
// span lines:
//
//     @SoldOut|Sold out
//     @TutorialEntry3|First line
//     second line
//
// Whatever stands before the first marker (a comment) is no entry; in its place the first
// entry is read twice, so that the table still starts with a real entry. A text can therefore
// hold neither the marker nor the separator.
class LocaFileFormat {
public:
    // The raw entries of a file: the pieces between markers, the piece before the first marker
    // replaced by a copy of the first entry. A text without a marker has no entries.
    static std::vector<std::string> CutEntries(std::string_view file, std::string_view marker);

    // One entry's parts at every separator: the alias, the text, and anything after a second
    // separator. With `markerInAlias` the marker is put back in front of the alias, so the
    // alias reads as the code writes it ("@SoldOut").
    static std::vector<std::string> CutParts(std::string_view entry, std::string_view marker,
                                             std::string_view separator, bool markerInAlias);

    // The text of an entry's parts as a lookup shows it: the second part without its trailing
    // carriage returns and line feeds; empty when the entry has no separator.
    static std::string TextOf(const std::vector<std::string>& parts);

    // A list's lines, cut at "\r\n", "\r" or "\n". The terminator of the last line ends it and
    // starts no further, empty line.
    static std::vector<std::string> SplitLines(std::string_view list);

    // Composes a file from an alias list and a content list, one entry per line pair: marker,
    // alias, separator, content, line feed. An alias may be written with its marker in front
    // ("@SoldOut") or without. Nothing is composed (false, and `problems` says why, one line
    // each) when the lists differ in length or a line holds the marker or the separator, since
    // such a file would read back as other entries than the lists meant.
    static bool Compose(std::string_view aliasList, std::string_view contentList,
                        std::string_view marker, std::string_view separator, std::string& out,
                        std::vector<std::string>& problems);
};
