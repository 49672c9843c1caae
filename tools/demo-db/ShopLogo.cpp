/*
 * Draws the shop's logo into an in-memory RGB image and returns it encoded as BMP bytes.
 * shopLogoBitmap paints the dark-blue rounded badge, then the roof line, then the lettering, in
 * that order so each layer lies over the one before.
 */
#include "tools/demo-db/ShopLogo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

constexpr int logoWidth = 160;
constexpr int logoHeight = 124;

void drawRoof(QPainter& painter)
{
    // The three points make an inverted V across the top of the badge, peaking at (80, 12).
    const QPointF roof[] = {{18, 58}, {80, 12}, {142, 58}};
    painter.setPen(QPen(QColor(0xE3, 0x6C, 0x0A), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(roof, 3);
}

void drawLettering(QPainter& painter)
{
    QFont initials(u"Arial"_s);
    initials.setPixelSize(40);
    initials.setBold(true);
    painter.setFont(initials);
    painter.setPen(Qt::white);
    // The rectangles span the full logo width, so AlignCenter centres the initials and caption
    // horizontally.
    painter.drawText(QRect(0, 46, logoWidth, 44), Qt::AlignCenter, u"SJ"_s);
    QFont caption(u"Arial"_s);
    caption.setPixelSize(13);
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(QRect(0, 92, logoWidth, 24), Qt::AlignCenter, u"MATERIAIS"_s);
}

}  // namespace

QByteArray shopLogoBitmap()
{
    QImage image(logoWidth, logoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath badge;
    // The badge is inset 4 pixels on every side, with corners of radius 14.
    badge.addRoundedRect(QRectF(4, 4, logoWidth - 8, logoHeight - 8), 14, 14);
    painter.fillPath(badge, QColor(0x12, 0x3C, 0x73));
    drawRoof(painter);
    drawLettering(painter);
    // Painting is ended before the image is encoded, so every stroke is in it.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace rl::demo
