/*
 * Writes a PDF file object by object as pages arrive. begin writes the header, document info and
 * catalog, and reserves the numbers of the page tree and the shared resources. addPage writes each
 * page's images, dictionary and content. finish writes the fonts, resources, page tree, outline
 * and cross-reference, filling the objects reserved earlier. The embedded form is PDF 1.4 with
 * compressed content, flate images and embedded fonts; the other is PDF 1.2 with named fonts and
 * plain content. The Document is itself the PageResources for its content writers, caching one
 * font's measures and one encoding buffer.
 */
#include "output/pdf/RLPDFDocument.h"

#include "common/RLWin1252.h"
#include "output/pdf/RLPDFFlate.h"
#include "output/pdf/RLPDFNumbers.h"
#include "output/pdf/RLPDFText.h"
#include "output/pdf/RLPDFUnicode.h"
#include "pages/RLMetaFile.h"
#include "platform/RLFontService.h"

#include <QFontMetrics>

namespace rl::pdf {

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

QByteArray twoDigits(int value)
{
    // Pads to two digits, so 7 becomes "07".
    return QByteArray::number(value).rightJustified(2, '0');
}

// "D:" and the local time as yyyymmddhhmmss (PDF Reference 1.3, section 3.8.2).
QByteArray pdfDate(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    return "D:" + QByteArray::number(d.year()).rightJustified(4, '0') + twoDigits(d.month())
           + twoDigits(d.day()) + twoDigits(t.hour()) + twoDigits(t.minute())
           + twoDigits(t.second());
}

QByteArray mediaBox(int width, int height)
{
    // Converts page pixels to points: 794 by 1123 px gives 595.5 by 842.25 points.
    return "/MediaBox [ 0 0 " + realText(width * kPointsPerPixel) + ' '
           + realText(height * kPointsPerPixel) + " ]";
}

}  // namespace

Document::Document(QIODevice& device, const QString& fileName, int pageWidth, int pageHeight, FontForm form,
                   EmbeddedFonts::TableSource tables)
    : m_writer(device, fileName), m_pageWidth(pageWidth), m_pageHeight(pageHeight)
{
    // Only the embedded form gets a glyph-font table, a content deflater and flate-encoded images.
    if (form == FontForm::Embedded) {
        m_embedded = std::make_unique<EmbeddedFonts>(std::move(tables));
        m_contentDeflater = std::make_unique<Deflater>(Compression::Fast);
        m_images = ImageTable(ImageTable::Encoding::Flate);
    }
}

Document::~Document() = default;

void Document::begin(const DocumentInfoEntries& info, const QDateTime& created)
{
    if (m_embedded) {
        // The second line's bytes above 127 tell transfer programs that the
        // file holds binary streams (PDF Reference 1.4, section 3.4.1).
        m_writer.writeLine("%PDF-1.4");
        m_writer.writeLine("%\xE2\xE3\xCF\xD3");
    } else {
        m_writer.writeLine("%PDF-1.2");
    }
    writeInfo(info, created);
    m_catalog = m_writer.beginDictionary();
    m_writer.writeLine("/Type/Catalog");
    m_pageTree = m_writer.allocate();
    m_writer.writeLine("/Pages " + ObjectWriter::reference(m_pageTree));
    // The outline must be set before begin. Its root and /Outlines entry are made only when
    // entries exist at that point, and pages are mapped to store indexes only when the root
    // exists.
    if (!m_outline.empty()) {
        m_outlineRoot = m_writer.allocate();
        m_writer.writeLine("/Outlines " + ObjectWriter::reference(m_outlineRoot));
        m_writer.writeLine("/PageMode/UseOutlines");
    }
    m_writer.endDictionary();
    // The resource dictionary is reserved now and written by finish, so every page can refer to
    // one shared dictionary.
    m_resources = m_writer.allocate();
}

void Document::writeInfo(const DocumentInfoEntries& info, const QDateTime& created)
{
    m_info = m_writer.beginDictionary();
    m_writer.writeLine("/CreationDate(" + pdfDate(created) + ')');
    const std::pair<const char*, const QString*> entries[] = {
        {"/Title(", &info.title},       {"/Subject(", &info.subject},
        {"/Author(", &info.author},     {"/Keywords(", &info.keyWords},
        {"/Creator(", &info.creator},   {"/Producer(", &info.producer},
    };
    for (const auto& [key, value] : entries) {
        // Empty entries are left out; the creation date is always written.
        if (value->isEmpty())
            continue;
        // Escaped like page text, so a "(" in a title cannot end the string.
        Bytes& out = m_writer.buffer();
        if (m_embedded) {
            // "/Title" and the string in UTF-16, whatever its script.
            out.append(QByteArrayView(key).chopped(1));
            m_writer.writeLine(utf16TextString(*value));
            continue;
        }
        out.append(key);
        appendEscaped(out, encodeText(*value));
        m_writer.writeLine(")");
    }
    m_writer.endDictionary();
}

void Document::addPage(const TRLGraphicSurface& surface)
{
    // Images go first, so their numbers are in m_pageImages before the content writer asks for
    // them, and their objects are written before the page dictionary opens.
    writeImagesOf(surface);
    const int page = m_writer.beginDictionary();
    m_pages.push_back(page);
    // Records the page's object under its store index, for outline destinations.
    if (m_outlineRoot)
        m_pageOfStoreIndex.insert(surface.storeIndex(), page);
    m_writer.writeLine("/Type/Page");
    m_writer.writeLine("/Parent " + ObjectWriter::reference(m_pageTree));
    m_writer.writeLine("/Resources " + ObjectWriter::reference(m_resources));
    m_writer.writeLine(mediaBox(surface.width(), surface.height()));
    const int contents = m_writer.allocate();
    m_writer.writeLine("/Contents " + ObjectWriter::reference(contents));
    m_writer.endDictionary();

    if (m_embedded) {
        writeContent(surface, contents);
        return;
    }
    // In the named-font form the stream is written through the writer as it goes, so its length is
    // unknown in advance. /Length refers to an object reserved here, which is written after endobj
    // with the byte count between stream and endstream.
    const int length = m_writer.allocate();
    m_writer.beginDictionary(contents);
    m_writer.writeLine("/Length " + ObjectWriter::reference(length));
    m_writer.writeLine(">>");
    m_writer.writeLine("stream");
    const qint64 start = m_writer.position();
    PageContentWriter content(m_writer.buffer(), m_pageHeight, *this);
    for (int i = 0; i < surface.objectCount(); ++i)
        surface.object(i).accept(content);
    const qint64 end = m_writer.position();
    m_writer.writeLine("endstream");
    m_writer.writeLine("endobj");
    m_writer.beginPlain(length);
    m_writer.writeLine(QByteArray::number(end - start));
    m_writer.endPlain();
}

// The page's operators compressed, their length given at once: the
// compressed size is known before the stream is written.
void Document::writeContent(const TRLGraphicSurface& surface, int contents)
{
    // m_content is reused from page to page and cleared here.
    m_content.clear();
    PageContentWriter content(m_content, m_pageHeight, *this);
    for (int i = 0; i < surface.objectCount(); ++i)
        surface.object(i).accept(content);
    writeFlateStream(m_writer, contents, {}, QByteArrayView(m_content.data(), m_content.size()), *m_contentDeflater);
}

void Document::writeImagesOf(const TRLGraphicSurface& surface)
{
    // The map is cleared for each page and keyed by object address, so lookups only find images of
    // the page being written.
    m_pageImages.clear();
    for (int i = 0; i < surface.objectCount(); ++i) {
        const TRLGraphicObject& object = surface.object(i);
        if (object.typeCode() != otImage)
            continue;
        const auto& image = static_cast<const TRLImageObject&>(object);
        m_pageImages.insert(&image, m_images.imageFor(image.data(), m_writer));
    }
}

void Document::finish()
{
    // Fonts are written first because the resource dictionary lists their object numbers. The page
    // tree follows once every page is known for its count and kids.
    m_fonts.writeFonts(m_writer);
    if (m_embedded)
        m_embedded->writeFonts(m_writer);
    writeResources();
    writePageTree();
    if (m_outlineRoot)
        writeOutline();
    m_writer.writeCrossReference(m_catalog, m_info);
}

void Document::writeResources()
{
    m_writer.beginDictionary(m_resources);
    m_writer.writeLine("/ProcSet [ /PDF/Text/ImageB ]");
    m_writer.writeLine("/Font <<");
    const std::vector<FontTable::Entry>& fonts = m_fonts.entries();
    // /F1 is the first entry, matching the 1-based numbers that fontIndex gives the content
    // writer.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        m_writer.writeLine("/F" + QByteArray::number(i + 1) + ' '
                           + ObjectWriter::reference(fonts[i].objectNumber));
    if (m_embedded) {
        for (const auto& [name, number] : m_embedded->resources())
            m_writer.writeLine('/' + name + ' ' + ObjectWriter::reference(number));
    }
    m_writer.writeLine(">>");
    m_writer.writeLine("/XObject <<");
    const std::vector<int>& images = m_images.objectNumbers();
    // The names are 1-based, like the numbers content writers put after /Image.
    for (std::size_t i = 0; i < images.size(); ++i)
        m_writer.writeLine("/Image" + QByteArray::number(i + 1) + ' '
                           + ObjectWriter::reference(images[i]));
    m_writer.writeLine(">>");
    m_writer.endDictionary();
}

void Document::writePageTree()
{
    m_writer.beginDictionary(m_pageTree);
    m_writer.writeLine("/Type/Pages");
    m_writer.writeLine("/Count " + QByteArray::number(qsizetype(m_pages.size())));
    // The tree's media box uses the document's page size; each page's own box comes from its
    // surface.
    m_writer.writeLine(mediaBox(m_pageWidth, m_pageHeight));
    m_writer.write("/Kids [ ");
    for (int page : m_pages) {
        m_writer.write(ObjectWriter::reference(page));
        m_writer.write(" ");
        // Called after each kid, so the writer can empty its buffer on long page lists.
        m_writer.flushIfFull();
    }
    m_writer.writeLine("]");
    m_writer.endDictionary();
}

// A flat outline: the root, then one item per entry whose page was written,
// linked to its neighbours, each opening its page whole.
void Document::writeOutline()
{
    // Entries whose store index was never written as a page are left out.
    std::vector<std::pair<const OutlineEntry*, int>> items;
    for (const OutlineEntry& entry : m_outline) {
        const auto page = m_pageOfStoreIndex.constFind(entry.storeIndex);
        if (page != m_pageOfStoreIndex.constEnd())
            items.emplace_back(&entry, *page);
    }
    std::vector<int> numbers;
    // Every item number is reserved before any item is written, so /Next can refer ahead. With
    // three items, the first has Next only, the middle one Prev and Next, and the last Prev only.
    for (std::size_t i = 0; i < items.size(); ++i)
        numbers.push_back(m_writer.allocate());
    m_writer.beginDictionary(m_outlineRoot);
    m_writer.writeLine("/Type/Outlines");
    if (!items.empty()) {
        m_writer.writeLine("/First " + ObjectWriter::reference(numbers.front()));
        m_writer.writeLine("/Last " + ObjectWriter::reference(numbers.back()));
    }
    m_writer.writeLine("/Count " + QByteArray::number(qsizetype(items.size())));
    m_writer.endDictionary();
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_writer.beginDictionary(numbers[i]);
        // UTF-16 in both forms: PDF 1.2 knows it, and Windows-1252 is not
        // the encoding of bookmark titles.
        m_writer.writeLine("/Title" + utf16TextString(items[i].first->title));
        m_writer.writeLine("/Parent " + ObjectWriter::reference(m_outlineRoot));
        if (i > 0)
            m_writer.writeLine("/Prev " + ObjectWriter::reference(numbers[i - 1]));
        if (i + 1 < items.size())
            m_writer.writeLine("/Next " + ObjectWriter::reference(numbers[i + 1]));
        m_writer.writeLine("/Dest [ " + ObjectWriter::reference(items[i].second) + " /Fit ]");
        m_writer.endDictionary();
    }
}

int Document::fontIndex(const QString& name, unsigned style)
{
    return m_fonts.indexFor(name, style, m_writer);
}

int Document::imageNumber(const TRLImageObject& image) const
{
    // Gives 0 for an image not written on this page.
    return m_pageImages.value(&image, 0);
}

const Document::FontMeasures& Document::measureFont(const TextFont& font)
{
    // Caches one font, so texts in a row in the same font skip building the platform font. Size
    // and style are compared before the name. Measures are taken at 96 dpi, the page's pixels.
    if (font.pointSize != m_measured.pointSize || font.style != m_measured.style || font.name != m_measured.name) {
        m_measured = font;
        QFont platformFont = platform::platformFont({font.name, font.pointSize, font.style, 96});
        const int ascent = m_widths.ascent(platformFont);
        const int blank = m_widths.width(platformFont, QStringLiteral(" "));
        const int height = m_widths.height(platformFont);
        m_measures = {std::move(platformFont), ascent, blank, height};
    }
    return m_measures;
}

int Document::paddedTextWidth(const TextFont& font, const QString& text)
{
    return m_widths.paddedWidth(measureFont(font).font, text);
}

TextFontMeasures Document::fontMeasures(const TextFont& font)
{
    const FontMeasures& measures = measureFont(font);
    return {measures.blankWidth, measures.lineHeight, measures.ascent};
}

bool Document::appendGlyphText(Bytes& out, const TextFont& font, const QString& text, QPointF baseline,
                               double blankExtra)
{
    if (!m_embedded)
        return false;
    // The standard fonts asked for by name stay named, as every viewer has them.
    if (font.name != m_lastFontName) {
        m_lastFontName = font.name;
        m_lastFontIsStandard = isStandardFont(QString(font.name).remove(u' '));
    }
    if (m_lastFontIsStandard)
        return false;
    const ShapedText* shaped = m_embedded->shape(measureFont(font).font, text, m_writer);
    // A text the embedded fonts cannot shape falls back to the named font.
    if (!shaped)
        return false;
    // The caller's q and Q wrap these BT and ET lines.
    out.append("BT\r\n", 4);
    m_embedded->appendText(out, *shaped, baseline, blankExtra);
    out.append("ET\r\n", 4);
    return true;
}

QString Document::missingCharacters() const
{
    // Only the embedded form tracks these; the named form gives empty results.
    return m_embedded ? m_embedded->missingCharacters() : QString();
}

QStringList Document::unembeddedFonts() const
{
    return m_embedded ? m_embedded->unembeddedFonts() : QStringList();
}

QByteArrayView Document::encodeText(const QString& text)
{
    // Reused from text to text: most texts fit the room of an earlier one.
    if (m_encoded.size() < text.size())
        m_encoded.resize(text.size());
    const qsizetype size = writeWin1252(text, m_encoded.data(), &m_unmapped);
    // The view points into m_encoded, so the next call overwrites it.
    return QByteArrayView(m_encoded.constData(), size);
}

}  // namespace rl::pdf
