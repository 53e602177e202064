/*
 * Measures and places children in equal cells. PreferredSize derives a column or row count from
 * the constraint and turns it into a size, while Arrange works out the counts again from the
 * actual rectangle, aligns the block of used cells and gives each child its cell. In Flexible mode
 * the height depends on the current width, so the width has to be settled before the height is
 * asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float GridLayoutGroup::MinSize(RectTransform& self, int axis) { return PreferredSize(self, axis); }

float GridLayoutGroup::PreferredSize(RectTransform& self, int axis) {
    int n = static_cast<int>(Children(self).size());
    if (axis == 0) {
        // Seven children in 3 fixed rows need ceil(2.333) = 3 columns; the small subtraction stops
        // rounding noise from adding one to an exact division. Flexible aims at a square: the root
        // of 7 is 2.65, so also 3 columns.
        int cols = constraint == Constraint::FixedColumnCount ? constraintCount
                   : constraint == Constraint::FixedRowCount
                       ? static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f))
                       : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        cols = std::max(1, cols);
        // The last cell has no gap after it: 3 columns of 100 with spacing 10 take 110 * 3 - 10 =
        // 320, plus padding.
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        float width = self.rect().width;
        // One spacing is added back because n cells have n - 1 gaps. A width of 320 without
        // padding gives 330 / 110 = 3 columns, not 2.
        int cols = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                            (cellSize.x + spacing.x))));
        rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
    }
    rows = std::max(1, rows);
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    auto kids = Children(self);
    int n = static_cast<int>(kids.size());
    // Also keeps the clamps below valid, as their upper bound is n.
    if (n == 0) return;
    float width = self.rect().width, height = self.rect().height;
    int countX = 1, countY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        countY = static_cast<int>(std::ceil(n / static_cast<float>(countX) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        countX = static_cast<int>(std::ceil(n / static_cast<float>(countY) - 0.001f));
    } else {
        // Cells with no positive step would divide by zero or less, so all children are allowed on
        // one line.
        countX = cellSize.x + spacing.x <= 0
                     ? n
                     : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        countY = cellSize.y + spacing.y <= 0
                     ? n
                     : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up
    // are the lower ones.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = countX;
        // Counts only cells in use, so two children in a five-column grid are aligned as a block
        // two cells wide.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    }
    float reqX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    float reqY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    float startX = StartOffset(self, 0, reqX), startY = StartOffset(self, 1, reqY);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 3 per row, child 4 lands in column 1 of row 1, both counted from zero.
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Filling from the right mirrors the column: of 3, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(kids[i], 0, startX + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(kids[i], 1, startY + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
