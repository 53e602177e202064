/*
 * Holds the floor as flat row-by-row arrays and searches them for connected parts and shortest
 * walks. Open cells describe the lasting floor, while blocked cells are a separate layer that only
 * the path search heeds. Callers block cells before asking for a path and clear them before the
 * next plan. Part labels are cached and dropped whenever a cell is opened or closed.
 */
#include "game/bots/BotGrid.h"

#include <algorithm>
#include <deque>

// Every cell starts closed. The arrays are sized from the clamped width_ and height_, which works
// because those members are declared before them.
BotGrid::BotGrid(int originX, int originZ, int width, int height)
    : originX_(originX),
      originZ_(originZ),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      open_(static_cast<size_t>(width_ * height_), 0),
      blocked_(static_cast<size_t>(width_ * height_), 0) {}

bool BotGrid::Inside(BotCell c) const {
    return c.x >= originX_ && c.z >= originZ_ && c.x < originX_ + width_ &&
           c.z < originZ_ + height_;
}

bool BotGrid::Open(BotCell c) const {
    return Inside(c) && open_[static_cast<size_t>(Index(c))];
}

void BotGrid::SetOpen(BotCell c, bool open) {
    if (!Inside(c)) return;
    open_[static_cast<size_t>(Index(c))] = open ? 1 : 0;
    parts_.clear();
}

// Flood-fills the whole floor on the first call after a change and answers from the labels until
// SetOpen clears them.
int BotGrid::Part(BotCell c) const {
    if (!Open(c)) return -1;
    if (parts_.empty()) {
        parts_.assign(open_.size(), -1);
        int next = 0;
        std::vector<int> stack;
        for (size_t i = 0; i < open_.size(); ++i) {
            if (!open_[i] || parts_[i] != -1) continue;
            // Labelled when pushed, not when popped, so no cell enters the stack twice.
            parts_[i] = next;
            stack.push_back(static_cast<int>(i));
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                // Reverses Index: with origin (-3, -2) and width 7, cell (0, 0) is index 17, and
                // 17 % 7 = 3 and 17 / 7 = 2 lead back to it.
                const BotCell here{originX_ + at % width_, originZ_ + at / width_};
                for (BotCell n : {BotCell{here.x + 1, here.z}, BotCell{here.x - 1, here.z},
                                  BotCell{here.x, here.z + 1}, BotCell{here.x, here.z - 1}}) {
                    // Open also rejects cells outside the grid, so it must come before Index is
                    // used on the array.
                    if (!Open(n) || parts_[static_cast<size_t>(Index(n))] != -1) continue;
                    parts_[static_cast<size_t>(Index(n))] = next;
                    stack.push_back(Index(n));
                }
            }
            ++next;
        }
    }
    return parts_[static_cast<size_t>(Index(c))];
}

void BotGrid::Block(BotCell c) {
    if (Inside(c)) blocked_[static_cast<size_t>(Index(c))] = 1;
}

void BotGrid::ClearBlocked() {
    std::fill(blocked_.begin(), blocked_.end(), 0);
}

bool BotGrid::Blocked(BotCell c) const {
    return Inside(c) && blocked_[static_cast<size_t>(Index(c))];
}

std::vector<BotCell> BotGrid::Path(BotCell from, BotCell to) const {
    return PathToAny(from, {to});
}

// Breadth-first search from the start. Cells leave the queue in order of distance, so the first
// goal taken out is a nearest one. Closed goals are ignored, and a start that is itself a goal
// gives a path of one cell.
std::vector<BotCell> BotGrid::PathToAny(BotCell from, const std::vector<BotCell>& goals) const {
    if (!Inside(from) || goals.empty()) return {};
    std::vector<char> goal(open_.size(), 0);
    bool any = false;
    for (BotCell g : goals) {
        if (Open(g)) {
            goal[static_cast<size_t>(Index(g))] = 1;
            any = true;
        }
    }
    if (!any) return {};
    std::vector<int> cameFrom(open_.size(), -1);
    const int start = Index(from);
    // The start is its own predecessor, which marks it visited and ends the walk back.
    cameFrom[static_cast<size_t>(start)] = start;
    std::deque<int> frontier{start};
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!frontier.empty()) {
        const int at = frontier.front();
        frontier.pop_front();
        const BotCell c{originX_ + at % width_, originZ_ + at / width_};
        if (goal[static_cast<size_t>(at)]) {
            std::vector<BotCell> path;
            for (int i = at;; i = cameFrom[static_cast<size_t>(i)]) {
                path.push_back({originX_ + i % width_, originZ_ + i / width_});
                if (i == start) break;
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const auto& s : kSteps) {
            const BotCell n{c.x + s[0], c.z + s[1]};
            if (!Open(n)) continue;
            const int ni = Index(n);
            if (cameFrom[static_cast<size_t>(ni)] != -1) continue;
            // A blocked goal may still be entered, so a bot can walk to a cell where an item lies.
            if (blocked_[static_cast<size_t>(ni)] && !goal[static_cast<size_t>(ni)]) continue;
            cameFrom[static_cast<size_t>(ni)] = at;
            frontier.push_back(ni);
        }
    }
    return {};
}
