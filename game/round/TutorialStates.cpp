/*
 * Converts lists of tutorial states to comma-joined text and back, and moves them between memory
 * and the save record. Load reads through Parse and Store writes through Format, while At and Set
 * accept an index past the end.
 */
#include "game/round/TutorialStates.h"

#include "game/core/SaveFileManager.h"

std::vector<int> TutorialStates::Parse(const std::string& text) {
    std::vector<int> out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string piece = text.substr(from, comma == std::string::npos ? comma : comma - from);
        // Anything but "0" collapses to 1, so a stored 2 comes back as 1.
        out.push_back(piece == "0" ? 0 : 1);
        // The last piece is already added here, so even an empty text yields one entry.
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

std::string TutorialStates::Format(const std::vector<int>& states) {
    std::string out;
    for (size_t i = 0; i < states.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(states[i]);
    }
    return out;
}

std::vector<int> TutorialStates::Load(SAVECONSTS slot) {
    if (SaveFileManager::GetStringAtIndex(slot).size() <= 1) {
        SaveFileManager::SetStringAtIndex(kNewStates, slot);
    }
    return Parse(SaveFileManager::GetStringAtIndex(slot));
}

void TutorialStates::Store(const std::vector<int>& states, SAVECONSTS slot) {
    SaveFileManager::SetStringAtIndex(Format(states), slot);
}

int TutorialStates::At(const std::vector<int>& states, int index) {
    if (index < 0 || static_cast<size_t>(index) >= states.size()) return 0;
    return states[index];
}

void TutorialStates::Set(std::vector<int>& states, int index, int value) {
    if (index < 0) return;
    // Setting index 5 in a list of three grows it to six, with zeros at 3 and 4.
    if (static_cast<size_t>(index) >= states.size()) states.resize(index + 1, 0);
    states[index] = value;
}
