/*
 * Tests for the data-bound text control, plus one label case. The table has the fields FONE and
 * CIDADE, and printed() runs both print passes and returns the caption the control settled on. The
 * tests cover where the value lands relative to a '#' in the text, the end of the data, a missing
 * field, a closed data set, the placeholder shown outside preparation, formulas that go through
 * the report's parser and a display mask, and growth to the left when right-aligned.
 */
#include "ControlsFixture.h"
#include "MemoryDataSet.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLBorders.h"
#include "engine/controls/RLDBText.h"
#include "engine/controls/RLLabel.h"
#include "pages/RLShapeObjects.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

class DBTextTest : public test::ControlsTest {
protected:
    DBTextTest() : table({u"FONE"_s, u"CIDADE"_s})
    {
        // FONE holds raw digits first and formatted digits second, and the expected captions show
        // that the second one prints. CIDADE has only a first value, "Recife", and that is what
        // prints.
        table.rows = {{{u"55551234"_s, u"5555-1234"_s, {}}, {u"Recife"_s, {}, {}}}};
        source.setDataSet(&table);
        text.setObjectName(u"RLDBText1"_s);
        text.SetParentControl(&report);
        text.SetDataSource(&source);
        text.SetDataField(u"FONE"_s);
    }
    QString printed()
    {
        print(text);
        return text.Caption();
    }
    test::MemoryDataSet table;
    platform::TDataSource source;
    TRLDBText text{&report};
};

TEST_F(DBTextTest, TextPutsTheValueInPlaceOfItsFirstHashOrBeforeIt)
{
    // The cases: an empty text gives the bare value, a text with no '#' gets the value appended,
    // and only the first '#' is replaced.
    const std::pair<QString, QString> cases[] = {
        {u""_s, u"5555-1234"_s},
        {u"Telefone: "_s, u"Telefone: 5555-1234"_s},
        {u"(#)"_s, u"(5555-1234)"_s},
        {u"# ou #"_s, u"5555-1234 ou #"_s},
    };
    for (const auto& [prefix, expected] : cases) {
        text.SetText(prefix);
        EXPECT_EQ(printed(), expected) << prefix.toStdString();
    }
}

TEST_F(DBTextTest, DataSetAtItsEndPrintsEmptyButKeepsBackgroundAndBorders)
{
    text.SetColor(QColor(200, 200, 200));
    text.Borders()->SetSides(sdAll);
    text.SetText(u"Telefone: "_s);
    // Position 1 is past the only row, which is the end of the data.
    table.setPosition(1);
    EXPECT_EQ(printed(), u"Telefone: "_s);  // the prefix stays: only the value is empty
    text.SetText({});
    report.surface.Clear();
    EXPECT_EQ(printed(), u""_s);
    EXPECT_EQ(objectsOf<TRLFillRectObject>(report.surface).size(), 1u);
    // There is one rectangle for each of the four sides set by sdAll.
    EXPECT_EQ(objectsOf<TRLRectangleObject>(report.surface).size(), 4u);
    // A text object is still recorded, holding empty text.
    EXPECT_EQ(objectsOf<TRLTextObject>(report.surface).at(0)->text(), u""_s);
}

TEST_F(DBTextTest, WhilePreparingAMissingFieldFailsAsSoonAsItIsSet)
{
    // While preparing, the field name is checked against the open table as soon as it is set, so
    // an unknown name throws at once.
    EXPECT_THROW(text.SetDataField(u"NOPE"_s), RLError);
}

TEST_F(DBTextTest, AClosedDataSetGivesAnEmptyTextWithoutLookingForTheField)
{
    table.setActive(false);
    // With the table inactive, the unknown field is accepted without throwing.
    text.SetDataField(u"NOPE"_s);
    EXPECT_EQ(printed(), u""_s);
}

TEST_F(DBTextTest, OutsidePreparationItShowsAPlaceholder)
{
    // Outside preparation, the caption is the field name in parentheses until a friendly name is
    // set, after which it is that name.
    report.state = rsIdle;
    text.SetDataField(u"CIDADE"_s);
    EXPECT_EQ(text.Caption(), u"(CIDADE)"_s);
    text.SetFriendlyName(u"Cidade"_s);
    text.SetDataSource(&source);
    EXPECT_EQ(text.Caption(), u"Cidade"_s);
    report.state = rsPreparing;
    // Back in preparation, the field's value replaces the placeholder.
    EXPECT_EQ(printed(), u"Recife"_s);
    report.state = rsIdle;
    EXPECT_EQ(text.Caption(), u"Cidade"_s);  // the stored caption is back
}

TEST_F(DBTextTest, FormulasGoThroughTheReportParserAndTheDisplayMask)
{
    QString asked;
    QVariant value;
    // The lambda captures by reference, so each case can set value before printing, and asked
    // records the formula the control passed in.
    report.parser = [&](const QString& formula) {
        asked = formula;
        return value;
    };
    text.SetDataFormula(u"VALOR*2"_s);
    // Setting a formula clears the data field.
    EXPECT_TRUE(text.DataField().isEmpty());

    value = 1234.5;
    text.SetDisplayMask(u"#,##0.00"_s);
    // With this mask the output groups thousands with '.' and writes the decimals after ','.
    EXPECT_EQ(printed(), u"1.234,50"_s);
    EXPECT_EQ(asked, u"VALOR*2"_s);

    value = u"12345678"_s;
    text.SetDisplayMask(u"00000-000;0;_"_s);
    // A mask of this form puts the dash between the digits of a string value.
    EXPECT_EQ(printed(), u"12345-678"_s);

    value = 7;
    text.SetDisplayMask({});
    EXPECT_EQ(printed(), u"7"_s);

    value = QVariant();
    text.SetDisplayMask(u"0.00"_s);
    // A null value prints as empty, even when a mask is set.
    EXPECT_EQ(printed(), u""_s);

    report.parser = nullptr;  // no parser: a null value
    value = 5;
    EXPECT_EQ(printed(), u""_s);
}

TEST_F(DBTextTest, RightAlignedValuesGrowToTheLeft)
{
    text.SetAlignment(taRightJustify);
    text.SetBounds(100, 0, 10, 17);
    print(text);
    // The right edge stays at 110 while the width grows past 10.
    EXPECT_EQ(text.BoundsRect().right, 110);
    EXPECT_GT(text.Width(), 10);
}

// A caption set while preparing prints, but once preparation is over the caption set while idle
// comes back.
TEST(LabelCaption, AHandlerSettingTheCaptionWhilePreparingIsPrinted)
{
    test::StandInReport report;
    TRLLabel label(&report);
    label.SetParentControl(&report);
    report.state = rsIdle;
    label.SetCaption(u"DOCUMENTO"_s);
    report.state = rsPreparing;
    label.SetCaption(u"123.456.789-00"_s);
    EXPECT_TRUE(label.WillPrint());
    EXPECT_EQ(label.Caption(), u"123.456.789-00"_s);
    report.state = rsPrepared;
    EXPECT_EQ(label.Caption(), u"DOCUMENTO"_s);
}

}  // namespace
}  // namespace rl
