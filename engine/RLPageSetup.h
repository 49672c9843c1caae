#pragma once

#include "engine/RLTypes.h"

#include <QObject>
#include <QSize>

#include <optional>

namespace rl {

// The report's paper. Sizes are portrait millimetres; the report listens to
// changed() to refresh its printer metrics, re-measure and redraw.
class TRLPageSetup : public QObject {
    Q_OBJECT
public:
    explicit TRLPageSetup(QObject* owner = nullptr);

    TRLPaperSize PaperSize() const { return m_paperSize; }
    TRLPageOrientation Orientation() const { return m_orientation; }
    double PaperWidth() const { return m_paperWidth; }
    double PaperHeight() const { return m_paperHeight; }
    bool ForceEmulation() const { return m_forceEmulation; }

    // A size other than fpCustom brings its width and height from the table.
    void SetPaperSize(TRLPaperSize value);
    void SetOrientation(TRLPageOrientation value);
    // Only a custom size takes a width or height, and only a positive one.
    void SetPaperWidth(double value);
    void SetPaperHeight(double value);
    void SetForceEmulation(bool value) { m_forceEmulation = value; }

    void Assign(const TRLPageSetup& source);

    // The sheet as it lies on the page: width and height swap in landscape.
    double OrientedWidth() const;
    double OrientedHeight() const;

    // The report's size in page pixels; none for fpDefault, where the report
    // keeps the size it has.
    std::optional<QSize> ReportSize() const;

signals:
    void changed();

private:
    void setCustomSide(double& side, double value);

    TRLPaperSize m_paperSize = fpA4;
    TRLPageOrientation m_orientation = poPortrait;
    double m_paperWidth = 210;
    double m_paperHeight = 297;
    bool m_forceEmulation = false;
};

}  // namespace rl
