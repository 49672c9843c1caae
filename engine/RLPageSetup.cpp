/*
 * Holds a report's paper size, orientation and dimensions in millimetres, and emits changed on
 * each real change. Listed sizes take their dimensions from the paper table. Width and height can
 * be set by hand only for fpCustom.
 */
#include "engine/RLPageSetup.h"

#include "engine/RLPaperTable.h"
#include "engine/RLUnits.h"

namespace rl {

TRLPageSetup::TRLPageSetup(QObject* owner) : QObject(owner) {}

void TRLPageSetup::SetPaperSize(TRLPaperSize value)
{
    if (value == m_paperSize)
        return;
    m_paperSize = value;
    // Choosing a listed size overwrites hand-set dimensions; switching to fpCustom keeps the
    // current ones.
    if (value != fpCustom) {
        m_paperWidth = paperInfo(value).width;
        m_paperHeight = paperInfo(value).height;
    }
    emit changed();
}

void TRLPageSetup::SetOrientation(TRLPageOrientation value)
{
    if (value == m_orientation)
        return;
    m_orientation = value;
    emit changed();
}

void TRLPageSetup::SetPaperWidth(double value)
{
    setCustomSide(m_paperWidth, value);
}

void TRLPageSetup::SetPaperHeight(double value)
{
    setCustomSide(m_paperHeight, value);
}

void TRLPageSetup::setCustomSide(double& side, double value)
{
    // Zero or negative sizes, and any size set while not fpCustom, are ignored without an error.
    if (m_paperSize != fpCustom || value <= 0 || value == side)
        return;
    side = value;
    emit changed();
}

void TRLPageSetup::Assign(const TRLPageSetup& source)
{
    // The paper size goes first, so a custom source's width and height pass the fpCustom check.
    SetPaperSize(source.m_paperSize);
    SetOrientation(source.m_orientation);
    SetPaperWidth(source.m_paperWidth);
    SetPaperHeight(source.m_paperHeight);
    SetForceEmulation(source.m_forceEmulation);
}

double TRLPageSetup::OrientedWidth() const
{
    // Landscape swaps the sides: 210 x 297 paper is 297 wide.
    return m_orientation == poLandscape ? m_paperHeight : m_paperWidth;
}

double TRLPageSetup::OrientedHeight() const
{
    return m_orientation == poLandscape ? m_paperWidth : m_paperHeight;
}

std::optional<QSize> TRLPageSetup::ReportSize() const
{
    // fpDefault has no size of its own, so callers get no value.
    if (m_paperSize == fpDefault)
        return std::nullopt;
    return QSize(millimetersToPixels(OrientedWidth()), millimetersToPixels(OrientedHeight()));
}

}  // namespace rl

