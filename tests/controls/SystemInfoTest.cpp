/*
 * Drives one system-info control through the fixture's report: each test sets report fields such
 * as the page number, the detail count, the finishing flag or the start time, prints the control,
 * and reads its Caption. The texts show how a '#' takes the value, how a text without '#' gets the
 * value appended, and how the part after '|' gives alternatives split by ';'. A page-count value
 * is written as a {LastPageNumber} macro that the page surface expands when its text is displayed.
 */
#include "ControlsFixture.h"

#include "common/RLConsts.h"
#include "engine/controls/RLSystemInfo.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

class SystemInfoTest : public test::ControlsTest {
protected:
    SystemInfoTest()
    {
        info.SetParentControl(&report);
        // A fixed start makes the date and time outputs comparable.
        report.start = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    }
    // Each call resets both the type and the text, so no setting carries over from an earlier
    // call.
    QString printed(TRLInfoType type, const QString& text = {})
    {
        info.SetInfo(type);
        info.SetText(text);
        print(info);
        return info.Caption();
    }
    TRLSystemInfo info{&report};
};

TEST_F(SystemInfoTest, PagePreviewFillsBothHashesAndTheStoreExpandsTheLastPage)
{
    report.pageNumber = 3;
    // The first '#' gets the page number and the second the macro, because the page count is not
    // known while printing.
    EXPECT_EQ(printed(itPagePreview, u"Página # de #"_s), u"Página 3 de {LastPageNumber}"_s);
    const auto texts = test::objectsOf<TRLTextObject>(report.surface);
    ASSERT_EQ(texts.size(), 1u);
    // Setting the macro after printing changes the recorded text, so the expansion happens at
    // display time.
    report.surface.macros().setValue(u"LastPageNumber"_s, u"7"_s);
    EXPECT_EQ(texts[0]->DisplayText(), u"Página 3 de 7"_s);
}

TEST_F(SystemInfoTest, PiecesWithoutAHashAreAppendedAndTextAfterABarIsNotPrinted)
{
    report.pageNumber = 4;
    EXPECT_EQ(printed(itPagePreview), u"4{LastPageNumber}"_s);
    EXPECT_EQ(printed(itPagePreview, u"Pág. #"_s), u"Pág. 4{LastPageNumber}"_s);
    // The page number fills only the first '#'; the second stays as written.
    EXPECT_EQ(printed(itPageNumber, u"Pág. #/#"_s), u"Pág. 4/#"_s);
    EXPECT_EQ(printed(itPageNumber, u"Página |ignorado"_s), u"Página 4"_s);
    // The last-page number is always the macro.
    EXPECT_EQ(printed(itLastPageNumber, u"de #"_s), u"de {LastPageNumber}"_s);
}

TEST_F(SystemInfoTest, MendIsClearedUntilTheFirstDetailWithData)
{
    report.detailCount = 0;
    EXPECT_EQ(printed(itMend), u""_s);
    EXPECT_EQ(printed(itMend, u"(#)"_s), u""_s);  // "^CLEAR" empties the whole text
    report.detailCount = 1;
    EXPECT_EQ(printed(itMend), msg().MsgContinuation);
    // With alternatives "A;B", A is used once a detail has printed and B before that; here
    // detailCount is 1, which gives "segue".
    EXPECT_EQ(printed(itMend, u"(#)|segue;início"_s), u"(segue)"_s);
    report.detailCount = 0;
    EXPECT_EQ(printed(itMend, u"(#)|segue;início"_s), u"(início)"_s);
    EXPECT_EQ(printed(itMend, u"|segue"_s), u""_s);  // B keeps its default
}

TEST_F(SystemInfoTest, JunctionContinuesUntilTheReportFinishes)
{
    EXPECT_EQ(printed(itJunction), msg().MsgContinues);
    // The first alternative applies while the report is still running, and a third '|' section is
    // dropped.
    EXPECT_EQ(printed(itJunction, u"|vira;acabou|resto"_s), u"vira"_s);
    report.finishing = true;
    EXPECT_EQ(printed(itJunction), msg().MsgEnd);
    EXPECT_EQ(printed(itJunction, u"|vira;acabou|resto"_s), u"acabou"_s);
    // "^CLEAR" as an alternative empties the caption.
    EXPECT_EQ(printed(itJunction, u"|;^CLEAR"_s), u""_s);
}

TEST_F(SystemInfoTest, RunValues)
{
    report.detailCount = 12;
    report.carbonCopyNo = 1;
    report.recNo = 5;
    report.copyNo = 2;
    report.title = u"Consignação"_s;
    // In the tests' Brazilian locale.
    EXPECT_EQ(printed(itDate), u"07/03/2024"_s);
    EXPECT_EQ(printed(itHour), u"14:05:09"_s);
    EXPECT_EQ(printed(itFullDate), u"quinta-feira, 7 de março de 2024"_s);
    EXPECT_EQ(printed(itNow), u"07/03/2024 14:05:09"_s);
    // The text has no '#', so the count 12 is appended to it.
    EXPECT_EQ(printed(itDetailCount, u"Itens: "_s), u"Itens: 12"_s);
    EXPECT_EQ(printed(itCarbonCopy), u"2"_s);  // counted from 1
    EXPECT_EQ(printed(itRecNo), u"5"_s);
    EXPECT_EQ(printed(itCopyNo), u"2"_s);
    EXPECT_EQ(printed(itTitle), u"Consignação"_s);
}

TEST_F(SystemInfoTest, OutsidePreparationItShowsWhatItIs)
{
    // While idle the caption shows the info type in parentheses, and a friendly name replaces it
    // even when a text is set.
    report.state = rsIdle;
    info.SetInfo(itPageNumber);
    EXPECT_EQ(info.Caption(), u"(PageNumber)"_s);
    info.SetFriendlyName(u"Pagina"_s);
    info.SetText(u"#"_s);
    EXPECT_EQ(info.Caption(), u"Pagina"_s);
}

}  // namespace
}  // namespace rl
