#pragma once

#include <string>
#include <vector>

#include "game/core/SaveFileConstants.h"

// The stored form of the tutorial states: one integer per tutorial (0 not yet shown or done,
// 1 shown or done), in decimal, joined by commas.
class TutorialStates {
public:
    // What a record holds for a slot it has never written (at most one character) is replaced by
    // this first.
    static constexpr const char* kNewStates = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

    // Splits at every comma: a piece that is exactly "0" reads 0, any other (an empty one too) 1.
    static std::vector<int> Parse(const std::string& text);
    static std::string Format(const std::vector<int>& states);

    // Reads the list in `slot` of the save record, first putting kNewStates into a slot that holds
    // at most one character.
    static std::vector<int> Load(SAVECONSTS slot);
    // Writes the list into `slot` of the record in memory.
    static void Store(const std::vector<int>& states, SAVECONSTS slot);

    // A place past the end of the list reads 0; setting it lengthens the list with zeros.
    static int At(const std::vector<int>& states, int index);
    static void Set(std::vector<int>& states, int index, int value);
};
