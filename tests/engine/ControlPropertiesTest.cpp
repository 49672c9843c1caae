/*
 * Checks three control properties through gtest cases. Friendly names must be valid identifiers
 * and unique, ignoring case, among controls of one QObject owner. Colour and transparency follow
 * the parent control until a colour is set. Fonts follow the parent until a font of the control's
 * own is given. Every control is made on the stack or under a local owner, so nothing outlives its
 * test.
 */
#include "ErrorOf.h"
#include "TestControls.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ContentControl;
using test::errorOf;
using test::StandInSite;

TEST(FriendlyName, ValidUniqueNamesOnly)
{
    QObject form;
    auto* first = new ContentControl(&form);
    first->setObjectName(u"RLLabel1"_s);
    auto* second = new ContentControl(&form);
    second->setObjectName(u"RLLabel2"_s);

    first->SetFriendlyName(u"Total_1"_s);
    EXPECT_EQ(first->FriendlyName(), u"Total_1"_s);
    // TOTAL_1 differs from Total_1 only in case and still clashes, so the check ignores case. The
    // error text is the message, a space and the quoted name.
    EXPECT_EQ(errorOf([&] { second->SetFriendlyName(u"TOTAL_1"_s); }),
              msg().MsgNameInUse + u" \"TOTAL_1\""_s);
    EXPECT_EQ(errorOf([&] { second->SetFriendlyName(u"1abc"_s); }),
              msg().MsgInvalidName + u" \"1abc\""_s);
    // A non-ASCII letter makes a name invalid just as a leading digit does. After three failed
    // calls the second control still has no name.
    EXPECT_EQ(errorOf([&] { second->SetFriendlyName(u"Preço"_s); }),
              msg().MsgInvalidName + u" \"Preço\""_s);
    EXPECT_EQ(second->FriendlyName(), QString());

    ContentControl elsewhere;  // another owner: no clash
    elsewhere.SetFriendlyName(u"Total_1"_s);
    EXPECT_EQ(elsewhere.FriendlyName(), u"Total_1"_s);

    first->SetFriendlyName(u"RLLabel1"_s);  // its own component name clears it
    EXPECT_EQ(first->FriendlyName(), QString());
    second->SetFriendlyName(u"Total_1"_s);  // free again
    EXPECT_EQ(second->FriendlyName(), u"Total_1"_s);
    // An empty string clears the name without raising an error.
    second->SetFriendlyName(QString());
    EXPECT_EQ(second->FriendlyName(), QString());
}

TEST(FriendlyName, InvalidNameIsDroppedWhileLoading)
{
    ContentControl control;
    control.SetFriendlyName(u"Valor"_s);
    // While loading, an invalid name raises no error. The earlier name "Valor" is cleared rather
    // than kept.
    control.SetLoading(true);
    EXPECT_NO_THROW(control.SetFriendlyName(u"não válido"_s));
    EXPECT_EQ(control.FriendlyName(), QString());
}

TEST(ControlColour, ColourAndTransparencyRules)
{
    // Three levels: a report with every role, a band under it and a label under the band. The
    // label reads its colour up this chain.
    StandInSite report;
    report.roles = test::kAllRoles;
    StandInSite band;
    band.SetParentControl(&report);
    ContentControl label;
    label.SetParentControl(&band);

    // With no colour set anywhere, the label is transparent and reads white.
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.Color(), QColor(Qt::white));
    band.SetColor(QColor(Qt::yellow));
    EXPECT_FALSE(band.Transparent());
    EXPECT_EQ(label.Color(), QColor(Qt::yellow));  // taken from its parent

    label.SetColor(QColor(Qt::white));
    EXPECT_TRUE(label.Transparent());  // white leaves it transparent
    EXPECT_FALSE(label.ParentColor());
    label.SetLoading(true);
    label.SetColor(QColor(Qt::red));
    EXPECT_TRUE(label.Transparent());  // not while loading
    label.SetLoading(false);
    label.SetColor(QColor(Qt::blue));
    EXPECT_FALSE(label.Transparent());

    // Making the label transparent again hands its colour back to the parent, so it reads the
    // band's yellow.
    label.SetTransparent(true);
    EXPECT_TRUE(label.ParentColor());
    EXPECT_EQ(label.Color(), QColor(Qt::yellow));
    // The report is at the top with no parent to follow. Once transparent it reads white and
    // ParentColor stays false, even though green was set.
    report.SetColor(QColor(Qt::green));
    report.SetTransparent(true);
    EXPECT_EQ(report.Color(), QColor(Qt::white));
    EXPECT_FALSE(report.ParentColor());
}

TEST(ControlFont, ParentFontUntilSet)
{
    StandInSite band;
    TRLSurfaceFont arial;
    arial.name = u"Arial"_s;
    arial.meta.size = 10;
    band.SetFont(arial);
    ContentControl label;
    label.SetParentControl(&band);
    EXPECT_EQ(label.Font().name, u"Arial"_s);
    TRLSurfaceFont verdana;
    verdana.name = u"Verdana"_s;
    label.SetFont(verdana);
    EXPECT_FALSE(label.ParentFont());
    EXPECT_EQ(label.Font().name, u"Verdana"_s);
    // Turning ParentFont back on restores the band's whole font, size 10 included, not just its
    // name.
    label.SetParentFont(true);
    EXPECT_EQ(label.Font().meta.size, 10);
}

}  // namespace
}  // namespace rl
