#pragma once

// Building small report layouts in code and reading back what was recorded
// on the prepared pages.

#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLTextObject.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace rl::test {

// A plain control that records its print text at its bounds, so that tests
// find where its band landed. The text comes from a function, read when the
// control prints (a record number, a copy number, ...).
class TextMarker : public TRLCustomControl {
public:
    explicit TextMarker(TRLCustomControl* site, QString text = {}, int top = 0, int height = 0)
        : TRLCustomControl(site), m_text(std::move(text))
    {
        SetParentControl(site);
        SetBounds(0, top, 50, height > 0 ? height : site->Height());
    }

    std::function<QString()> textSource;
    // Extra height the control takes when it prints (a growing memo).
    int growBy = 0;

    void Render() override
    {
        TRLCustomControl::Render();
        ParentSurface()->TextRect(PrintRect(), Left(), Top(), Caption(), mtaLeft, mtlTop,
                                  tfAutoSize | tfKeepWhole);
    }
    QSize MeasureSize() override
    {
        return AutoSize() ? QSize(Width(), m_designHeight + growBy) : QSize(Width(), Height());
    }
    TRLAutoSizeDims AutoSizeDims() const override { return adHeight; }

    void remember() { m_designHeight = Height(); }

protected:
    QString OwnText() const override { return textSource ? textSource() : m_text; }

private:
    QString m_text;
    int m_designHeight = 0;
};

// One recorded text: on which page, where, and what.
struct PlacedText {
    int page;
    QString text;
    TRect bounds;
};

inline std::vector<PlacedText> placedTexts(TRLGraphicStorage& store)
{
    std::vector<PlacedText> out;
    for (int i = 0; i < store.PageCount(); ++i) {
        TRLPageLock page = store.GetPage(i);
        for (int j = 0; j < page->objectCount(); ++j) {
            const TRLGraphicObject& object = page->object(j);
            if (object.typeCode() == otText)
                out.push_back({i, static_cast<const TRLTextObject&>(object).text(), object.bounds()});
        }
    }
    return out;
}

// The texts as "page:text@top", in recording order.
inline QStringList textRows(TRLGraphicStorage& store)
{
    QStringList rows;
    for (const PlacedText& t : placedTexts(store))
        rows << QStringLiteral("%1:%2@%3").arg(t.page).arg(t.text).arg(t.bounds.top);
    return rows;
}

// Takes the preparation error text instead of a message box.
class CapturedMessages {
public:
    CapturedMessages()
    {
        reportHooks().showMessage = [this](const QString& text) { messages << text; };
    }
    ~CapturedMessages() { reportHooks().showMessage = nullptr; }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    QStringList messages;
};

// A report without progress window, with bands added by the helpers below.
class ReportLayout {
public:
    ReportLayout()
    {
        report.setObjectName(QStringLiteral("RLReport1"));
        report.SetShowProgress(false);
    }

    template <class Band = TRLBand>
    Band& addBand(TRLBandType type, int height, const QString& text = {})
    {
        auto* band = new Band(&report);
        band->SetParentControl(&report);
        band->SetBandType(type);
        band->SetHeight(height);
        if (!text.isNull())
            new TextMarker(band, text);
        return *band;
    }

    // A detail band whose marker shows the record number.
    TRLBand& addRecordBand(int height)
    {
        TRLBand& band = addBand(btDetail, height);
        auto* marker = new TextMarker(&band);
        marker->textSource = [this] { return QString::number(report.RecNo()); };
        return band;
    }

    // OnNeedData handing out count records.
    void needRecords(int count)
    {
        report.OnNeedData = [this, count](QObject*, bool& more) { more = m_given++ < count; };
    }

    TRLReport report;

private:
    int m_given = 0;
};

}  // namespace rl::test
