/*
 * Keeps an optional picture on an image control and records it in one of three ways; the
 * data-bound subclass reloads the picture from its field at every Render. SetPicture treats a null
 * image as no picture. Under AutoSize it refits the bounds only when kind or pixels actually
 * changed. Scaled is tested before Stretch, and the two setters never leave both on.
 */
#include "engine/controls/RLDBImage.h"

#include "engine/RLBorderExtent.h"

namespace rl {

namespace {

bool samePicture(const std::optional<platform::Picture>& a, const std::optional<platform::Picture>& b)
{
    // Two missing pictures are equal; a missing one and a present one are not.
    if (!a || !b)
        return !a && !b;
    return a->kind == b->kind && a->image == b->image;
}

}  // namespace

TRLCustomImage::TRLCustomImage(QObject* owner) : TRLCustomControl(owner)
{
    SetBounds(0, 0, 105, 105);
}

void TRLCustomImage::SetPicture(std::optional<platform::Picture> value)
{
    if (value && value->image.isNull())
        value.reset();
    const bool changed = !samePicture(m_picture, value);
    m_picture = std::move(value);
    if (changed && AutoSize())
        FitBounds();
}

void TRLCustomImage::SetStretch(bool value)
{
    m_stretch = value;
    if (value)
        m_scaled = false;
}

void TRLCustomImage::SetScaled(bool value)
{
    m_scaled = value;
    if (value)
        m_stretch = false;
}

QSize TRLCustomImage::MeasureSize()
{
    if (!AutoSize() || !m_picture)
        return TRLCustomControl::MeasureSize();
    // With AutoSize, the image's pixel size plus the borders sets both width and height.
    return addBorderExtent(m_picture->image.size(), *Borders(), BorderQuality(), adWidth | adHeight);
}

void TRLCustomImage::Render()
{
    TRLCustomControl::Render();
    if (!m_picture)
        return;
    TRLGraphicSurface& surface = *ParentSurface();
    NewGroup();
    const TRect r = ContentRect();
    if (m_scaled)
        surface.DrawScaled(r, *m_picture, m_center);
    else if (m_stretch)
        surface.StretchDraw(r, *m_picture, false);
    else
        surface.DrawClipped(r, *m_picture, m_center);
}

std::optional<platform::Picture> TRLCustomDBImage::fieldPicture() const
{
    const platform::TDataSet* dataSet = m_data.ReadyDataSet();
    const platform::TField* field = dataSet ? m_data.Field(*dataSet, *this) : nullptr;
    // No ready dataset, no field, or a null image all give no picture, so only the base control is
    // drawn.
    if (!field)
        return std::nullopt;
    QImage image = field->asPicture();
    if (image.isNull())
        return std::nullopt;
    return platform::Picture{platform::Picture::Kind::Bitmap, std::move(image)};
}

void TRLCustomDBImage::Render()
{
    // Going through SetPicture lets a changed field image refit an AutoSize control before it is
    // drawn.
    SetPicture(fieldPicture());
    TRLCustomImage::Render();
}

}  // namespace rl
