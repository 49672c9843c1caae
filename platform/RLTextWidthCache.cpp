#include "platform/RLTextWidthCache.h"

#include <QFontMetrics>
#include <QMutex>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <bitset>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rl::platform {

namespace {

// Characters that are one glyph each, drawn side by side unless the font's
// own substitutions or positionings say otherwise: printable ASCII and
// Latin-1 (no soft hyphen, which the layout hides).
bool plainCharacter(char16_t c)
{
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad);
}

// Big-endian reads from an OpenType table; nullopt past its end.
class TableBytes {
public:
    explicit TableBytes(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool empty() const { return m_bytes.isEmpty(); }
    std::optional<quint32> u16(qint64 at) const
    {
        if (at < 0 || at + 2 > m_bytes.size())
            return std::nullopt;
        return quint32((quint8(m_bytes[at]) << 8) | quint8(m_bytes[at + 1]));
    }
    std::optional<quint32> u32(qint64 at) const
    {
        const auto high = u16(at);
        const auto low = u16(at + 2);
        if (!high || !low)
            return std::nullopt;
        return (*high << 16) | *low;
    }

private:
    QByteArray m_bytes;
};

// Collects the glyphs that lookups of the features the text layout applies
// by default (pair kerning off) may start at, in a text whose glyphs are
// all `plain` ones: a text with none of them is laid out glyph by glyph, by
// advances alone. False when the tables cannot be read.
class LayoutGlyphs {
public:
    LayoutGlyphs(const TableBytes& table, bool positioning, const QSet<quint32>& plain)
        : m_table(table), m_positioning(positioning), m_plain(plain)
    {
    }

    bool collect(QSet<quint32>& glyphs)
    {
        if (m_table.empty())
            return true;
        static const char* const substitutions[] = {"ccmp", "locl", "rvrn", "ltra", "ltrm",
                                                    "rlig", "liga", "clig", "calt", "rclt"};
        static const char* const positionings[] = {"mark", "mkmk", "curs", "dist", "abvm", "blwm"};
        const auto features = m_table.u16(6);
        const auto lookups = m_table.u16(8);
        if (!features || !lookups)
            return false;
        const auto featureCount = m_table.u16(*features);
        if (!featureCount)
            return false;
        for (quint32 i = 0; i < *featureCount; ++i) {
            const qint64 record = *features + 2 + 6 * qint64(i);
            const auto tagHigh = m_table.u16(record);
            const auto tagLow = m_table.u16(record + 2);
            const auto offset = m_table.u16(record + 4);
            if (!tagHigh || !tagLow || !offset)
                return false;
            const char tag[4] = {char(*tagHigh >> 8), char(*tagHigh), char(*tagLow >> 8), char(*tagLow)};
            bool applied = false;
            const auto matches = [&](const auto& names) {
                for (const char* name : names)
                    applied = applied || std::equal(tag, tag + 4, name);
            };
            if (m_positioning)
                matches(positionings);
            else
                matches(substitutions);
            if (!applied)
                continue;
            const qint64 feature = *features + *offset;
            const auto indexCount = m_table.u16(feature + 2);
            if (!indexCount)
                return false;
            for (quint32 k = 0; k < *indexCount; ++k) {
                const auto index = m_table.u16(feature + 4 + 2 * qint64(k));
                if (!index || !addLookup(*lookups, *index, glyphs))
                    return false;
            }
        }
        return true;
    }

private:
    bool addLookup(qint64 lookups, quint32 index, QSet<quint32>& glyphs)
    {
        const auto offset = m_table.u16(lookups + 2 + 2 * qint64(index));
        if (!offset)
            return false;
        const qint64 lookup = lookups + *offset;
        const auto type = m_table.u16(lookup);
        const auto subtables = m_table.u16(lookup + 4);
        if (!type || !subtables)
            return false;
        for (quint32 s = 0; s < *subtables; ++s) {
            const auto subtable = m_table.u16(lookup + 6 + 2 * qint64(s));
            if (!subtable || !addSubtable(*type, lookup + *subtable, glyphs))
                return false;
        }
        return true;
    }

    bool addSubtable(quint32 type, qint64 at, QSet<quint32>& glyphs)
    {
        const quint32 extension = m_positioning ? 9 : 7;
        const quint32 context = m_positioning ? 7 : 5;
        const quint32 chained = m_positioning ? 8 : 6;
        const auto format = m_table.u16(at);
        if (!format)
            return false;
        if (type == extension) {
            const auto inner = m_table.u16(at + 2);
            const auto offset = m_table.u32(at + 4);
            return inner && offset && *inner != extension && addSubtable(*inner, at + *offset, glyphs);
        }
        if ((type == context || type == chained) && *format == 3)
            return addContextStarts(at, type == chained, glyphs);
        if (type == chained && *format == 2)
            return addClassContextStarts(at, glyphs);
        if (!m_positioning && type == 4 && *format == 1)
            return addLigatureStarts(at, glyphs);
        // An attachment starts at its mark (the first coverage), which plain
        // text has none of.
        return addCoverage(at, 2, glyphs);
    }

    // A context given by a coverage per position (backtrack, input, look
    // ahead) matches at the first input position, and never where one of
    // them holds no plain glyph (a dotless i before a combining mark).
    bool addContextStarts(qint64 at, bool chained, QSet<quint32>& glyphs)
    {
        std::vector<qint64> fields;
        qint64 first = 6;
        if (chained) {
            qint64 next = 2;
            for (int part = 0; part < 3; ++part) {
                const auto count = m_table.u16(at + next);
                if (!count)
                    return false;
                if (part == 1)
                    first = next + 2;
                for (quint32 i = 0; i < *count; ++i)
                    fields.push_back(next + 2 + 2 * qint64(i));
                next += 2 + 2 * qint64(*count);
            }
        } else {
            const auto count = m_table.u16(at + 2);
            if (!count)
                return false;
            for (quint32 i = 0; i < *count; ++i)
                fields.push_back(6 + 2 * qint64(i));
        }
        for (const qint64 field : fields) {
            const std::optional<std::vector<quint32>> covered = coverage(at, field);
            if (!covered)
                return false;
            if (std::none_of(covered->cbegin(), covered->cend(), [&](quint32 g) { return m_plain.contains(g); }))
                return true;
        }
        return addCoverage(at, first, glyphs);
    }

    // The same with contexts given by glyph classes: a rule matches only
    // where every class it names is one that a plain glyph has.
    bool addClassContextStarts(qint64 at, QSet<quint32>& glyphs)
    {
        const std::optional<std::vector<quint32>> firsts = coverage(at, 2);
        const auto setCount = m_table.u16(at + 10);
        if (!firsts || !setCount)
            return false;
        std::array<const std::vector<bool>*, 3> plainClasses{};  // backtrack, input, look ahead
        for (int part = 0; part < 3; ++part) {
            const auto offset = m_table.u16(at + 4 + 2 * part);
            if (!offset)
                return false;
            plainClasses[std::size_t(part)] = plainClassesOf(at + *offset);
            if (!plainClasses[std::size_t(part)])
                return false;
        }
        const auto inputOffset = m_table.u16(at + 6);
        for (const quint32 first : *firsts) {
            if (!m_plain.contains(first))
                continue;
            const std::optional<quint32> firstClass = classOf(at + *inputOffset, first);
            if (!firstClass)
                return false;
            if (*firstClass >= *setCount)
                continue;
            const auto set = m_table.u16(at + 12 + 2 * qint64(*firstClass));
            if (!set)
                return false;
            if (*set == 0)
                continue;
            const auto ruleCount = m_table.u16(at + *set);
            if (!ruleCount)
                return false;
            bool matches = false;
            for (quint32 r = 0; r < *ruleCount && !matches; ++r) {
                const auto rule = m_table.u16(at + *set + 2 + 2 * qint64(r));
                if (!rule)
                    return false;
                qint64 next = at + *set + *rule;
                matches = true;
                for (int part = 0; part < 3; ++part) {
                    const auto count = m_table.u16(next);
                    if (!count)
                        return false;
                    // The input's first class is the set's own.
                    const quint32 skip = part == 1 ? 1 : 0;
                    for (quint32 i = skip; i < *count; ++i) {
                        const auto value = m_table.u16(next + 2 + 2 * qint64(i - skip));
                        if (!value)
                            return false;
                        const std::vector<bool>& classes = *plainClasses[std::size_t(part)];
                        matches = matches && *value < classes.size() && classes[*value];
                    }
                    next += 2 + 2 * qint64(*count - skip);
                }
            }
            if (matches)
                glyphs.insert(first);
        }
        return true;
    }

    // The classes that plain glyphs have in the class definition at `at`,
    // by class value; null when it cannot be read. Contexts of one font
    // share a few class definitions, so each is read once.
    const std::vector<bool>* plainClassesOf(qint64 at)
    {
        if (const auto known = m_plainClasses.find(at); known != m_plainClasses.end())
            return &known->second;
        std::vector<bool> classes;
        for (const quint32 glyph : m_plain) {
            const std::optional<quint32> value = classOf(at, glyph);
            if (!value)
                return nullptr;
            if (*value >= classes.size())
                classes.resize(*value + 1);
            classes[*value] = true;
        }
        return &m_plainClasses.emplace(at, std::move(classes)).first->second;
    }

    // The class of a glyph in the class definition at `at`.
    std::optional<quint32> classOf(qint64 at, quint32 glyph) const
    {
        const auto format = m_table.u16(at);
        if (format == 1u) {
            const auto start = m_table.u16(at + 2);
            const auto count = m_table.u16(at + 4);
            if (!start || !count)
                return std::nullopt;
            if (glyph < *start || glyph >= *start + *count)
                return 0;
            return m_table.u16(at + 6 + 2 * qint64(glyph - *start));
        }
        if (format != 2u)
            return std::nullopt;
        const auto ranges = m_table.u16(at + 2);
        if (!ranges)
            return std::nullopt;
        // Every plain glyph is looked up in each class definition: ranges in
        // order, as fonts store them, are searched by halves.
        if (rangesInOrder(at, *ranges)) {
            quint32 low = 0;
            quint32 high = *ranges;
            while (low < high) {
                const quint32 middle = low + (high - low) / 2;
                if (glyph < *m_table.u16(at + 4 + 6 * qint64(middle)))
                    high = middle;
                else if (glyph > *m_table.u16(at + 6 + 6 * qint64(middle)))
                    low = middle + 1;
                else
                    return m_table.u16(at + 8 + 6 * qint64(middle));
            }
            return 0;
        }
        for (quint32 i = 0; i < *ranges; ++i) {
            const auto first = m_table.u16(at + 4 + 6 * qint64(i));
            const auto last = m_table.u16(at + 6 + 6 * qint64(i));
            if (!first || !last)
                return std::nullopt;
            if (glyph >= *first && glyph <= *last)
                return m_table.u16(at + 8 + 6 * qint64(i));
        }
        return 0;
    }

    // Whether the ranges of the class definition at `at` are readable, each
    // first <= last, and each after the one before without overlap.
    bool rangesInOrder(qint64 at, quint32 ranges) const
    {
        if (const auto known = m_rangesInOrder.find(at); known != m_rangesInOrder.end())
            return known->second;
        bool inOrder = true;
        std::optional<quint32> previousLast;
        for (quint32 i = 0; i < ranges && inOrder; ++i) {
            const auto first = m_table.u16(at + 4 + 6 * qint64(i));
            const auto last = m_table.u16(at + 6 + 6 * qint64(i));
            inOrder = first && last && *first <= *last && (!previousLast || *first > *previousLast);
            previousLast = last;
        }
        m_rangesInOrder.emplace(at, inOrder);
        return inOrder;
    }

    // A ligature forms only where all its components follow: one that needs
    // a glyph no plain character has (a combining mark) never forms.
    bool addLigatureStarts(qint64 at, QSet<quint32>& glyphs)
    {
        const std::optional<std::vector<quint32>> firsts = coverage(at, 2);
        const auto setCount = m_table.u16(at + 4);
        if (!firsts || !setCount || *setCount != firsts->size())
            return false;
        for (std::size_t i = 0; i < firsts->size(); ++i) {
            if (!m_plain.contains((*firsts)[i]))
                continue;
            const auto set = m_table.u16(at + 6 + 2 * qint64(i));
            const auto count = set ? m_table.u16(at + *set) : std::nullopt;
            if (!count)
                return false;
            for (quint32 k = 0; k < *count; ++k) {
                const auto ligature = m_table.u16(at + *set + 2 + 2 * qint64(k));
                const qint64 start = at + *set + (ligature ? *ligature : 0);
                const auto components = ligature ? m_table.u16(start + 2) : std::nullopt;
                if (!components)
                    return false;
                bool forms = true;
                for (quint32 c = 1; c < *components && forms; ++c) {
                    const auto glyph = m_table.u16(start + 4 + 2 * qint64(c - 1));
                    if (!glyph)
                        return false;
                    forms = m_plain.contains(*glyph);
                }
                if (forms)
                    glyphs.insert((*firsts)[i]);
            }
        }
        return true;
    }

    bool addCoverage(qint64 base, qint64 field, QSet<quint32>& glyphs)
    {
        const std::optional<std::vector<quint32>> covered = coverage(base, field);
        if (!covered)
            return false;
        for (const quint32 glyph : *covered) {
            if (m_plain.contains(glyph))
                glyphs.insert(glyph);
        }
        return true;
    }

    // The glyphs, in coverage order, of the coverage table whose offset from
    // `base` is at base + field.
    std::optional<std::vector<quint32>> coverage(qint64 base, qint64 field) const
    {
        const auto offset = m_table.u16(base + field);
        if (!offset)
            return std::nullopt;
        const qint64 at = base + *offset;
        const auto format = m_table.u16(at);
        const auto count = m_table.u16(at + 2);
        if (!format || !count || (*format != 1 && *format != 2))
            return std::nullopt;
        std::vector<quint32> glyphs;
        for (quint32 i = 0; i < *count; ++i) {
            if (*format == 1) {
                const auto glyph = m_table.u16(at + 4 + 2 * qint64(i));
                if (!glyph)
                    return std::nullopt;
                glyphs.push_back(*glyph);
                continue;
            }
            const auto first = m_table.u16(at + 4 + 6 * qint64(i));
            const auto last = m_table.u16(at + 6 + 6 * qint64(i));
            if (!first || !last)
                return std::nullopt;
            for (quint32 glyph = *first; glyph <= *last; ++glyph)
                glyphs.push_back(glyph);
        }
        return glyphs;
    }

    const TableBytes& m_table;
    bool m_positioning;
    const QSet<quint32>& m_plain;
    mutable std::unordered_map<qint64, bool> m_rangesInOrder;
    std::unordered_map<qint64, std::vector<bool>> m_plainClasses;
};

// The characters below 256 that a face lays out glyph by glyph. Found once
// per face, whatever its size, and shared by all threads.
std::bitset<256> plainCharactersOf(const QRawFont& raw)
{
    static QMutex mutex;
    static QHash<QString, std::bitset<256>> faces;
    const QString face = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|'
                         + QString::number(int(raw.style()));
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = faces.constFind(face); found != faces.cend())
            return *found;
    }
    std::bitset<256> result;
    QString characters;
    for (char16_t c = 0; c < 256; ++c) {
        if (plainCharacter(c))
            characters.append(QChar(c));
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(characters);
    QSet<quint32> plain(glyphs.cbegin(), glyphs.cend());
    // A character the font lacks is drawn from another font.
    plain.remove(0);
    QSet<quint32> shaped;
    const TableBytes substitution(raw.fontTable("GSUB"));
    const TableBytes positioning(raw.fontTable("GPOS"));
    if (glyphs.size() == characters.size() && LayoutGlyphs(substitution, false, plain).collect(shaped)
        && LayoutGlyphs(positioning, true, plain).collect(shaped)) {
        for (qsizetype i = 0; i < characters.size(); ++i)
            result[characters[i].unicode()] = glyphs[i] != 0 && !shaped.contains(glyphs[i]);
    }
    const QMutexLocker lock(&mutex);
    faces.insert(face, result);
    return result;
}

// The advance of a character in 1/64 pixel, or -1 when it needs the layout.
qint32 advanceOf(const QRawFont& raw, const std::bitset<256>& plain, char16_t character)
{
    if (!plain[character])
        return -1;
    const QList<quint32> glyph = raw.glyphIndexesForString(QString(QChar(character)));
    if (glyph.size() != 1)
        return -1;
    const QList<QPointF> advance = raw.advancesForGlyphIndexes(glyph);
    // Advances are whole 1/64 pixels, so the conversion is exact.
    return advance.size() == 1 ? qint32(qRound(advance[0].x() * 64)) : -1;
}

// The metrics of a font, made when a font of its description is first asked
// for in any thread; never freed, as a report uses a handful of fonts.
TextWidthCache::FontMetricsTable& sharedMetricsOf(const QFont& font)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<TextWidthCache::FontMetricsTable>> known;
    const QString key = font.toString() + u'|' + QString::number(int(font.hintingPreference())) + u'|'
                        + QString::number(int(font.kerning()));
    const QMutexLocker lock(&mutex);
    if (const auto found = known.constFind(key); found != known.cend())
        return **found;
    auto metrics = std::make_shared<TextWidthCache::FontMetricsTable>();
    const QFontMetrics fontMetrics(font);
    metrics->height = fontMetrics.height();
    metrics->ascent = fontMetrics.ascent();
    if (const QRawFont raw = QRawFont::fromFont(font); raw.isValid())
        metrics->plain = plainCharactersOf(raw);
    for (std::size_t c = 0; c < metrics->advances.size(); ++c)
        metrics->advances[c].store(metrics->plain[c] ? TextWidthCache::FontMetricsTable::unmeasured : -1,
                                   std::memory_order_relaxed);
    return **known.insert(key, std::move(metrics));
}

}  // namespace

int TextWidthCache::plainWidth(FontTable& table, QStringView text, QStringView suffix)
{
    FontMetricsTable& metrics = *table.metrics;
    qint64 sum = 0;
    for (const QStringView part : {text, suffix}) {
        for (const QChar c : part) {
            const char16_t code = c.unicode();
            if (code > 0xff)
                return -1;
            // One look-up per character: the advance, or a character not
            // measured yet, or one that needs the layout.
            qint32 advance = metrics.advances[code].load(std::memory_order_relaxed);
            if (advance < 0) {
                if (advance != FontMetricsTable::unmeasured)
                    return -1;
                if (!table.raw.isValid())
                    table.raw = QRawFont::fromFont(table.font);
                if (!table.raw.isValid())
                    return -1;
                advance = advanceOf(table.raw, metrics.plain, code);
                metrics.advances[code].store(advance, std::memory_order_relaxed);
                if (advance < 0)
                    return -1;
            }
            sum += advance;
        }
    }
    // The text layout rounds its width half up.
    return int((sum + 32) >> 6);
}

int TextWidthCache::width(const QFont& font, const QString& text)
{
    FontTable& table = tableFor(font);
    // Summing the advances costs less than hashing the text, and texts that
    // never repeat (descriptions, amounts) would only fill the table.
    if (const int plain = plainWidth(table, text); plain >= 0)
        return plain;
    QHash<QString, int>& widths = table.widths;
    if (const auto found = widths.constFind(text); found != widths.cend())
        return *found;
    if (widths.size() >= maxTextsPerFont)
        widths.clear();
    const int measured = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(text, measured);
    return measured;
}

int TextWidthCache::paddedWidth(const QFont& font, const QString& text)
{
    if (const int plain = plainWidth(tableFor(font), text, u" "); plain >= 0)
        return plain;
    return width(font, text + u' ');
}

int TextWidthCache::height(const QFont& font)
{
    return tableFor(font).metrics->height;
}

int TextWidthCache::ascent(const QFont& font)
{
    return tableFor(font).metrics->ascent;
}

TextWidthCache::FontTable& TextWidthCache::tableFor(const QFont& font)
{
    // Controls of one band take turns with a handful of fonts, so the last
    // one used is looked at first.
    if (m_last < m_tables.size() && m_tables[m_last].font == font)
        return m_tables[m_last];
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (m_tables[i].font == font) {
            m_last = i;
            return m_tables[i];
        }
    }
    if (m_tables.size() >= std::size_t(maxFonts))
        m_tables.erase(m_tables.begin());
    m_tables.push_back(FontTable{font, {}, &sharedMetricsOf(font), {}});
    m_last = m_tables.size() - 1;
    return m_tables.back();
}

}  // namespace rl::platform
