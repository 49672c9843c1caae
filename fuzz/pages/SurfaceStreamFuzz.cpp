// Reads arbitrary bytes as a page surface stream. A stream that loads must
// write back to a form that loads to the same bytes again, and the objects it
// holds must survive the operations painting and paging use.
#include "common/RLError.h"
#include "pages/RLMetaFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rl;
    TRLGraphicSurface surface;
    try {
        surface.LoadFromBytes(QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const RLError&) {
        return 0;
    }
    for (int i = 0; i < surface.objectCount(); ++i) {
        if (surface.object(i).typeCode() == otText) {
            const auto& text = static_cast<const TRLTextObject&>(surface.object(i));
            (void)text.DisplayText();
            (void)text.fontName();
        }
    }
    (void)surface.FindBreakRow(surface.height());
    (void)surface.PaperWidth();
    (void)surface.Orientation();

    const QByteArray written = surface.SaveToBytes();
    TRLGraphicSurface reread;
    reread.LoadFromBytes(written);
    if (reread.SaveToBytes() != written)
        std::abort();
    return 0;
}
