#include "output/pdf/RLPDFEmbeddedFonts.h"

#include "output/pdf/RLPDFFlate.h"
#include "output/pdf/RLPDFNumbers.h"
#include "output/pdf/RLPDFObjectWriter.h"
#include "output/pdf/RLPDFUnicode.h"
#include "platform/RLFontMetrics.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl::pdf {

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr qsizetype kMostTextsPerFont = 8192;
constexpr std::size_t kMostFonts = 16;
// A glyph is moved to where the platform placed it only when the widths put
// it further away than this, in points: a twentieth of a page pixel, far
// below what a screen or printer shows.
constexpr double kLeastMove = 0.75 / 20;
constexpr int kWidthsPerLine = 16;

QString faceKey(const QRawFont& raw)
{
    return raw.familyName() + u'\n' + raw.styleName() + u'\n' + QString::number(raw.weight()) + u'\n'
           + QString::number(int(raw.style()));
}

QString compactName(const QString& text)
{
    QString name;
    for (const QChar c : text) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += c;
    }
    return name.isEmpty() ? u"Font"_s : name;
}

// A glyph id as the two bytes of a literal string (PDF Reference 1.4,
// section 3.2.3), half the size of hexadecimal digits. A carriage return
// would be read as a line feed, so it is escaped with the delimiters.
void appendGlyphCode(Bytes& out, unsigned glyph)
{
    for (const unsigned byte : {(glyph >> 8) & 0xFF, glyph & 0xFF}) {
        switch (byte) {
        case '(': out.append("\\(", 2); break;
        case ')': out.append("\\)", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\r': out.append("\\r", 2); break;
        default: out.append(char(byte));
        }
    }
}

}  // namespace

struct EmbeddedFonts::Face {
    QRawFont raw;
    QString displayName;
    std::unique_ptr<FontProgram> program;  // null: not embeddable
    int objectNumber = 0;
    QByteArray resourceName;
    std::vector<int> widths;  // by glyph, -1 until asked
    std::vector<bool> used;
    std::map<unsigned, QString> characters;  // what each glyph stands for
    QHash<char32_t, unsigned> glyphs;        // the font's own map, as asked
    unsigned blankGlyph = 0;

    int width(unsigned glyph)
    {
        if (glyph >= widths.size())
            return 0;
        int& width = widths[glyph];
        if (width < 0)
            width = program->advance(glyph);
        return width;
    }
};

EmbeddedFonts::EmbeddedFonts(TableSource source) : m_source(std::move(source))
{
    if (!m_source)
        m_source = [](const QRawFont& face, const char* tag) { return face.fontTable(tag); };
}

EmbeddedFonts::~EmbeddedFonts() = default;

int EmbeddedFonts::faceOf(const QRawFont& raw, ObjectWriter& writer)
{
    const QString key = faceKey(raw);
    if (const auto found = m_faceByKey.constFind(key); found != m_faceByKey.cend())
        return *found;
    auto face = std::make_unique<Face>();
    face->raw = raw;
    face->displayName = raw.familyName() + u' ' + raw.styleName();
    face->program = FontProgram::fromTables([&](const char* tag) { return m_source(raw, tag); });
    if (face->program) {
        face->objectNumber = writer.allocate();
        face->resourceName = "E" + QByteArray::number(qsizetype(m_faces.size()) + 1);
        face->widths.assign(face->program->glyphCount(), -1);
        face->used.assign(face->program->glyphCount(), false);
        face->blankGlyph = glyphFor(*face, U' ');
    } else {
        m_unembedded.append(face->displayName);
    }
    m_faces.push_back(std::move(face));
    const int index = int(m_faces.size()) - 1;
    m_faceByKey.insert(key, index);
    return index;
}

unsigned EmbeddedFonts::glyphFor(Face& face, char32_t character)
{
    if (const auto found = face.glyphs.constFind(character); found != face.glyphs.cend())
        return *found;
    const QList<quint32> glyphs = face.raw.glyphIndexesForString(QString::fromUcs4(&character, 1));
    const unsigned glyph = glyphs.isEmpty() ? 0 : glyphs.first();
    face.glyphs.insert(character, glyph);
    return glyph;
}

const ShapedText* EmbeddedFonts::shape(const QFont& font, const QString& text, ObjectWriter& writer)
{
    // Controls of one band take turns with a handful of fonts.
    if (m_lastShaped >= m_shaped.size() || !(m_shaped[m_lastShaped].font == font)) {
        m_lastShaped = m_shaped.size();
        for (std::size_t i = 0; i < m_shaped.size(); ++i) {
            if (m_shaped[i].font == font)
                m_lastShaped = i;
        }
        if (m_lastShaped == m_shaped.size()) {
            if (m_shaped.size() >= kMostFonts)
                m_shaped.erase(m_shaped.begin());
            m_shaped.push_back({font, {}});
            m_lastShaped = m_shaped.size() - 1;
        }
    }
    QHash<QString, ShapedText>& texts = m_shaped[m_lastShaped].texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        if (texts.size() >= kMostTextsPerFont)
            texts.clear();
        found = texts.insert(text, layOut(font, text, writer));
    }
    return found->embeddable ? &*found : nullptr;
}

// Laid out as QPainter::drawText lays out one line, so the glyphs, the
// faces standing in for missing characters and the positions are the ones
// the page shows.
ShapedText EmbeddedFonts::layOut(const QFont& font, const QString& text, ObjectWriter& writer)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const double baseline = line.isValid() ? line.ascent() : 0;

    ShapedText shaped;
    std::vector<QRawFont> raws;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        GlyphRun glyphs;
        glyphs.face = faceOf(raw, writer);
        if (!m_faces[std::size_t(glyphs.face)]->program)
            shaped.embeddable = false;
        glyphs.pixelSize = raw.pixelSize();
        glyphs.rightToLeft = run.isRightToLeft();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        glyphs.glyphs.assign(indexes.cbegin(), indexes.cend());
        glyphs.positions.reserve(std::size_t(positions.size()));
        for (const QPointF& p : positions)
            glyphs.positions.emplace_back(p.x(), p.y() - baseline);
        shaped.runs.push_back(std::move(glyphs));
        raws.push_back(raw);
    }
    if (shaped.embeddable)
        noteCharacters(shaped, raws, text);
    return shaped;
}

// Marks the glyphs as used, maps each to the characters it stands for, and
// names the characters no face of the text has. Glyphs are walked in the
// order of the text: one the face's own map gives for the next characters
// stands for that character; any other (a ligature, a shaped form) for the
// characters up to those of the glyph after it.
void EmbeddedFonts::noteCharacters(const ShapedText& shaped, const std::vector<QRawFont>& raws,
                                   const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const qsizetype count = characters.size();
    bool missingGlyph = false;
    for (const GlyphRun& run : shaped.runs) {
        Face& face = *m_faces[std::size_t(run.face)];
        const auto from = [&](qsizetype start, unsigned glyph) {
            for (qsizetype k = start; k < count; ++k) {
                if (glyphFor(face, characters[k]) == glyph)
                    return k;
            }
            return qsizetype(-1);
        };
        const std::size_t n = run.glyphs.size();
        qsizetype cursor = 0;
        for (std::size_t step = 0; step < n; ++step) {
            const std::size_t i = run.rightToLeft ? n - 1 - step : step;
            const unsigned glyph = run.glyphs[i];
            if (glyph < face.used.size())
                face.used[glyph] = true;
            if (glyph == 0) {
                missingGlyph = true;
                continue;
            }
            if (const qsizetype at = from(cursor, glyph); at >= 0) {
                face.characters.emplace(glyph, QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[at]), 1));
                cursor = at + 1;
                continue;
            }
            qsizetype end = count;
            if (step + 1 < n) {
                const qsizetype next = from(cursor, run.glyphs[run.rightToLeft ? i - 1 : i + 1]);
                end = next >= 0 ? next : count;
            }
            if (end > cursor && !face.characters.count(glyph))
                face.characters.emplace(glyph, QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[cursor]), end - cursor));
            cursor = std::max(cursor, end);
        }
    }
    if (!missingGlyph)
        return;
    for (const char32_t c : characters) {
        if (c < 32 || QChar::isSpace(c))
            continue;
        bool covered = false;
        for (const QRawFont& raw : raws)
            covered = covered || raw.supportsCharacter(c);
        const QString name = QString::fromUcs4(&c, 1);
        if (!covered && !m_missing.contains(name))
            m_missing += name;
    }
}

void EmbeddedFonts::appendText(Bytes& out, const ShapedText& text, QPointF baseline, double blankExtra)
{
    // The text starts with a move to its baseline's start; everything after
    // it is relative, so a text met again (the same caption, code or amount
    // on row after row) reuses what was written for it the first time.
    appendReal(out, baseline.x());
    out.append(' ');
    appendReal(out, baseline.y());
    out.append(" Td\r\n", 5);
    if (blankExtra != 0) {
        appendRuns(out, text, blankExtra);
        return;
    }
    if (text.operators.isEmpty()) {
        m_scratch.clear();
        appendRuns(m_scratch, text, 0);
        text.operators = m_scratch.toByteArray();
    }
    out.append(text.operators);
}

// Each run selects its face and size; glyphs follow in one TJ array, each
// moved to where the platform put it once the widths put it a visible
// distance off, and a new line starts where the baseline moves.
void EmbeddedFonts::appendRuns(Bytes& out, const ShapedText& text, double blankExtra)
{
    const double extra = blankExtra * kPointsPerPixel;
    double spread = 0;  // points the blanks so far have widened
    // Where the current line starts, relative to the text's start, in points.
    double lineX = 0;
    double lineY = 0;
    for (const GlyphRun& run : text.runs) {
        if (run.glyphs.empty())
            continue;
        Face& face = *m_faces[std::size_t(run.face)];
        const double size = run.pixelSize * kPointsPerPixel;
        const double widthScale = size / 1000.0;
        out.append('/');
        out.append(face.resourceName);
        out.append(' ');
        appendReal(out, size);
        out.append(" Tf\r\n", 5);
        // The pen, in points, where the widths and adjustments so far put
        // the next glyph.
        double pen = 0;
        bool open = false;
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
            const QPointF& p = run.positions[i];
            const double x = p.x() * kPointsPerPixel + spread;
            const double y = -p.y() * kPointsPerPixel;
            if (!open || std::abs(y - lineY) > kLeastMove) {
                if (open)
                    out.append(")] TJ\r\n", 7);
                if (std::abs(x - lineX) > kLeastMove || std::abs(y - lineY) > kLeastMove) {
                    appendReal(out, x - lineX);
                    out.append(' ');
                    appendReal(out, y - lineY);
                    out.append(" Td\r\n", 5);
                    lineX = x;
                    lineY = y;
                }
                out.append("[(", 2);
                pen = lineX;
                open = true;
            } else if (std::abs(pen - x) > kLeastMove) {
                // TJ moves the next glyph left by a number in 1/1000 of the
                // font size (PDF Reference 1.4, section 5.3.2). The widths
                // are whole thousandths and the platform's advances are not:
                // the pen drifts a little, and is set back once it shows.
                const long long adjustment = std::llround((pen - x) / widthScale);
                if (adjustment != 0) {
                    out.append(')');
                    appendInteger(out, adjustment);
                    out.append('(');
                    pen -= double(adjustment) * widthScale;
                }
            }
            const unsigned glyph = run.glyphs[i];
            appendGlyphCode(out, glyph);
            pen += face.width(glyph) * widthScale;
            if (glyph == face.blankGlyph && extra != 0)
                spread += extra;
        }
        out.append(")] TJ\r\n", 7);
    }
}

std::vector<std::pair<QByteArray, int>> EmbeddedFonts::resources() const
{
    std::vector<std::pair<QByteArray, int>> entries;
    for (const auto& face : m_faces) {
        if (face->objectNumber != 0)
            entries.emplace_back(face->resourceName, face->objectNumber);
    }
    return entries;
}

void EmbeddedFonts::writeFonts(ObjectWriter& writer)
{
    for (const auto& face : m_faces) {
        if (face->objectNumber != 0)
            writeFace(writer, *face);
    }
}

namespace {

// "[ first [w1 w2 ...] next [...] ]" over runs of consecutive glyphs.
QByteArray widthArray(const std::vector<unsigned>& glyphs, const std::function<int(unsigned)>& width)
{
    QByteArray out = "/W [";
    for (std::size_t i = 0; i < glyphs.size();) {
        out.append("\r\n" + QByteArray::number(glyphs[i]) + " [");
        std::size_t j = i;
        for (int count = 0; j < glyphs.size() && (j == i || glyphs[j] == glyphs[j - 1] + 1); ++j, ++count) {
            if (count > 0 && count % kWidthsPerLine == 0)
                out.append("\r\n");
            out.append(QByteArray::number(width(glyphs[j])) + ' ');
        }
        out.append(']');
        i = j;
    }
    out.append(" ]");
    return out;
}

platform::TRLMetaFontDescriptor descriptorOf(const QRawFont& raw, const QString& name)
{
    platform::OutlineFontSource source;
    source.table = [&raw](const char* tag) { return raw.fontTable(tag); };
    source.glyphFor = [&raw](QChar character) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(character));
        return glyphs.isEmpty() ? 0u : glyphs.first();
    };
    return platform::fontMetricsFromOutline(source, name, 0).descriptor;
}

}  // namespace

void EmbeddedFonts::writeFace(ObjectWriter& writer, Face& face)
{
    std::vector<unsigned> glyphs{0};
    for (unsigned glyph = 1; glyph < face.used.size(); ++glyph) {
        if (face.used[glyph])
            glyphs.push_back(glyph);
    }
    const QString psName = face.program->postScriptName(compactName(face.raw.familyName())
                                                        + compactName(face.raw.styleName()));
    const QByteArray subset = face.program->subset(glyphs);
    if (subset.isEmpty())
        m_unembedded.append(face.displayName);
    // Only a subset carries the tag: a viewer must not take a font written
    // without its program for a subset of it.
    const QByteArray baseFont =
        subset.isEmpty() ? psName.toLatin1() : subsetTag(psName, glyphs) + '+' + psName.toLatin1();

    const int descendant = writer.allocate();
    const int toUnicode = writer.allocate();
    writer.beginDictionary(face.objectNumber);
    writer.writeLine("/Type/Font/Subtype/Type0/BaseFont/" + baseFont + "/Encoding/Identity-H");
    writer.writeLine("/DescendantFonts [ " + ObjectWriter::reference(descendant) + " ]");
    writer.writeLine("/ToUnicode " + ObjectWriter::reference(toUnicode));
    writer.endDictionary();

    const int descriptor = writer.allocate();
    writer.beginDictionary(descendant);
    writer.writeLine("/Type/Font/Subtype/CIDFontType2/BaseFont/" + baseFont);
    writer.writeLine("/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
    writer.writeLine("/FontDescriptor " + ObjectWriter::reference(descriptor));
    writer.writeLine("/CIDToGIDMap/Identity");
    writer.writeLine(widthArray(glyphs, [&face](unsigned glyph) { return face.width(glyph); }));
    writer.endDictionary();

    const platform::TRLMetaFontDescriptor d = descriptorOf(face.raw, face.displayName);
    const int program = subset.isEmpty() ? 0 : writer.allocate();
    writer.beginDictionary(descriptor);
    writer.writeLine("/Type/FontDescriptor");
    writer.writeLine("/FontName/" + baseFont);
    // Symbolic: the glyphs are named by id, not by a standard character set.
    writer.writeLine("/Flags " + QByteArray::number(4 | (face.raw.style() == QFont::StyleNormal ? 0 : 64)));
    writer.writeLine("/FontBBox [ " + QByteArray::number(d.boxLeft) + ' ' + QByteArray::number(d.boxBottom) + ' '
                     + QByteArray::number(d.boxRight) + ' ' + QByteArray::number(d.boxTop) + " ]");
    writer.writeLine("/ItalicAngle " + realText(d.italicAngle / 10.0));
    writer.writeLine("/Ascent " + QByteArray::number(d.ascent));
    writer.writeLine("/Descent " + QByteArray::number(-d.descent));
    writer.writeLine("/CapHeight " + QByteArray::number(d.capHeight));
    writer.writeLine("/StemV 80");
    if (program != 0)
        writer.writeLine("/FontFile2 " + ObjectWriter::reference(program));
    writer.endDictionary();
    if (program != 0)
        writeFlateStream(writer, program, "/Length1 " + QByteArray::number(subset.size()), subset);
    writeFlateStream(writer, toUnicode, {}, toUnicodeCMap(face.characters));
}

QByteArray subsetTag(const QString& fontName, const std::vector<unsigned>& glyphs)
{
    // FNV-1a over the name and the glyph ids.
    quint32 hash = 2166136261u;
    const auto mix = [&hash](quint32 value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 16777619u;
        }
    };
    for (const QChar c : fontName)
        mix(c.unicode());
    for (unsigned glyph : glyphs)
        mix(glyph);
    QByteArray tag(6, 'A');
    for (char& letter : tag) {
        letter = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

}  // namespace rl::pdf
