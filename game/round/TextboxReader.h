#pragma once

// The player who reads a text box: the box holds them still while it is open and turns its
// pages with their action key. The player's character component provides it.
class TextboxReader {
public:
    virtual ~TextboxReader() = default;
    // The player's action key went down this frame.
    virtual bool TextboxActionDown() const = 0;
    virtual void SetTextboxCanMove(bool canMove) = 0;
};
