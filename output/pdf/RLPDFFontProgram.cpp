#include "output/pdf/RLPDFFontProgram.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <cmath>

namespace rl::pdf {

namespace {

// What a PDF viewer draws a TrueType program with (PDF Reference 1.4,
// section 5.8, table 5.22), with the names, metrics and character map that
// font tools look for.
constexpr const char* kTablesRead[] = {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cvt ", "fpgm",
                                       "prep", "cmap", "name", "OS/2", "post", "gasp"};

// Tables a viewer never reads from an embedded program.
constexpr const char* kTablesDropped[] = {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern",
                                          "hdmx", "VDMX", "LTSH", "PCLT", "DSIG", "morx", "kerx"};

hb_tag_t tagOf(const char* tag)
{
    return HB_TAG(tag[0], tag[1], tag[2], tag[3]);
}

struct BlobDeleter {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputDeleter {
    void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using BlobPtr = std::unique_ptr<hb_blob_t, BlobDeleter>;
using FacePtr = std::unique_ptr<hb_face_t, FaceDeleter>;

// A blob that owns a copy of the bytes, so the face outlives the table read.
hb_blob_t* blobOf(const QByteArray& bytes)
{
    auto* copy = new QByteArray(bytes);
    return hb_blob_create(copy->constData(), static_cast<unsigned>(copy->size()), HB_MEMORY_MODE_READONLY, copy,
                          [](void* data) { delete static_cast<QByteArray*>(data); });
}

QByteArray bytesOf(hb_blob_t* blob)
{
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    return QByteArray(data, static_cast<qsizetype>(length));
}

}  // namespace

std::unique_ptr<FontProgram> FontProgram::fromTables(const TableReader& table)
{
    // The platform hands out tables, not files: a face builder puts them
    // back into one font file that HarfBuzz can read and subset.
    FacePtr builder(hb_face_builder_create());
    bool outlines = false;
    for (const char* tag : kTablesRead) {
        const QByteArray bytes = table(tag);
        if (bytes.isEmpty())
            continue;
        if (tagOf(tag) == tagOf("glyf"))
            outlines = true;
        BlobPtr blob(blobOf(bytes));
        hb_face_builder_add_table(builder.get(), tagOf(tag), blob.get());
    }
    if (!outlines)
        return nullptr;
    BlobPtr file(hb_face_reference_blob(builder.get()));
    hb_face_t* face = hb_face_create(file.get(), 0);
    if (hb_face_get_glyph_count(face) == 0 || hb_face_get_upem(face) == 0) {
        hb_face_destroy(face);
        return nullptr;
    }
    return std::unique_ptr<FontProgram>(new FontProgram(face, hb_font_create(face)));
}

FontProgram::FontProgram(hb_face_t* face, hb_font_t* font)
    : m_face(face), m_font(font), m_unitsPerEm(hb_face_get_upem(face))
{
}

FontProgram::~FontProgram()
{
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
}

unsigned FontProgram::glyphCount() const
{
    return hb_face_get_glyph_count(m_face);
}

int FontProgram::advance(unsigned glyph) const
{
    // The font's scale is its em, so advances come in font units.
    const hb_position_t units = hb_font_get_glyph_h_advance(m_font, glyph);
    return static_cast<int>(std::lround(units * 1000.0 / m_unitsPerEm));
}

QString FontProgram::postScriptName(const QString& fallback) const
{
    char name[64];
    unsigned size = sizeof name;
    if (hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name) == 0)
        return fallback;
    // A PDF name holds it without escapes when it keeps to these characters.
    QString text;
    for (const QChar c : QString::fromUtf8(name, size)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            text += c;
        else if (c == u'-' || c == u'_')
            text += c;
    }
    return text.isEmpty() ? fallback : text;
}

QByteArray FontProgram::subset(const std::vector<unsigned>& glyphs) const
{
    std::unique_ptr<hb_subset_input_t, InputDeleter> input(hb_subset_input_create_or_fail());
    if (!input)
        return {};
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    hb_set_add(kept, 0);
    for (unsigned glyph : glyphs)
        hb_set_add(kept, glyph);
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : kTablesDropped)
        hb_set_add(dropped, tagOf(tag));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
    FacePtr result(hb_subset_or_fail(m_face, input.get()));
    if (!result)
        return {};
    BlobPtr file(hb_face_reference_blob(result.get()));
    return bytesOf(file.get());
}

}  // namespace rl::pdf
