#pragma once

// Saving pages as an Excel 97-2003 workbook: one worksheet per page, the
// page's texts in a grid of cells. The workbook model is in
// output/xls/RLXLSWorkbook.h, the file in output/xls/RLXLSFile.h.

#include "output/RLFilters.h"
#include "output/xls/RLXLSWorkbook.h"

#include <memory>

namespace rl {

class TRLXLSStreamWriter;

enum TRLXLSFilterOption : unsigned { foFindValueCells = 1 };
using TRLXLSFilterOptions = unsigned;  // TRLXLSFilterOption bits

class TRLXLSFilter : public TRLCustomSaveFilter {
    Q_OBJECT
public:
    explicit TRLXLSFilter(QObject* owner = nullptr);
    ~TRLXLSFilter() override;

    // With foFindValueCells, texts that read as numbers in the locale's
    // notation become number cells.
    TRLXLSFilterOptions Options = 0;

    const TRLXLSPageSetup& PageSetup() const { return m_workbook.pageSetup(); }
    // Copies the settings into the workbook's own.
    void setPageSetup(const TRLXLSPageSetup& setup) { m_workbook.pageSetup() = setup; }

    // The worksheets of the last document, kept until the next one starts.
    // Each one's cells are written out as soon as its page is done and
    // are not kept: a note of thousands of pages would not fit in memory.
    const TRLXLSWorkbook& Workbook() const { return m_workbook; }

    // Opens the file (so that a name that cannot be written fails before any
    // page is done) and removes the worksheets of an earlier document.
    void StartDocument() override;
    // Writes the workbook and puts the file in place.
    void FinishDocument() override;
    void OpenNextPage() override {}
    void RenderPage(TRLGraphicSurface& surface) override;
    void AbandonDocument() override;

private:
    TRLXLSWorkbook m_workbook;
    std::unique_ptr<TRLXLSStreamWriter> m_stream;
    QIODevice* m_output = nullptr;
};

}  // namespace rl
