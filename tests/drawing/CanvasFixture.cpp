/*
 * Gives the drawing tests an image to paint on: the constructor fills the background and hands a
 * painter begun on the image to a Canvas. finish() ends painting so that count() and inkBox() can
 * scan the pixels, comparing RGB with alpha masked off.
 */
#include "CanvasFixture.h"

namespace rl::test {

CanvasImage::CanvasImage(int width, int height, QColor background)
    : m_image(width, height, QImage::Format_RGB32), m_background(background)
{
    m_image.fill(background);
    m_painter.begin(&m_image);
    m_canvas = std::make_unique<platform::Canvas>(m_painter);
}

const QImage& CanvasImage::finish()
{
    // The canvas was built on the painter, so it is released before the painter ends; the isActive
    // check lets finish() be called twice.
    m_canvas.reset();
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

int CanvasImage::count(const QRect& area, QColor color) const
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(x, y) == (color.rgb() & 0xFFFFFF);
    return n;
}

QRect CanvasImage::inkBox() const
{
    // Starts empty and grows by union, so an image with only background gives an empty rectangle.
    QRect box;
    const QRgb background = m_background.rgb() & 0xFFFFFF;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            if (at(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace rl::test
