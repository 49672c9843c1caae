// Pages recorded from arbitrary bytes through the surface's drawing
// operations, then written by the PDF and the workbook writers. Whatever the
// pages hold, each writer either raises its error or writes a file that
// holds together: every PDF object the cross-reference table lists starts
// where it says, and the workbook is a compound document of whole sectors.
#include "common/RLError.h"
#include "output/RLPDFFilter.h"
#include "output/RLXLSFilter.h"
#include "pages/RLMetaFile.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace rl;

// Reads the fuzz bytes as drawing operations; zeros once they run out.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_position >= m_size; }
    // Past the end every read yields zero and the position stops, so a short input still builds
    // whole operations.
    std::uint8_t byte() { return empty() ? 0 : m_data[m_position++]; }
    int coordinate()
    {
        // Two bytes make a 16-bit value read as signed, so coordinates run from -32768 to 32767
        // and negative ones are reached.
        const auto value = static_cast<std::int16_t>(byte() | (byte() << 8));
        return value;
    }
    TRect rect() { return TRect{coordinate(), coordinate(), coordinate(), coordinate()}; }
    TRLMetaColor color() { return TRLMetaColor{byte(), byte(), byte()}; }
    QString text()
    {
        // A byte modulo 40 gives 0 to 39 characters; an empty text is possible.
        const int length = byte() % 40;
        QString text;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t high = byte();
            // A first byte with its top bit set gives its low seven bits as the high byte of the
            // UTF-16 unit: 0x81 then 0x41 gives 0x0141, while 0x05 then 0x41 gives 0x0041.
            text += QChar(char16_t((high & 0x80 ? (high & 0x7F) << 8 : 0) | byte()));
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// The faces a recorded font picks from, by a byte modulo their count.
const QString kFaces[] = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                          QStringLiteral("Wingdings"), QString()};

platform::Picture picture(ByteSource& in)
{
    // Each side is 1 to 16 pixels, filled with one colour taken from three bytes.
    QImage image(1 + in.byte() % 16, 1 + in.byte() % 16, QImage::Format_RGB32);
    image.fill(QColor(in.byte(), in.byte(), in.byte()));
    return platform::Picture{in.byte() % 2 ? platform::Picture::Kind::Icon : platform::Picture::Kind::Bitmap, image};
}

void record(TRLGraphicSurface& page, ByteSource& in)
{
    // A byte modulo 9 picks one of the nine drawing operations below.
    switch (in.byte() % 9) {
    case 0: page.FillRect(in.rect()); break;
    case 1: page.Rectangle(in.coordinate(), in.coordinate(), in.coordinate(), in.coordinate()); break;
    case 2: {
        TRLMetaPointArray points;
        // Zero to seven points; a polygon with no points is recorded too.
        for (int count = in.byte() % 8; count > 0; --count)
            points.push_back(QPoint(in.coordinate(), in.coordinate()));
        page.Polygon(points);
        break;
    }
    case 3: {
        const TRect rect = in.rect();
        const int x = in.coordinate();
        const int y = in.coordinate();
        // Alignment and layout are taken modulo 6 into their enums.
        page.TextRect(rect, x, y, in.text(), TRLMetaTextAlignment(in.byte() % 6), TRLMetaTextLayout(in.byte() % 6),
                      in.byte());
        break;
    }
    case 4:
        if (in.byte() % 2)
            page.SetClipRect(in.rect());
        else
            page.ResetClipRect();
        break;
    // Pen mode modulo 18, style modulo 9 and width 0 to 39 reach every pen, including width zero.
    case 5: page.setPen(TRLMetaPen{in.color(), TRLMetaPenMode(in.byte() % 18), TRLMetaPenStyle(in.byte() % 9),
                                   in.byte() % 40});
        page.setBrush(TRLMetaBrush{in.color(), TRLMetaBrushStyle(in.byte() % 10)});
        break;
    case 6: {
        TRLSurfaceFont font;
        font.name = kFaces[in.byte() % std::size(kFaces)];
        // The byte promotes to int, so 0 to 99 minus 10 gives -10 to 89, which includes zero and
        // negative sizes.
        font.meta.size = in.byte() % 100 - 10;
        font.meta.style = in.byte() % 16;
        font.meta.color = in.color();
        page.setFont(font);
        break;
    }
    case 7: page.StretchDraw(in.rect(), picture(in), in.byte() % 2); break;
    case 8: page.Draw(in.coordinate(), in.coordinate(), picture(in), in.byte() % 2); break;
    }
}

void fillStore(TRLGraphicStorage& store, ByteSource& in)
{
    // Orientation is 1 or 2; paper sides run from 1 to 511 (255 × 2 + 1).
    store.setOrientation(1 + in.byte() % 2);
    store.setPaperWidth(1 + in.byte() * 2);
    store.setPaperHeight(1 + in.byte() * 2);
    // One to three pages, fewer when the input runs out; each holds up to 31 operations and runs
    // from 1 to 2041 pixels a side.
    for (int pages = 1 + in.byte() % 3; pages > 0 && !in.empty(); --pages) {
        auto page = std::make_unique<TRLGraphicSurface>();
        page->setWidth(1 + in.byte() * 8);
        page->setHeight(1 + in.byte() * 8);
        for (int objects = in.byte() % 32; objects > 0 && !in.empty(); --objects)
            record(*page, in);
        store.AddPage(std::move(page));
    }
}

QByteArray written(TRLCustomSaveFilter& filter, TRLGraphicStorage& store, const QString& fileName)
{
    // The old file goes first, so after a refusal an existing file can only be one this run left.
    QFile::remove(fileName);
    filter.setShowProgress(false);
    filter.setFileName(fileName);
    try {
        // First page 1 and last page -1 cover every page, written in the foreground.
        filter.RunOverPages(store, 1, -1, false);
    } catch (const RLError&) {
        // A refused document is a finding only when a file was left.
        if (QFile::exists(fileName))
            std::abort();
        // An empty result tells the caller there is nothing to check.
        return {};
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void checkPdf(const QByteArray& pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        std::abort();
    // The offset is the number after the last startxref, up to the next carriage return; it must
    // point at the xref keyword.
    const qsizetype xref = pdf.mid(start + 9).trimmed().split('\r').first().toLongLong();
    if (!pdf.mid(xref).startsWith("xref"))
        std::abort();
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines.value(1).split(' ').value(1).trimmed().toInt();
    for (int object = 1; object < count; ++object) {
        const QByteArray entry = lines.value(2 + object);
        // Entries without the in-use mark have no object to find.
        if (!entry.contains(" n"))
            continue;
        const qsizetype offset = entry.left(10).toLongLong();
        // The first ten characters are the offset, where the object must begin as "n 0 obj".
        if (!pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            std::abort();
    }
}

void checkWorkbook(const QByteArray& xls)
{
    // A compound document starts with its signature and is a whole number of 512-byte sectors.
    if (!xls.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")) || xls.size() % 512 != 0)
        std::abort();
    // Little-endian byte order mark and 512-byte sectors.
    if (xls.mid(28, 4) != QByteArray::fromHex("FEFF0900"))
        std::abort();
}

// Made once at start-up and shared by every input; each writer overwrites its own file name in it.
std::unique_ptr<QTemporaryDir> outputFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The offscreen platform lets the writers' painting run with no display; the application lives
    // for the whole process.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(*argc, *argv);
    outputFolder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteSource in(data, size);
    QObject owner;
    TRLGraphicStorage store(&owner);
    // Both writers run over the same store, so each sees identical pages.
    fillStore(store, in);
    TRLPDFFilter pdf;
    const QByteArray document = written(pdf, store, outputFolder->filePath(QStringLiteral("f.pdf")));
    // An empty document means the writer refused the pages.
    if (!document.isEmpty())
        checkPdf(document);
    TRLXLSFilter xls;
    const QByteArray workbook = written(xls, store, outputFolder->filePath(QStringLiteral("f.xls")));
    if (!workbook.isEmpty())
        checkWorkbook(workbook);
    return 0;
}
