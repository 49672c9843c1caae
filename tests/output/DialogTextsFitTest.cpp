// The print and save dialogs are placed by hand for one font. In the message
// table's language, the fonts of this machine and the screen's scale, every
// text must still show whole and no control may run into its neighbour.
// CTest runs this binary once per language and scale (LANG, QT_SCALE_FACTOR).

#include "TextsFit.h"

#include "output/RLPrintDialog.h"
#include "output/RLSaveDialog.h"

#include "platform/RLTextFit.h"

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

// A font a third larger than the designed one (a desktop set to a larger
// text size): fitted again, the controls still show their texts whole and
// keep clear of each other.
TEST(DialogTexts, BothDialogsFitAFontAThirdLarger)
{
    TRLPrintDialog print;
    TRLSaveDialog save;
    for (QDialog* dialog : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&save)}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        QFont larger = dialog->font();
        larger.setPixelSize(dialog->font().pixelSize() * 4 / 3);
        dialog->setFont(larger);
        platform::fitTextsToFont(*dialog);
        const QStringList bad = badlyShownControls(*dialog);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace rl::test
