// The print and save dialogs are placed by hand for one font. In the message
// table's language, the fonts of this machine and the screen's scale, every
// text must still show whole and no control may run into its neighbour.
// CTest runs this binary once per language and scale (LANG, QT_SCALE_FACTOR).

#include "TextsFit.h"

#include "output/RLPrintDialog.h"
#include "output/RLSaveDialog.h"

#include <gtest/gtest.h>

namespace rl::test {
namespace {

TEST(DialogTexts, PrintDialogShowsEveryTextWhole)
{
    TRLPrintDialog dialog;
    const QStringList bad = badlyShownControls(dialog);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
}

TEST(DialogTexts, SaveDialogShowsEveryTextWhole)
{
    TRLSaveDialog dialog;
    const QStringList bad = badlyShownControls(dialog);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
}

}  // namespace
}  // namespace rl::test
