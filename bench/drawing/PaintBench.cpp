/*
 * Records one full note page into a graphic surface, then times painting it onto an image through
 * a QPainter, at full size and at half size. recordPage builds the page once, outside the timing.
 * paintPage clears the image on each iteration, wraps a new painter in a canvas, and paints the
 * page into a target rectangle scaled to range(0) percent. The object count and the pages painted
 * per second are reported as counters.
 */
#include "pages/RLMetaVCL.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace rl;

platform::Picture logo()
{
    // Each pixel's colour depends on its position, so the logo is not uniform: green is y * 4, at
    // most 236 for y = 59, and blue wraps through % 256.
    QImage image(180, 60, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 4, (x + y) % 256));
    return platform::Picture{platform::Picture::Kind::Bitmap, image};
}

void setFont(TRLGraphicSurface& surface, const QString& name, int size, std::uint8_t style)
{
    TRLSurfaceFont font;
    font.name = name;
    font.meta.size = size;
    font.meta.style = style;
    // Every font set here uses 96 pixels per inch, whatever name, size and style it is given.
    font.meta.pixelsPerInch = 96;
    surface.setFont(font);
}

// A consignment-note page: letterhead with a logo, a customer block, column
// captions, item rows with borders, and a summary: about 300 objects, most
// of them text.
void recordPage(TRLGraphicSurface& page)
{
    page.setWidth(794);
    page.setHeight(1123);
    // The box is 180 by 60 (38 to 218, 38 to 98), the logo's own size.
    page.StretchDraw({38, 38, 218, 98}, logo(), false);
    setFont(page, u"Arial"_s, 12, mfsBold);
    page.setBrush({{255, 255, 255}, mbsClear});
    page.TextRect({230, 38, 756, 60}, 230, 38, u"Loja Exemplo Comércio Ltda."_s, mtaLeft, mtlTop, 0);
    setFont(page, u"Verdana"_s, 8, 0);
    for (int line = 0; line < 8; ++line)
        page.TextRect({230, 62 + line * 12, 756, 74 + line * 12}, 230, 62 + line * 12,
                      u"Rua das Flores, 123 - Centro - Fone (11) 5555-0101"_s, mtaLeft, mtlTop, 0);
    page.setPen({{0, 0, 0}, mpmCopy, mpsSolid, 1});
    for (int row = 0; row < 40; ++row) {
        const int top = 200 + row * 20;
        // The fill and texts of each row are recorded inside a clip of that row's 20 pixels. The
        // clip is reset before the border, so the 21-pixel rectangle, which overlaps the next row
        // by one pixel, is recorded outside it.
        page.SetClipRect({38, top, 756, top + 20});
        // Odd rows get a solid grey fill and even rows a clear brush, so half the rows add a
        // filled rectangle.
        page.setBrush({{240, 240, 240}, row % 2 ? mbsSolid : mbsClear});
        page.FillRect({38, top, 756, top + 20});
        page.setBrush({{255, 255, 255}, mbsClear});
        page.TextRect({40, top, 100, top + 20}, 40, top + 3, QString::number(row + 1), mtaRight, mtlTop, 0);
        page.TextRect({104, top, 500, top + 20}, 104, top + 3, u"Produto de exemplo número %1"_s.arg(row),
                      mtaLeft, mtlTop, 0);
        page.TextRect({504, top, 600, top + 20}, 504, top + 3, u"12,000"_s, mtaRight, mtlTop, 0);
        page.TextRect({604, top, 680, top + 20}, 604, top + 3, u"1.234,56"_s, mtaRight, mtlTop, 0);
        page.TextRect({684, top, 756, top + 20}, 684, top + 3, u"14.814,72"_s, mtaRight, mtlTop, 0);
        page.ResetClipRect();
        page.Rectangle(38, top, 756, top + 21);
    }
    for (int line = 0; line < 20; ++line)
        page.TextRect({38, 1010 + line * 4, 756, 1024 + line * 4}, 38, 1010 + line * 4,
                      u"Observações: entrega combinada com o cliente {LastPageNumber}"_s, mtaJustify, mtlTop, 0);
}

void paintPage(benchmark::State& state)
{
    TRLGraphicSurface page;
    recordPage(page);
    QImage image(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        // Each paint starts from a white image rather than drawing over the previous iteration's
        // pixels.
        image.fill(Qt::white);
        // The painter lives for one iteration, so its painting on the image ends before the next
        // fill.
        QPainter painter(&image);
        platform::Canvas canvas(painter);
        // The target shrinks by integer division: at 50, 794 by 1123 becomes 397 by 561.
        PaintTo(page, canvas, QRect(0, 0, 794 * state.range(0) / 100, 1123 * state.range(0) / 100));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = page.objectCount();
    // As a rate, the iteration count is divided by the measured time, which gives pages painted
    // per second.
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(paintPage)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
