/*
 * Produces the point lists of the built-in shapes and converts between point lists and DrawData
 * text. shapeDrawData writes a kind's points as "x y" lines, which parseDrawData reads back. The
 * ellipse has 36 points on a circle of radius 1000 around (1000, 1000), so every coordinate stays
 * within 0..2000.
 */
#include "engine/controls/RLDrawShape.h"

#include "common/RLRound.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr int kEllipsePoints = 36;

TPointArray ellipsePoints()
{
    TPointArray points;
    for (int i = 0; i < kEllipsePoints; ++i) {
        const double a = 2 * std::numbers::pi * i / kEllipsePoints;
        // Point i sits at 10·i degrees; i = 9 gives (1000, 2000).
        points.append({roundToInt(std::cos(a) * 1000 + 1000), roundToInt(std::sin(a) * 1000 + 1000)});
    }
    return points;
}

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c.unicode() == 26;
}

}  // namespace

TPointArray shapePoints(TRLDrawKind kind)
{
    switch (kind) {
    case dkRectangle: return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    case dkLine: return {{0, 0}, {1, 0}};
    case dkTriangle: return {{0, 87}, {50, 0}, {100, 87}};
    case dkElipse: return ellipsePoints();
    case dkArrow: return {{0, 2}, {5, 2}, {5, 0}, {8, 3}, {5, 6}, {5, 4}, {0, 4}};
    case dkCustom: break;
    }
    return {};
}

QStringList shapeDrawData(TRLDrawKind kind)
{
    QStringList lines;
    for (const QPoint& p : shapePoints(kind))
        lines.append(QString::number(p.x()) + u' ' + QString::number(p.y()));
    return lines;
}

TPointArray parseDrawData(const QStringList& lines)
{
    const QString text = lines.join(u'\n');
    QList<int> numbers;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (isSeparator(c)) {
            ++i;
        } else if (c >= u'0' && c <= u'9') {
            qint64 value = 0;
            for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
                value = std::min<qint64>(value * 10 + (text.at(i).unicode() - u'0'), INT_MAX);
            numbers.append(static_cast<int>(value));
        } else {
            break;
        }
    }
    TPointArray points;
    // Numbers are paired in order, so "1 2 3" gives only the point (1, 2).
    for (qsizetype n = 0; n + 1 < numbers.size(); n += 2)
        points.append({numbers.at(n), numbers.at(n + 1)});
    return points;
}

}  // namespace rl
