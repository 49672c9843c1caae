#include "ScanFixture.h"

#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ScanBox;

// A form that owns the parser, a box, and a panel that owns a second box
// which the first one points at.
class ComponentScan : public ::testing::Test {
protected:
    ComponentScan()
    {
        form.setObjectName(u"Form1"_s);
        box->setObjectName(u"Box"_s);
        panel->setObjectName(u"Panel"_s);
        inner->setObjectName(u"Inner"_s);
        inner->setCount(9);
        box->setPartner(inner);
    }

    QString outcome(const QString& formula)
    {
        try {
            return formulaValueText(parser->Evaluate(formula));
        } catch (const RLError& error) {
            return u"error: "_s + error.message();
        }
    }

    QObject form;
    TRLExpressionParser* parser = new TRLExpressionParser(&form);
    ScanBox* box = new ScanBox(&form);
    QObject* panel = new QObject(&form);
    ScanBox* inner = new ScanBox(panel);
};

TEST_F(ComponentScan, ReadsPublishedPropertiesAlongADottedName)
{
    const std::pair<QString, QString> rows[] = {
        {u"Box.Count"_s, u"3"_s},
        {u"box.count * 2"_s, u"6"_s},
        {u"Form1.Box.Count"_s, u"3"_s},
        {u"Inner.Count"_s, u"9"_s},
        {u"Panel.Inner.Count"_s, u"9"_s},
        {u"Box.Partner.Count"_s, u"9"_s},
        {u"Box.Ratio"_s, u"0.5"_s},
        {u"Box.Form"_s, u"shSquare"_s},
        {u"Box.Edges"_s, u"[sdLeft,sdRight]"_s},
        {u"Box.objectName"_s, u"Box"_s},
        // A name that ends at a component gives that component's class.
        {u"Box"_s, u"[ScanBox]"_s},
        {u"Box.Partner"_s, u"[ScanBox]"_s},
        {u"Box.Extent"_s, u"error: Undefined identifier \"Box.Extent\""_s},
        {u"Box.Missing"_s, u"error: Undefined identifier \"Box.Missing\""_s},
        {u"Nobody.Count"_s, u"error: Undefined identifier \"Nobody.Count\""_s},
        {u"Box..Count"_s, u"error: Undefined identifier \"Box..Count\""_s},
    };
    for (const auto& [formula, expected] : rows)
        EXPECT_EQ(outcome(formula), expected) << formula.toStdString();
}

// A Boolean property is an enumeration of the names True and False: against
// a text it compares by its name, exactly as Box.Form does by its own; as
// a value it stays a Boolean.
TEST_F(ComponentScan, BooleanPropertiesCompareWithTextsByTheirNames)
{
    const std::pair<QString, QString> rows[] = {
        {u"Box.Shown = 'True'"_s, u"True"_s},
        {u"'True' = Box.Shown"_s, u"True"_s},
        {u"Box.Shown = 'False'"_s, u"False"_s},
        {u"Box.Shown <> 'False'"_s, u"True"_s},
        {u"Box.Form = 'shSquare'"_s, u"True"_s},
        {u"Box.Shown = 'true'"_s, u"False"_s},
        {u"Box.Form = 'shsquare'"_s, u"False"_s},
        {u"not Box.Shown"_s, u"False"_s},
        {u"if(Box.Shown, 1, 2)"_s, u"1"_s},
        {u"Box.Shown = true"_s, u"True"_s},
    };
    for (const auto& [formula, expected] : rows)
        EXPECT_EQ(outcome(formula), expected) << formula.toStdString();
}

TEST_F(ComponentScan, AssignmentWritesThePropertyOrElseAVariable)
{
    EXPECT_EQ(outcome(u"Inner.Count := Box.Count + 1"_s), u"4"_s);
    EXPECT_EQ(inner->count(), 4);
    // A property that cannot be written leaves the value in a variable.
    EXPECT_EQ(outcome(u"Box.Ratio := 2"_s), u"2"_s);
    EXPECT_EQ(parser->Values().Count(), 1);
}

TEST_F(ComponentScan, WithoutTheOptionComponentsAreNotSearched)
{
    parser->SetOptions({});
    EXPECT_EQ(outcome(u"Box.Count"_s), u"error: Undefined identifier \"Box.Count\""_s);
    EXPECT_EQ(outcome(u"Box.Count := 7"_s), u"7"_s);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(outcome(u"Box.Count"_s), u"7"_s);
}

}  // namespace
}  // namespace rl
