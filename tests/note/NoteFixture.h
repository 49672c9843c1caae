#pragma once

// The consignment note prepared over the demonstration database, and where
// its bands and controls land on the recorded pages.

#include "DemoFolder.h"
#include "LocaleScope.h"
#include "app/TelaPrincipal.h"
#include "pages/RLTextObject.h"
#include "tests/engine/ReportTestSupport.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace rl::test {

// Page positions of the layout: the bands are 718 wide from x = 38; the
// column header band opens every page at row 38 and the items follow from
// row 272 in cells of 16.
inline constexpr int kBandLeft = 38;
inline constexpr int kHeaderTop = 38;
inline constexpr int kItemsTop = 272;
inline constexpr int kCellHeight = 16;
inline constexpr int kSummaryHeight = 108;

// The demonstration database (without its two largest orders), written once
// for the suite, and Brazilian regional settings.
class NoteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static QString demoPath() { return s_demo->path(); }
    // The main form with the note of order prepared, without progress window.
    static std::unique_ptr<app::TForm1> prepared(const QString& order);

private:
    static std::unique_ptr<DemoFolder> s_demo;
    static std::optional<LocaleScope> s_brazil;
};

// The texts recorded on one page whose bounds start at (left, top) of the page.
QStringList textsAt(TRLGraphicStorage& pages, int page, int left, int top);
// The one text at a band-relative position of a control in the band at bandTop.
QString textOf(TRLGraphicStorage& pages, int page, int bandTop, int controlLeft, int controlTop);
// The tops of the texts recorded on one page at a left edge, in recording order.
std::vector<int> topsAt(TRLGraphicStorage& pages, int page, int left);
// The texts recorded on one page at a left edge, in recording order.
QStringList columnAt(TRLGraphicStorage& pages, int page, int left);
// The values of a field of a data set, record by record from the first.
QStringList fieldValues(platform::TDataSet& dataSet, const QString& field);

}  // namespace rl::test
