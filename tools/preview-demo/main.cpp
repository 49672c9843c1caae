// preview-demo [ZOOM]: the preview window over a few pages built in code.
// ZOOM is a percentage, or -1 page width, -2 whole page, -3 several pages.

#include "common/RLCommandInfo.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace rl;

// Draws one demonstration page: a bold 14-point title, a grey filled box holding a client line,
// then 30 bordered rows, each with a product name and a right-aligned amount.
std::unique_ptr<TRLGraphicSurface> demoPage(int number)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(794);
    page->setHeight(1123);
    TRLSurfaceFont font;
    font.name = u"Arial"_s;
    font.meta.size = 14;
    font.meta.style = mfsBold;
    page->setFont(font);
    page->TextRect({38, 38, 756, 70}, 38, 38, u"Consignação - página %1"_s.arg(number), mtaLeft, mtlTop, 0);
    font.meta.size = 9;
    font.meta.style = 0;
    page->setFont(font);
    page->setBrush({{230, 230, 230}, mbsSolid});
    page->Rectangle(38, 90, 756, 180);
    // A clear brush makes the rectangles drawn after it outlines only.
    page->setBrush({{255, 255, 255}, mbsClear});
    page->TextRect({46, 98, 740, 116}, 46, 98, u"Cliente: Maria Exemplo da Silva"_s, mtaLeft, mtlTop, 0);
    for (int row = 0; row < 30; ++row) {
        const int top = 200 + row * 24;
        // Each row is 25 high on a 24-unit step, so neighbouring rows share a border line. The
        // last row runs from 896 to 921.
        page->Rectangle(38, top, 756, top + 25);
        page->TextRect({44, top, 500, top + 24}, 44, top + 5, u"Produto de exemplo %1"_s.arg(row + 1), mtaLeft,
                       mtlTop, 0);
        page->TextRect({504, top, 750, top + 24}, 504, top + 5, u"1.234,56"_s, mtaRight, mtlTop, 0);
    }
    return page;
}

// A tool for developers, outside the package: its help stays English.
const CommandInfo& info()
{
    static const CommandTexts english{
        u"[ZOOM]"_s,
        u"Shows the preview window over five pages built in code, to look at it by\n"
        u"hand. ZOOM is a percentage, or -1 page width, -2 whole page, -3 several\n"
        u"pages."_s};
    // The same English texts fill all four slots.
    static const CommandInfo texts{english, english, english, english};
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    // A request for information is answered before any QApplication is created.
    if (const auto status = answerInfoRequest(argc, argv, info()))
        return *status;
    QApplication application(argc, argv);
    QObject owner;
    // The storage is parented to owner, so it is deleted when main returns.
    auto* store = new TRLGraphicStorage(&owner);
    for (int i = 1; i <= 5; ++i)
        store->AddPage(demoPage(i));
    store->setFirstPageNumber(1);
    store->setLastPageNumber(5);
    store->setPaperWidth(210);
    store->setPaperHeight(297);
    store->setTitle(u"Demonstração"_s);
    if (argc > 1)
        sharedPreviewSettings().ZoomFactor = QString::fromLocal8Bit(argv[1]).toDouble();
    OpenPreviewWindow(store, fsNormal, QString(), 0, QString(), biSystemMenu | biMinimize | biMaximize,
                      wsMaximized, poScreenCenter);
    return 0;
}
