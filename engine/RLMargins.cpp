/*
 * Keeps a site's four margins in millimetres, with a pixel copy rebuilt whenever a side changes.
 * changed is emitted only when a value really changes.
 */
#include "engine/RLMargins.h"

#include "engine/RLUnits.h"

namespace rl {

TRLMargins::TRLMargins(QObject* owner, double defaultValue)
    : QObject(owner),
      m_default(defaultValue),
      m_left(defaultValue),
      m_top(defaultValue),
      m_right(defaultValue),
      m_bottom(defaultValue)
{
    // The pixel rect is ready before any setter runs.
    convertToPixels();
}

void TRLMargins::Assign(const TRLMargins& source)
{
    SetLeftMargin(source.m_left);
    SetTopMargin(source.m_top);
    SetRightMargin(source.m_right);
    SetBottomMargin(source.m_bottom);
}

void TRLMargins::convertToPixels()
{
    m_pixels = {millimetersToPixels(m_left), millimetersToPixels(m_top), millimetersToPixels(m_right),
                millimetersToPixels(m_bottom)};
}

void TRLMargins::setSide(double& side, double value)
{
    // Equal values return early, so Assign from an identical set emits nothing.
    if (side == value)
        return;
    side = value;
    convertToPixels();
    emit changed();
}

}  // namespace rl
