#pragma once

#include <optional>
#include <vector>

// The shop floor as bots plan on it: one cell a world unit, x right and z up the floor. A cell
// is open when a player can stand on it; on top of that a plan may close cells for a while
// (where a slime sits, a ghost hovers, an item lies). Paths are shortest four-way walks.
struct BotCell {
    int x = 0;
    int z = 0;
    bool operator==(const BotCell&) const = default;
};

class BotGrid {
public:
    BotGrid() = default;
    BotGrid(int originX, int originZ, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The cell at column x and row z from the grid's lower left corner.
    BotCell CellAt(int x, int z) const { return {originX_ + x, originZ_ + z}; }
    bool Inside(BotCell c) const;
    bool Open(BotCell c) const;
    void SetOpen(BotCell c, bool open);
    // Closed for the next plans only (cleared by ClearBlocked).
    void Block(BotCell c);
    void ClearBlocked();
    bool Blocked(BotCell c) const;

    // The shortest walk from `from` to `to` over open, unblocked cells, both ends included;
    // the start and the goal may be blocked themselves. Empty when there is none.
    std::vector<BotCell> Path(BotCell from, BotCell to) const;
    // The shortest walk to the nearest of `goals`; empty when none is reachable.
    std::vector<BotCell> PathToAny(BotCell from, const std::vector<BotCell>& goals) const;
    // Which connected part of the open floor a cell belongs to (blocks left aside), -1 for a
    // closed cell: the two halves of a floor split by a wall have different parts.
    int Part(BotCell c) const;

private:
    int Index(BotCell c) const { return (c.z - originZ_) * width_ + (c.x - originX_); }

    int originX_ = 0;
    int originZ_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<char> open_;
    std::vector<char> blocked_;
    mutable std::vector<int> parts_;  // worked out when first asked after a change
};
