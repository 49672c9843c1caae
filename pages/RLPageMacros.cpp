// The page macros a surface carries ("Orientation", "PaperWidth",
// "PaperHeight") and the report-wide ones of a page store.
#include "pages/RLGraphicStorage.h"
#include "pages/RLGraphicSurface.h"

#include "common/RLRound.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

int TRLGraphicSurface::Orientation() const
{
    return m_macros.integerValue(u"Orientation"_s, 1);
}

void TRLGraphicSurface::setOrientation(int orientation)
{
    m_macros.setValue(u"Orientation"_s, QString::number(orientation));
}

double TRLGraphicSurface::PaperWidth() const
{
    return m_macros.millimetres(u"PaperWidth"_s);
}

void TRLGraphicSurface::setPaperWidth(double millimetres)
{
    m_macros.setMillimetres(u"PaperWidth"_s, millimetres);
}

double TRLGraphicSurface::PaperHeight() const
{
    return m_macros.millimetres(u"PaperHeight"_s);
}

void TRLGraphicSurface::setPaperHeight(double millimetres)
{
    m_macros.setMillimetres(u"PaperHeight"_s, millimetres);
}

namespace {

int pixelsFromMillimetres(double millimetres)
{
    return millimetres < 0 ? -1 : roundToInt(millimetres * 96 / 25.4);
}

}  // namespace

std::optional<QString> TRLGraphicStorage::findMacro(const QString& name) const
{
    std::lock_guard guard(m_lock);
    noteRead(name);
    return m_macros.find(name);
}

void TRLGraphicStorage::setMacro(const QString& name, const QString& value)
{
    std::lock_guard guard(m_lock);
    m_macros.setValue(name, value);
}

int TRLGraphicStorage::FirstPageNumber() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"FirstPageNumber"_s);
    return m_macros.integerValue(u"FirstPageNumber"_s, 0);
}

void TRLGraphicStorage::setFirstPageNumber(int value)
{
    setMacro(u"FirstPageNumber"_s, QString::number(value));
}

int TRLGraphicStorage::LastPageNumber() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"LastPageNumber"_s);
    return m_macros.integerValue(u"LastPageNumber"_s, 0);
}

void TRLGraphicStorage::setLastPageNumber(int value)
{
    setMacro(u"LastPageNumber"_s, QString::number(value));
}

QString TRLGraphicStorage::Title() const
{
    return findMacro(u"Title"_s).value_or(QString());
}

void TRLGraphicStorage::setTitle(const QString& value)
{
    setMacro(u"Title"_s, value);
}

int TRLGraphicStorage::Orientation() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"Orientation"_s);
    return m_macros.integerValue(u"Orientation"_s, 1);
}

void TRLGraphicStorage::setOrientation(int value)
{
    setMacro(u"Orientation"_s, QString::number(value));
}

double TRLGraphicStorage::PaperWidth() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"PaperWidth"_s);
    return m_macros.millimetres(u"PaperWidth"_s);
}

void TRLGraphicStorage::setPaperWidth(double millimetres)
{
    std::lock_guard guard(m_lock);
    m_macros.setMillimetres(u"PaperWidth"_s, millimetres);
}

double TRLGraphicStorage::PaperHeight() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"PaperHeight"_s);
    return m_macros.millimetres(u"PaperHeight"_s);
}

void TRLGraphicStorage::setPaperHeight(double millimetres)
{
    std::lock_guard guard(m_lock);
    m_macros.setMillimetres(u"PaperHeight"_s, millimetres);
}

int TRLGraphicStorage::Width() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"Width"_s);
    return m_macros.integerValue(u"Width"_s, 0);
}

void TRLGraphicStorage::setWidth(int value)
{
    setMacro(u"Width"_s, QString::number(value));
}

int TRLGraphicStorage::Height() const
{
    std::lock_guard guard(m_lock);
    noteRead(u"Height"_s);
    return m_macros.integerValue(u"Height"_s, 0);
}

void TRLGraphicStorage::setHeight(int value)
{
    setMacro(u"Height"_s, QString::number(value));
}

double TRLGraphicStorage::OrientedWidth() const
{
    return Orientation() == 1 ? PaperWidth() : PaperHeight();
}

double TRLGraphicStorage::OrientedHeight() const
{
    return Orientation() == 1 ? PaperHeight() : PaperWidth();
}

int TRLGraphicStorage::OrientedWidthPixels() const
{
    return pixelsFromMillimetres(OrientedWidth());
}

int TRLGraphicStorage::OrientedHeightPixels() const
{
    return pixelsFromMillimetres(OrientedHeight());
}

}  // namespace rl
