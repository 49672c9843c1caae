#include "TextsFit.h"

#include "output/RLPrintDialog.h"
#include "output/RLSaveDialog.h"

#include <gtest/gtest.h>

namespace rl::test {
namespace {

// The dialogs are placed by hand for one font; in the message table's
// language and the fonts of this machine every text must still show whole.
TEST(DialogTexts, FitTheirControls)
{
    TRLPrintDialog printDialog;
    EXPECT_EQ(badlyShownControls(printDialog), QStringList());
    TRLSaveDialog saveDialog;
    EXPECT_EQ(badlyShownControls(saveDialog), QStringList());
}

}  // namespace
}  // namespace rl::test
