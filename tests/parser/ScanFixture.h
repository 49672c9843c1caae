/*
 * A QObject that publishes, through Qt's meta-object system, one property of each kind the formula
 * tests read: int, double, enum, flags, object pointer, QSize and bool. Only Count can be written;
 * every other value is fixed except Partner, which setPartner sets and which starts as nullptr.
 */
#pragma once

#include <QObject>
#include <QSize>

namespace rl::test {

// A component with published properties of the kinds a formula reads.
class ScanBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ count WRITE setCount)
    Q_PROPERTY(double Ratio READ ratio)
    Q_PROPERTY(Shape Form READ form)
    Q_PROPERTY(Sides Edges READ edges)
    Q_PROPERTY(QObject* Partner READ partner)
    Q_PROPERTY(QSize Extent READ extent)
    Q_PROPERTY(bool Shown READ shown)
public:
    enum Shape { shRound, shSquare };
    Q_ENUM(Shape)
    enum Side { sdLeft = 1, sdTop = 2, sdRight = 4 };
    // Edges returns sdLeft | sdRight, which a formula shows as "[sdLeft,sdRight]".
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    using QObject::QObject;

    int count() const { return m_count; }
    void setCount(int value) { m_count = value; }
    double ratio() const { return 0.5; }
    Shape form() const { return shSquare; }
    Sides edges() const { return Sides(sdLeft) | sdRight; }
    QObject* partner() const { return m_partner; }
    void setPartner(QObject* value) { m_partner = value; }
    // A QSize property, which the scan tests expect to be reported as an undefined identifier.
    QSize extent() const { return {1, 2}; }
    bool shown() const { return true; }

private:
    // Starts at 3, the value that Box.Count reads.
    int m_count = 3;
    QObject* m_partner = nullptr;
};

}  // namespace rl::test
