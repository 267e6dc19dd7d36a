#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

// Lays the shown children of its object out in cells, row by row from the top left.
class GridLayout : public Behaviour {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns that fit the object's width when flexible, else what the constraint gives for count cells.
    int ColumnCount(int cellCount) const;
    void Layout() const;

    void OnUpdate() override { Layout(); }

  private:
    int ColumnCount(int cellCount, float width) const;
};

}  // namespace engine
