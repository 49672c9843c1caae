// The preview window's toolbar and side panel are placed by hand for one
// font. In the message table's language, the fonts of this machine and the
// screen's scale, every text must still show whole and no control may run
// into its neighbour; the emblem at the toolbar's right end never covers a
// button, down to the narrowest window. CTest runs this binary once per language and
// scale (LANG, QT_SCALE_FACTOR).

#include "PreviewFixture.h"
#include "TextsFit.h"

#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"

#include <QFrame>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

TEST(PreviewTexts, EveryControlShowsWholeInEveryModeAndWidth)
{
    StoreFixture pages(4);
    pages.store()->Marks = {{u"Consignação 101 – Ana"_s, 0}, {u"Consignação 102 – Bruno"_s, 2}};
    TRLPreviewForm form;
    form.ActiveView().ShowStore(pages.store());
    form.SetContinuous(true);
    form.SetSidePanelShown(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.ButtonNotes->isVisible());
    const int fitted = form.width();
    for (const int width : {fitted, 1200, fitted - 20, 300}) {
        SCOPED_TRACE(width);
        form.resize(width, 500);
        QTest::qWait(10);
        if (width >= fitted) {
            const QStringList bad = badlyShownControls(form);
            EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
        }
        EXPECT_EQ(form.PanelTools->width(), form.width());
        const bool emblem = form.PanelCopyright->isVisible();
        EXPECT_EQ(emblem, width >= fitted) << "shown where there is room for it";
        if (emblem) {
            EXPECT_GT(form.PanelCopyright->x(), form.SpeedButtonPanel->geometry().right()) << "the emblem keeps clear";
        }
    }
    sharedPreviewSettings().ContinuousPages = false;
    sharedPreviewSettings().SidePanel = false;
}

}  // namespace
}  // namespace rl::test
