#pragma once

#include "common/RLGeometry.h"
#include "output/RLFilters.h"

namespace rl {

// Prints the pages on the printer in use (SharedPrinter), at their real
// size. Each page sets the paper it needs; a page whose paper or orientation
// differs from the open job's ends that job and starts another, so the
// print service always gets paper and orientation of a job together. The
// first job opens with the first page printed; a run without pages sends
// nothing.
class TRLSpoolFilter : public TRLCustomPrintFilter {
    Q_OBJECT
public:
    explicit TRLSpoolFilter(QObject* owner = nullptr);
    ~TRLSpoolFilter() override;

    void StartDocument() override;
    void FinishDocument() override;
    void OpenNextPage() override;
    void RenderPage(TRLGraphicSurface& surface) override;

    // How many jobs the last run sent (one per change of paper, none for a
    // range without pages).
    int JobCount() const { return m_jobCount; }

private:
    // True when it started a new job.
    bool ApplyPaper(int orientation, double widthMm, double heightMm);

    TRect m_printerRect;
    bool m_jobStarted = false;
    bool m_pageWanted = false;
    double m_paperWidth = 0;
    double m_paperHeight = 0;
    int m_orientation = 0;
    // The clerk's copies hold for every job of the run, not only the first.
    int m_copies = 1;
    int m_jobCount = 0;
    QString m_documentName;
};

}  // namespace rl
