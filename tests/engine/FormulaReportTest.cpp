/*
 * Runs reports whose TRLDBText controls print formulas evaluated by a TRLExpressionParser, and
 * checks the printed texts. The fixture binds two in-memory data sets to data sources and puts a
 * named label in a header band. It also gives the report a parser that the report owns. addFormula
 * adds one control per formula to the detail band, and detailTexts collects every placed text in
 * page order except the header caption. The tests cover arithmetic, masks and conditions, fields
 * of the enclosing record walk, control properties read and written by name, error messages, a
 * missing parser and which report holds the parser.
 */
#include "MemoryDataSet.h"
#include "ReportTestSupport.h"

#include "common/RLConsts.h"
#include "engine/controls/RLDBText.h"
#include "engine/controls/RLLabel.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::MemoryDataSet;
using test::ReportLayout;

// A report over two items whose detail band prints formulas, with a label
// "Titulo" in its header, and an expression parser owned by the report.
class FormulaReport : public ::testing::Test {
protected:
    // items has two records (A=2, B=3, ID=P1 and A=10, B=5, ID=P2). shop has one record, whose
    // NOME field formulas bound to shop can read.
    FormulaReport()
        : items({u"A"_s, u"B"_s, u"ID"_s}, {{2, 3, u"P1"_s}, {10, 5, u"P2"_s}}),
          shop({u"NOME"_s}, {{u"Loja Centro"_s}})
    {
        itemSource.setDataSet(&items);
        shopSource.setDataSet(&shop);
        // Both sets must be active, since an inactive MemoryDataSet reports eof and no records.
        items.setActive(true);
        shop.setActive(true);
        // Only items drives the report's record walk. shop is reached only through controls bound
        // to shopSource.
        layout.report.SetDataSource(&itemSource);
        TRLBand& header = layout.addBand(btHeader, 20);
        title = new TRLLabel(&header);
        title->setObjectName(u"RLLabel1"_s);
        title->SetParentControl(&header);
        title->SetCaption(u"Pedido"_s);
        // The friendly name Titulo lets formulas reach this label. Its caption "Pedido" is the
        // text that detailTexts filters out.
        title->SetFriendlyName(u"Titulo"_s);
        detail = &layout.addBand(btDetail, 20);
        // The parser was created in its member initializer with the report as QObject parent. Here
        // the report is also made its user.
        layout.report.SetExpressionParser(parser);
    }

    TRLDBText& addFormula(const QString& formula, platform::TDataSource& source)
    {
        auto* text = new TRLDBText(detail);
        // Names are numbered from the detail band's control count plus one, so each formula
        // control gets its own name.
        text->setObjectName(u"RLDBText"_s + QString::number(detail->Controls().size() + 1));
        text->SetParentControl(detail);
        text->SetDataSource(&source);
        text->SetDataFormula(formula);
        return *text;
    }

    QStringList detailTexts()
    {
        QStringList texts;
        for (const test::PlacedText& t : test::placedTexts(*layout.report.Pages())) {
            if (t.text != u"Pedido"_s)
                texts << t.text;
        }
        return texts;
    }

    MemoryDataSet items;
    MemoryDataSet shop;
    platform::TDataSource itemSource;
    platform::TDataSource shopSource;
    ReportLayout layout;
    TRLExpressionParser* parser = new TRLExpressionParser(&layout.report);
    TRLLabel* title = nullptr;
    TRLBand* detail = nullptr;
};

TEST_F(FormulaReport, FormulaAddsTwoFieldsOfTheCurrentRecord)
{
    addFormula(u"A + B"_s, itemSource);
    addFormula(u"A * B"_s, itemSource).SetDisplayMask(u"000"_s);
    addFormula(u"A > 5"_s, itemSource);
    addFormula(u"if(A > 5, 'big', 'small')"_s, itemSource);
    ASSERT_TRUE(layout.report.Prepare());
    // Per record the four formulas print in order. For A=2, B=3: 2+3=5, 2*3=6 masked by 000 to
    // 006, 2>5 gives False, then small. For A=10, B=5: 15, 050, True, big.
    EXPECT_EQ(detailTexts(), (QStringList{u"5"_s, u"006"_s, u"False"_s, u"small"_s,
                                          u"15"_s, u"050"_s, u"True"_s, u"big"_s}));
}

// A control bound to one data set still reaches the fields of the record
// walk around it.
TEST_F(FormulaReport, FieldsOfTheEnclosingRecordWalkAreReached)
{
    addFormula(u"NOME + ' ' + ID"_s, shopSource);
    ASSERT_TRUE(layout.report.Prepare());
    // The control is bound to shop, yet ID still resolves from the items record being walked.
    EXPECT_EQ(detailTexts(), (QStringList{u"Loja Centro P1"_s, u"Loja Centro P2"_s}));
}

TEST_F(FormulaReport, ControlPropertyReadByItsFriendlyName)
{
    // Lower-case titulo still finds Titulo, so friendly names resolve regardless of case. A Font
    // property prints as name and size, here Arial 10.
    addFormula(u"titulo.Caption + ' ' + ID"_s, itemSource);
    addFormula(u"Titulo.Font"_s, itemSource);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(detailTexts(), (QStringList{u"Pedido P1"_s, u"Arial 10"_s, u"Pedido P2"_s, u"Arial 10"_s}));
}

TEST_F(FormulaReport, ControlValuesAreWrittenByName)
{
    // AutoSize is off so that the width written by the formula is kept.
    title->SetAutoSize(false);
    const int width = title->Width();
    // The := operator assigns and returns the new value. Writing through the component name
    // RLLabel1 works too, and neither write adds an entry to the parser's Values.
    EXPECT_EQ(parser->Evaluate(u"Titulo.Width := Titulo.Width + 20"_s).toInt(), width + 20);
    EXPECT_EQ(title->Width(), width + 20);
    EXPECT_EQ(parser->Evaluate(u"RLLabel1.Caption := 'Nota'"_s).toString(), u"Nota"_s);
    EXPECT_EQ(title->Caption(), u"Nota"_s);
    EXPECT_EQ(parser->Values().Count(), 0);
}

TEST_F(FormulaReport, FormulaErrorEndsThePreparationWithItsMessage)
{
    // The undefined name Nada makes Prepare return false and produces exactly one message. It
    // holds the report name, the preparation error and, after a carriage return, the parser's
    // text.
    test::CapturedMessages captured;
    addFormula(u"A + Nada"_s, itemSource);
    EXPECT_FALSE(layout.report.Prepare());
    ASSERT_EQ(captured.messages.size(), 1);
    EXPECT_EQ(captured.messages[0], u"RLReport1: "_s + msg().MsgPreparationError
                                        + u"\rUndefined identifier \"Nada\""_s);
}

TEST_F(FormulaReport, WithoutAParserAFormulaPrintsNothing)
{
    addFormula(u"A + B"_s, itemSource);
    // With the parser removed after the formulas were added, each record prints an empty text
    // instead of failing.
    layout.report.SetExpressionParser(nullptr);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(detailTexts(), (QStringList{u""_s, u""_s}));
}

// The hooks belong to one report at a time and die with it.
TEST_F(FormulaReport, HooksFollowTheReportThatHoldsTheParser)
{
    // Giving the report a second parser moves the hooks: other now points to the report and the
    // first parser's owner is null. Lookups of controls through the first parser then throw
    // RLParserError.
    TRLExpressionParser other;
    layout.report.SetExpressionParser(&other);
    EXPECT_TRUE(other.Hooks().owner == &layout.report);
    EXPECT_TRUE(parser->Hooks().owner.isNull());
    EXPECT_THROW(parser->Evaluate(u"Titulo.Caption"_s), RLParserError);
    {
        // A report that takes the parser and is then destroyed clears its owner again, so other
        // can no longer reach controls.
        TRLReport shortLived;
        shortLived.SetExpressionParser(&other);
    }
    EXPECT_TRUE(other.Hooks().owner.isNull());
    EXPECT_THROW(other.Evaluate(u"Titulo.Caption"_s), RLParserError);
}

}  // namespace
}  // namespace rl
