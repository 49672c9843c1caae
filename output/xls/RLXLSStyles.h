#pragma once

// The workbook-wide font and cell-format tables, and where each range finds
// its entry in them.

#include "output/xls/RLXLSWorkbook.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rl {

struct TRLXLSStyleTables {
    // Four defaults, then each distinct range font in order of first use.
    std::vector<TRLXLSFont> fonts;
    // The 20 data bytes of each cell XF record, the default one first.
    std::vector<QByteArray> cellXfs;
};

// File indexes: fonts count from 0 but skip 4; cell XFs follow the 15 style
// XFs.
constexpr int kFirstRangeFontIndex = 5;
constexpr int kStyleXfCount = 15;

// The tables of a workbook whose ranges come worksheet by worksheet, in
// range order: each distinct font and XF is kept once, in order of first use.
class TRLXLSStyleCollector {
public:
    TRLXLSStyleCollector();

    // The range's XF index, adding its font and XF when they are new.
    std::uint16_t xfIndex(const TRLXLSRange& range);
    const TRLXLSStyleTables& tables() const { return m_tables; }

private:
    // What tells one range XF from another: equal keys give equal XF records.
    struct XfKey {
        std::uint16_t fontIndex;
        std::uint8_t alignment;
        bool merged;

        bool operator==(const XfKey&) const = default;
    };

    std::uint16_t fontIndex(const TRLXLSFont& font);

    TRLXLSStyleTables m_tables;
    std::vector<XfKey> m_xfKeys;  // of cellXfs after the default one
};

// The 20 data bytes of a range's XF record.
QByteArray rangeXfData(std::uint16_t fontIndex, const TRLXLSRange& range);

}  // namespace rl
