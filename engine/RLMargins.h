#pragma once

#include "common/RLGeometry.h"

#include <QObject>

namespace rl {

// The four margins of a site, in millimetres. The owning site listens to
// changed() to re-measure and redraw itself.
class TRLMargins : public QObject {
    Q_OBJECT
public:
    // defaultValue is what every side starts with: 10 for a report's page
    // margins, 0 everywhere else.
    explicit TRLMargins(QObject* owner = nullptr, double defaultValue = 0);

    double LeftMargin() const { return m_left; }
    double TopMargin() const { return m_top; }
    double RightMargin() const { return m_right; }
    double BottomMargin() const { return m_bottom; }
    double DefaultValue() const { return m_default; }

    void SetLeftMargin(double value) { setSide(m_left, value); }
    void SetTopMargin(double value) { setSide(m_top, value); }
    void SetRightMargin(double value) { setSide(m_right, value); }
    void SetBottomMargin(double value) { setSide(m_bottom, value); }

    void Assign(const TRLMargins& source);

    // Each side rounded to page pixels, as margins for shrinkByMargins.
    const TRect& Pixels() const { return m_pixels; }

signals:
    void changed();

private:
    void setSide(double& side, double value);
    void convertToPixels();

    double m_default;
    double m_left;
    double m_top;
    double m_right;
    double m_bottom;
    // Kept with the sides: every band asks for them on every row.
    TRect m_pixels;
};

}  // namespace rl
