#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"

#include <QColor>
#include <QObject>

namespace rl {

class TRLGraphicSurface;

// A colour gradient over a site, from the site's colour to OppositeColor, in
// strips Granularity pixels thick.
class TRLDegradeEffect : public QObject {
    Q_OBJECT
public:
    explicit TRLDegradeEffect(QObject* owner = nullptr) : QObject(owner) {}

    TRLDegradeDirection Direction() const { return m_direction; }
    void SetDirection(TRLDegradeDirection value) { m_direction = value; }
    QColor OppositeColor() const { return m_oppositeColor; }
    void SetOppositeColor(const QColor& value) { m_oppositeColor = value; }
    int Granularity() const { return m_granularity; }
    // Values below 1 are refused (the old value stays).
    void SetGranularity(int value);

    // Records one filled strip per Granularity pixels across rect, the last
    // one cut at rect's edge; nothing when Direction is ddNone.
    void Render(TRLGraphicSurface& surface, const TRect& rect, const QColor& startColor) const;

private:
    TRLDegradeDirection m_direction = ddNone;
    QColor m_oppositeColor = Qt::black;
    int m_granularity = 1;
};

}  // namespace rl
