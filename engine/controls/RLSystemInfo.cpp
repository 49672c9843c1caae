/*
 * Supplies the caption of a system-information control. While the report prepares, OwnText asks
 * infoValue for the chosen item, reading the parent report, pager, band and skipper, and fits the
 * value into Text through placePieces; otherwise it shows a placeholder. A value holding the clear
 * marker gives an empty caption. The setters re-set the caption at once, so it follows Info and
 * Text.
 */
#include "engine/controls/RLSystemInfo.h"

#include "common/RLConsts.h"
#include "platform/db/FieldText.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

const QString kClear = u"^CLEAR"_s;
const QString kLastPageMacro = u"{LastPageNumber}"_s;

QString infoName(TRLInfoType info)
{
    // Indexed by the enum's integer value, so the order must follow TRLInfoType's; an index past
    // the list gives an empty name.
    static const QStringList names{
        u"CarbonCopy"_s, u"Date"_s, u"DetailCount"_s, u"FullDate"_s, u"Hour"_s, u"Junction"_s,
        u"LastPageNumber"_s, u"Mend"_s, u"Now"_s, u"PageNumber"_s, u"PagePreview"_s, u"Title"_s,
        u"RecNo"_s, u"CopyNo"_s,
    };
    return names.value(info);
}

// The text up to its first "|", with each "#" taking the next piece of the
// value in turn; pieces without a "#" left go at the end.
QString placePieces(const QString& text, const QString& value)
{
    QString result = text.left(text.indexOf(u'|'));
    qsizetype from = 0;
    // Example: text "Page # of #" and value "3\t{LastPageNumber}" give "Page 3 of
    // {LastPageNumber}". The from index moves past each inserted piece, so a "#" inside it is
    // never replaced.
    for (const QString& piece : value.split(u'\t')) {
        const qsizetype mark = from < result.size() ? result.indexOf(u'#', from) : -1;
        if (mark < 0) {
            result += piece;
            from = result.size();
        } else {
            result.replace(mark, 1, piece);
            from = mark + piece.size();
        }
    }
    return result;
}

}  // namespace

TRLCustomSystemInfo::TRLCustomSystemInfo(QObject* owner) : TRLCustomLabel(owner)
{
    startCaption();
}

void TRLCustomSystemInfo::SetInfo(TRLInfoType value)
{
    m_info = value;
    refreshCaption();
}

void TRLCustomSystemInfo::SetText(const QString& value)
{
    m_text = value;
    refreshCaption();
}

QString TRLCustomSystemInfo::OwnText() const
{
    if (!Preparing())
        return placeholder();
    const QString value = infoValue();
    if (value.contains(kClear))
        return {};
    return placePieces(m_text, value);
}

QString TRLCustomSystemInfo::placeholder() const
{
    if (!FriendlyName().isEmpty())
        return FriendlyName();
    return u'(' + infoName(m_info) + u')';
}

std::pair<QString, QString> TRLCustomSystemInfo::alternatives(const QString& first,
                                                              const QString& second) const
{
    // This is the part between the first and second "|": Text "#|more;last" gives "more" and
    // "last".
    const QString part = m_text.section(u'|', 1, 1);
    const qsizetype split = part.indexOf(u';');
    const QString a = split < 0 ? part : part.left(split);
    const QString b = split < 0 ? QString() : part.mid(split + 1);
    return {a.isEmpty() ? first : a, b.isEmpty() ? second : b};
}

QString TRLCustomSystemInfo::infoValue() const
{
    const TRLCustomControl* report = FindParentReport();
    const TRLCustomControl* pager = FindParentPager();
    const TRLCustomControl* band = FindParentBand();
    const TRLCustomControl* skipper = FindParentSkipper();
    // Without a parent report the dates come from an invalid QDateTime and the page number is 0.
    const QDateTime start = report ? report->StartDateTime() : QDateTime();
    const QLocale locale;
    const int pageNumber = report ? report->PageNumber() : 0;
    const int detailCount = pager ? pager->DetailCount() : 0;
    switch (m_info) {
    case itCarbonCopy: return QString::number(band ? band->CarbonCopyNo() + 1 : 1);
    case itDate: return platform::shortDateText(start.date(), locale);
    case itDetailCount: return QString::number(detailCount);
    case itFullDate: return locale.toString(start.date(), QLocale::LongFormat);
    case itHour: return platform::longTimeText(start.time(), locale);
    case itJunction: {
        const auto [a, b] = alternatives(msg().MsgContinues, msg().MsgEnd);
        return report && report->ChainFinishing() ? b : a;
    }
    case itLastPageNumber: return kLastPageMacro;
    case itMend: {
        // The default second text is the clear marker, so with no detail counted OwnText returns
        // an empty caption unless Text gives a second alternative.
        const auto [a, b] = alternatives(msg().MsgContinuation, kClear);
        return detailCount <= 0 ? b : a;
    }
    case itNow: return platform::dateTimeText(start, locale);
    case itPageNumber: return QString::number(pageNumber);
    // Two tab-separated pieces, so a text such as "# / #" takes the page number and the last-page
    // macro in turn.
    case itPagePreview: return QString::number(pageNumber) + u'\t' + kLastPageMacro;
    case itTitle: return report ? report->ReportTitle() : QString();
    case itRecNo: return QString::number(skipper ? skipper->RecNo() : 0);
    case itCopyNo: return QString::number(skipper ? skipper->CopyNo() : 0);
    }
    return {};
}

}  // namespace rl
