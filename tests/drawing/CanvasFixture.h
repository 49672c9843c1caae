#pragma once

#include "platform/RLCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace rl::test {

// A white image with a canvas on it. finish() ends painting so that pixels
// can be read.
class CanvasImage {
public:
    explicit CanvasImage(int width = 40, int height = 40, QColor background = Qt::white);

    platform::Canvas& canvas() { return *m_canvas; }
    QPainter& painter() { return m_painter; }
    const QImage& finish();
    QRgb at(int x, int y) const { return m_image.pixel(x, y) & 0xFFFFFF; }
    // Pixels of a colour inside a rectangle of the finished image.
    int count(const QRect& area, QColor color) const;
    // The box around every pixel that differs from the background.
    QRect inkBox() const;

private:
    QImage m_image;
    QColor m_background;
    QPainter m_painter;
    std::unique_ptr<platform::Canvas> m_canvas;
};

}  // namespace rl::test
