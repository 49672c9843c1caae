#pragma once

#include "engine/RLCustomBand.h"

namespace rl {

// A detail band whose records go into the cells of a grid: ColCount columns
// side by side, filled row by row or column by column.
class TRLCustomDetailGrid : public TRLCustomBand {
    Q_OBJECT
public:
    explicit TRLCustomDetailGrid(QObject* owner = nullptr);

    // Below 1 counts as 1.
    int ColCount() const { return m_colCount; }
    void SetColCount(int value);
    // Millimetres.
    double ColSpacing() const { return m_colSpacing; }
    void SetColSpacing(double value);
    // Millimetres; 0 shares the band's width among the columns.
    double ColWidth() const { return m_colWidth; }
    void SetColWidth(double value);
    TRLDetailGridOrganization Organization() const { return m_organization; }
    void SetOrganization(TRLDetailGridOrganization value) { m_organization = value; }

    int ColIndex() const { return m_colIndex; }
    int RowIndex() const { return m_rowIndex; }

    // The cell (col, row) in the grid's own coordinates.
    TRect CellRect(int col, int row) const;

    void PlaceForPrint() override;
    bool FitsOnPage(int height, int& available) override;
    void MoveToNewPage() override;
    void AdvanceRow(int height) override;
    void ResetPrint() override;
    void PageStarted() override;

protected:
    void BeforeOpenSurface() override;
    void AfterCloseSurface() override;

private:
    int cellTop() const;
    void rearrangeParent();

    int m_colCount = 1;
    double m_colSpacing = 0;
    double m_colWidth = 0;
    TRLDetailGridOrganization m_organization = goInRows;
    int m_colIndex = 0;
    int m_rowIndex = 0;
    int m_topRow = 0;
    int m_bottomRow = 0;
};

// The published detail grid.
class TRLDetailGrid : public TRLCustomDetailGrid {
    Q_OBJECT
public:
    using TRLCustomDetailGrid::TRLCustomDetailGrid;
};

}  // namespace rl
