/*
 * Writes the workbook globals substream, which starts the record stream. The records go in this
 * order: the opening records, the window and option records, then the fonts, number formats, XF
 * records, palette, styles, BOUNDSHEETs and COUNTRY. All of these are collected in one writer and
 * handed to sink as a block. The shared strings follow, then EOF. The fonts fill a palette that is
 * shared with the palette record written after them. Because the globals begin the stream, the
 * BOUNDSHEET field positions returned in that writer are also stream offsets.
 */
#include "output/xls/RLXLSGlobals.h"

#include "output/xls/RLBiffWriter.h"
#include "output/xls/RLXLSPalette.h"
#include "output/xls/RLXLSSharedStrings.h"
#include "output/xls/RLXLSStyles.h"
#include "output/xls/RLXLSWorkbook.h"

#include <array>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Record types ([MS-XLS] 2.3).
enum : std::uint16_t {
    kBof = 0x0809, kInterfaceHdr = 0x00E1, kMms = 0x00C1, kInterfaceEnd = 0x00E2, kWriteAccess = 0x005C,
    kCodePage = 0x0042, kDsf = 0x0161, kExcel9File = 0x01C0, kTabId = 0x013D, kFnGroupCount = 0x009C,
    kWindowProtect = 0x0019, kProtect = 0x0012, kPassword = 0x0013, kProt4Rev = 0x01AF,
    kProt4RevPass = 0x01BC, kWindow1 = 0x003D, kBackup = 0x0040, kHideObj = 0x008D, kDate1904 = 0x0022,
    kCalcPrecision = 0x000E, kRefreshAll = 0x01B7, kBookBool = 0x00DA, kFont = 0x0031, kFormat = 0x041E,
    kXf = 0x00E0, kPalette = 0x0092, kUsesElfs = 0x0160, kBoundSheet = 0x0085, kCountry = 0x008C,
    kEof = 0x000A,
};

// Serves both as the interface header's code page and as the CODEPAGE record's value.
constexpr std::uint16_t kWindows1252 = 1252;
// The WRITEACCESS body is always this long: 3 bytes of length and flag, up to (112 - 3) / 2 = 54
// UTF-16 characters, and blanks to fill the rest.
constexpr int kWriteAccessSize = 112;

// The "Normal" style and its companions, and the built-in styles that refer
// to them, as Excel writes them.
const QByteArray& styleXfRecords()
{
    // Built once, on the first call, and then shared.
    static const QByteArray records = [] {
        const QByteArray normal = QByteArray::fromHex("e0 00 14 00 00 00 00 00 f5 ff 20 00 00 00 00 00 00 00 00 00 00 00 c0 20");
        const QByteArray font1 = QByteArray::fromHex("e0 00 14 00 01 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20");
        const QByteArray font2 = QByteArray::fromHex("e0 00 14 00 02 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20");
        const QByteArray font0 = QByteArray::fromHex("e0 00 14 00 00 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20");
        // This gives 1 + 2 + 2 + 10 = 15 records, written as they stand by raw(). The cell XFs
        // from the style tables follow them in the file.
        return normal + font1.repeated(2) + font2.repeated(2) + font0.repeated(10);
    }();
    return records;
}

const QByteArray& styleRecords()
{
    // Six records, written verbatim by raw() after the palette.
    static const QByteArray records = QByteArray::fromHex(
        "93 02 04 00 10 80 04 FF  93 02 04 00 11 80 07 FF  93 02 04 00 00 80 00 FF"
        "93 02 04 00 12 80 05 FF  93 02 04 00 13 80 03 FF  93 02 04 00 14 80 06 FF");
    return records;
}

struct PresetFormat {
    std::uint16_t index;
    QString text;
};

// The currency formats Excel writes into every workbook.
const std::array<PresetFormat, 8>& presetFormats()
{
    // Written in this array order, not in order of index.
    static const std::array<PresetFormat, 8> formats{{
        {5, u"#,##0\"ð.\";\\-#,##0\"ð.\""_s},
        {6, u"#,##0\"ð.\";[Red]\\-#,##0\"ð.\""_s},
        {7, u"#,##0.00\"ð.\";\\-#,##0.00\"ð.\""_s},
        {8, u"#,##0.00\"ð.\";[Red]\\-#,##0.00\"ð.\""_s},
        {42, u"_-* #,##0\"ð.\"_-;\\-* #,##0\"ð.\"_-;_-* \"-\"\"ð.\"_-;_-@_-"_s},
        {41, u"_-* #,##0_ð_._-;\\-* #,##0_ð_._-;_-* \"-\"_ð_._-;_-@_-"_s},
        {44, u"_-* #,##0.00\"ð.\"_-;\\-* #,##0.00\"ð.\"_-;_-* \"-\"??\"ð.\"_-;_-@_-"_s},
        {43, u"_-* #,##0.00_ð_._-;\\-* #,##0.00_ð_._-;_-* \"-\"??_ð_._-;_-@_-"_s},
    }};
    return formats;
}

void writeOpening(TRLBiffWriter& out, const TRLXLSGlobalsContent& content)
{
    out.begin(kBof);
    out.u16(0x0600)      // BIFF8
        .u16(0x0005)     // workbook globals
        .u16(3515)       // build
        .u16(1996)       // year
        .u32(0)          // file history
        .u32(0x0600);    // lowest BIFF version
    out.end();
    out.shortRecord(kInterfaceHdr, kWindows1252);
    out.shortRecord(kMms, 0);
    out.empty(kInterfaceEnd);
    // The user name as a string with its length ([MS-XLS] 2.4.349), padded
    // with blanks: readers take the first two bytes for the length.
    out.begin(kWriteAccess);
    const QString user = singleByteText(content.userName).left((kWriteAccessSize - 3) / 2);
    // The length field counts characters: a 5-character name gives 5, followed by 10 bytes of
    // UTF-16.
    out.u16(static_cast<std::uint16_t>(user.size())).u8(TRLBiffWriter::kUtf16).utf16(user);
    // The padding keeps the body at 112 bytes. A 5-character name gets 112 - 3 - 10 = 99 blanks,
    // and a name cut to 54 characters gets one.
    out.raw(QByteArray(kWriteAccessSize - 3 - 2 * user.size(), ' '));
    out.end();
    out.shortRecord(kCodePage, kWindows1252);
    out.shortRecord(kDsf, 0);
    out.empty(kExcel9File);
    out.begin(kTabId);
    // One u16 per sheet, numbered from 0, so three sheets give 0, 1, 2.
    for (qsizetype s = 0; s < content.sheetTitles.size(); ++s)
        out.u16(static_cast<std::uint16_t>(s));
    out.end();
    out.shortRecord(kFnGroupCount, 14);
    // Each of these is written with 0.
    for (const std::uint16_t type : {kWindowProtect, kProtect, kPassword, kProt4Rev, kProt4RevPass})
        out.shortRecord(type, 0);
}

void writeWindowAndOptions(TRLBiffWriter& out)
{
    out.begin(kWindow1);
    out.u16(360).u16(30)        // position, twips
        .u16(7454).u16(6240)    // size, twips
        .u16(0x0038)            // scroll bars and sheet tabs shown
        .u16(0)                 // active sheet
        .u16(0)                 // first visible tab
        .u16(1)                 // selected sheets
        .u16(600);              // tab area ratio, per mille
    out.end();
    out.shortRecord(kBackup, 0);
    out.shortRecord(kHideObj, 0);
    out.shortRecord(kDate1904, 0);
    out.shortRecord(kCalcPrecision, 1);
    out.shortRecord(kRefreshAll, 0);
    out.shortRecord(kBookBool, 0);
}

std::uint8_t pitchCode(TRLMetaFontPitch pitch)
{
    switch (pitch) {
    // Any other pitch gives 0.
    case mfpFixed: return 1;
    case mfpVariable: return 2;
    default: return 0;
    }
}

void writeFont(TRLBiffWriter& out, const TRLXLSFont& font, TRLXLSPalette& palette)
{
    // The system's window-text colour is black.
    const TRLMetaColor color = font.windowTextColor ? TRLMetaColor{} : font.color;
    const QString name = singleByteText(font.name).left(255);  // one length byte
    out.begin(kFont);
    // Points become twips, so a 10-point font gives 200.
    out.u16(static_cast<std::uint16_t>(font.size * 20))                               // height, twips
        .u16((font.style & mfsItalic ? 2 : 0) | (font.style & mfsStrikeOut ? 8 : 0))  // flags
        .u16(static_cast<std::uint16_t>(palette.colorIndex(color)))
        .u16(font.style & mfsBold ? 1000 : 100)                                       // weight
        .u16(0)                                                                       // escapement
        .u8(font.style & mfsUnderline ? 1 : 0)
        .u8(pitchCode(font.pitch))
        .u8(font.charset)
        .u8(0)
        .u8(static_cast<std::uint8_t>(name.size()))
        .u8(TRLBiffWriter::kUtf16)
        .utf16(name);
    out.end();
}

void writeFormats(TRLBiffWriter& out)
{
    // Each preset becomes one FORMAT record with its index, character count, flag byte and UTF-16
    // text.
    for (const PresetFormat& format : presetFormats()) {
        const QString text = singleByteText(format.text);
        out.begin(kFormat);
        out.u16(format.index).u16(static_cast<std::uint16_t>(text.size())).u8(TRLBiffWriter::kUtf16).utf16(text);
        out.end();
    }
}

void writeCellFormats(TRLBiffWriter& out, const TRLXLSStyleTables& styles)
{
    // The 15 fixed XFs come first, so the first entry of cellXfs is the 16th XF in the file.
    out.raw(styleXfRecords());
    for (const QByteArray& xf : styles.cellXfs) {
        out.begin(kXf);
        // Each entry is only the record body; begin and end supply the record around it.
        out.raw(xf);
        out.end();
    }
}

void writePalette(TRLBiffWriter& out, const TRLXLSPalette& palette)
{
    // No PALETTE record when no font colour replaced an entry, so the default colours stay in
    // force.
    if (!palette.isModified())
        return;
    out.begin(kPalette);
    // The colour count (56), then 4 bytes per colour, the fourth always 0.
    out.u16(TRLXLSPalette::kSize);
    for (const TRLMetaColor& color : palette.colors())
        out.u8(color.red).u8(color.green).u8(color.blue).u8(0);
    out.end();
}

std::vector<qsizetype> writeBoundSheets(TRLBiffWriter& out, const QStringList& titles)
{
    std::vector<qsizetype> offsetFields;
    for (const QString& sheetTitle : titles) {
        const QString title = singleByteText(sheetTitle);
        out.begin(kBoundSheet);
        // The position in this writer where the 4-byte offset is about to go. It is written as 0
        // here and filled in once the sheets' positions are known.
        offsetFields.push_back(out.size());
        out.u32(0)                                            // stream offset of the sheet's BOF
            .u16(0)                                           // visible worksheet
            .u8(static_cast<std::uint8_t>(title.size()))
            .u8(TRLBiffWriter::kUtf16)
            .utf16(title);
        out.end();
    }
    return offsetFields;
}

}  // namespace

std::vector<qsizetype> writeWorkbookGlobals(const TRLXLSGlobalsContent& content, const TRLRecordSink& sink)
{
    TRLBiffWriter out;
    writeOpening(out, content);
    writeWindowAndOptions(out);
    // Lives only while the fonts and the palette record are written; colorIndex fills it as the
    // fonts are written.
    TRLXLSPalette palette;
    for (const TRLXLSFont& font : content.styles.fonts)
        writeFont(out, font, palette);
    writeFormats(out);
    writeCellFormats(out, content.styles);
    writePalette(out, palette);
    out.raw(styleRecords());
    out.shortRecord(kUsesElfs, 0);
    std::vector<qsizetype> offsetFields = writeBoundSheets(out, content.sheetTitles);
    out.begin(kCountry);
    out.u16(7).u16(7);
    out.end();
    // Everything up to COUNTRY reaches sink before the shared strings.
    sink(out.bytes());
    // Given out.size(), the number of stream bytes already sent, so the strings know where they
    // start.
    writeSharedStrings(content.sharedStrings, out.size(), sink);
    // EOF comes from its own writer so that it reaches sink after the shared strings.
    TRLBiffWriter end;
    end.empty(kEof);
    sink(end.bytes());
    return offsetFields;
}

}  // namespace rl
