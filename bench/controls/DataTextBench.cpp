// The note's detail row: five data texts printed for every item, as the
// detail band prints them (decide, size, record), over 10,000 items.

#include "engine/RLPrintSequence.h"
#include "engine/controls/RLDBText.h"
#include "platform/DataSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each iteration walks this many item rows, one detail band print per row.
constexpr int kItems = 10000;
// There are five columns: fields F0 to F4 and one data text bound to each.
constexpr int kTexts = 5;

// Items in memory: each field's text changes with the record, as item codes,
// descriptions and values do.
class ItemField : public rl::platform::TField {
public:
    // The field keeps a reference to the dataset's position, so its text follows the cursor with
    // no notification. The referenced int belongs to the owning Items.
    ItemField(const int& position, int column) : m_position(position), m_column(column) {}
    QString fieldName() const override { return u"F"_s + QString::number(m_column); }
    rl::platform::TFieldType dataType() const override { return rl::platform::TFieldType::ftString; }
    bool isNull() const override { return false; }
    QVariant value() const override { return displayText(); }
    QString displayText() const override
    {
        // Column 1 gives a description. The other columns give position * (column + 1) + 0.5; at
        // position 3, column 2 gives 9.5 and column 0 gives 3.5.
        return m_column == 1 ? u"Produto de número "_s + QString::number(m_position)
                             : QString::number(m_position * (m_column + 1) + 0.5);
    }
    QString asString() const override { return displayText(); }
    double asFloat() const override { return 0; }

private:
    const int& m_position;
    int m_column;
};

// An in-memory dataset of kItems records whose cursor is the plain position counter.
class Items : public rl::platform::TDataSet {
public:
    Items()
    {
        for (int i = 0; i < kTexts; ++i)
            m_fields.push_back(std::make_unique<ItemField>(position, i));
    }
    int position = 0;
    bool active() const override { return true; }
    void first() override { position = 0; }
    void next() override { ++position; }
    bool eof() const override { return position >= kItems; }
    int recordCount() const override { return kItems; }
    // A linear search by name over the five fields. A name none of them has, such as F5, gives
    // nullptr.
    rl::platform::TField* findField(const QString& name) const override
    {
        for (const auto& field : m_fields) {
            if (field->fieldName() == name)
                return field.get();
        }
        return nullptr;
    }
    bool locate(const QString&, const QVariant&) override { return false; }

private:
    std::vector<std::unique_ptr<ItemField>> m_fields;
};

// Stands in as the band the texts are printed on. It claims every role listed, reports the
// preparing state and collects the recorded objects in its own surface.
class BenchReport : public rl::TRLCustomControl {
public:
    using TRLCustomControl::TRLCustomControl;
    rl::TRLGraphicSurface surface;
    rl::TRLControlRoles Roles() const override
    {
        return rl::crSite | rl::crBand | rl::crPager | rl::crSkipper | rl::crReport;
    }
    rl::TRLAutoSizeDims AutoSizeDims() const override { return rl::adWidth | rl::adHeight; }
    rl::TRLGraphicSurface* Surface() override { return &surface; }
    rl::TRLReportState ReportState() const override { return rl::rsPreparing; }
};

void BM_DetailRows(benchmark::State& state)
{
    Items items;
    rl::platform::TDataSource source;
    source.setDataSet(&items);
    BenchReport band;
    band.SetBounds(0, 0, 718, 16);
    rl::TRLSurfaceFont verdana;
    verdana.name = u"Verdana"_s;
    verdana.meta.size = 7;
    std::vector<std::unique_ptr<rl::TRLDBText>> texts;
    // The columns do not overlap and stay inside the 718-pixel band: text 1 ends at 495, before
    // text 2 at 501, and text 4 ends at 710.
    const int lefts[kTexts] = {1, 128, 501, 568, 636};
    const int widths[kTexts] = {125, 367, 64, 64, 74};
    for (int i = 0; i < kTexts; ++i) {
        auto text = std::make_unique<rl::TRLDBText>();
        text->SetParentControl(&band);
        text->SetFont(verdana);
        text->SetAutoSize(false);
        // Columns 0 and 1 hold text and are left-justified; columns 2 to 4 hold numbers and are
        // right-justified.
        text->SetAlignment(i >= 2 ? rl::taRightJustify : rl::taLeftJustify);
        text->SetBounds(lefts[i], 2, widths[i], 14);
        text->SetDataSource(&source);
        // The names F0 to F4 match ItemField::fieldName for the same column index.
        text->SetDataField(u"F"_s + QString::number(i));
        texts.push_back(std::move(text));
    }
    for (auto _ : state) {
        for (items.first(); !items.eof(); items.next()) {
            // Clearing before each row leaves the surface holding only that row's objects. Without
            // it, the objects of all 10,000 rows would pile up.
            band.surface.Clear();
            rl::PrintPlainControls(band);
        }
        benchmark::DoNotOptimize(band.surface.objectCount());
    }
    // Counting rows as items makes the reported rate one of detail rows per second.
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_DetailRows)->Unit(benchmark::kMillisecond);

}  // namespace
