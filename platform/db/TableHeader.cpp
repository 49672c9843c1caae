/*
 * Reads and checks a table file's header: first a fixed part of numbers, then descriptors, names
 * and, from version 5, code-page details, which HeaderCursor reads in order and fails when any
 * piece runs past the header size. Each value is range-checked before later steps rely on it.
 * Field names are decoded only after the code page is chosen, because the driver name that may
 * choose it comes after them.
 */
#include "platform/db/TableHeader.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

constexpr qsizetype fixedPartSize = 0x58;
constexpr qsizetype extendedPartEnd = 0x78;
constexpr std::uint32_t clearKeyMark = 0xFF00FF00;
constexpr int dosDefaultCodePage = 437;

enum FileType { keyedTable = 0, unkeyedTable = 2 };

// The fields of the header past its fixed part are read one after the other;
// this keeps the position and checks each piece against the header's end.
class HeaderCursor {
public:
    HeaderCursor(const ByteView& file, qsizetype start, qsizetype end)
        : m_file(file), m_pos(start), m_end(end) {}

    qsizetype take(qsizetype length, const QString& what)
    {
        // Written as a subtraction so that a huge length cannot overflow the sum.
        if (length > m_end - m_pos)
            m_file.fail(what + u" runs past the end of the header: the header is damaged"_s);
        const qsizetype at = m_pos;
        m_pos += length;
        return at;
    }

    QByteArray takeString(const QString& what)
    {
        QByteArray text = m_file.cString(m_pos, m_end, what);
        // Skips the text and its terminating zero byte.
        m_pos += text.size() + 1;
        return text;
    }

    qsizetype pos() const { return m_pos; }

private:
    const ByteView& m_file;
    qsizetype m_pos;
    qsizetype m_end;
};

bool isEncrypted(const ByteView& file, int version)
{
    const std::uint32_t key1 = file.u32(0x25);
    if (version < 5)
        return key1 != 0;
    // From version 5, a nonzero value at 0x5C, or a value at 0x25 other than zero and
    // clearKeyMark, marks the table encrypted; earlier versions look only at 0x25.
    return file.u32(0x5C) != 0 || (key1 != 0 && key1 != clearKeyMark);
}

int checkedFieldSize(const ByteView& file, int number, FieldKind kind, int sizeByte)
{
    const int fixed = fixedFieldSize(kind);
    // BCD treats its size byte as a limit, fixed kinds need their exact size, blobs need at least
    // a pointer, and the rest need at least one byte.
    const bool sizeOk = kind == FieldKind::Bcd      ? sizeByte <= 32
                        : fixed > 0                 ? sizeByte == fixed
                        : isBlob(kind)              ? sizeByte >= blobPointerSize
                                                    : sizeByte >= 1;
    if (!sizeOk)
        file.fail(u"field %1 (%2) has an impossible size %3: the header is damaged"_s
                      .arg(number).arg(fieldKindName(kind)).arg(sizeByte));
    // A BCD size byte is not its width: the field always takes bcdFieldSize bytes, and
    // readDescriptors keeps the byte as its decimals.
    return kind == FieldKind::Bcd ? bcdFieldSize : sizeByte;
}

std::vector<FieldInfo> readDescriptors(const ByteView& file, HeaderCursor& cursor, int count)
{
    std::vector<FieldInfo> fields(count);
    const qsizetype start = cursor.take(2 * qsizetype(count), u"The field list"_s);
    int offset = 0;
    for (int i = 0; i < count; ++i) {
        // Each descriptor is two bytes: the kind code, then the size byte.
        const int code = file.at(start + 2 * i, 1)[0];
        const int sizeByte = file.at(start + 2 * i + 1, 1)[0];
        const auto kind = fieldKindFromCode(code);
        if (!kind)
            file.fail(u"field %1 has an unknown type 0x%2"_s.arg(i + 1).arg(code, 2, 16, QChar(u'0')));
        fields[i].kind = *kind;
        fields[i].size = checkedFieldSize(file, i + 1, *kind, sizeByte);
        fields[i].decimals = *kind == FieldKind::Bcd ? sizeByte : 0;
        fields[i].offset = offset;
        // Offsets run on from the sizes: widths 4 and 20 give offsets 0 and 4, with 24 bytes used.
        offset += fields[i].size;
    }
    return fields;
}

int chooseCodePage(const TableHeader& header, int codePageOverride)
{
    if (codePageOverride > 0)
        return codePageOverride;
    // A known driver name outranks the page stored in the header, and 437 is used only when
    // neither gives a page.
    if (const int byDriver = codePageForDriver(header.driverName))
        return byDriver;
    return header.storedCodePage > 0 ? header.storedCodePage : dosDefaultCodePage;
}

void checkFixedPart(const ByteView& file, const TableHeader& header, int fileType, int fieldCount)
{
    if (fileType != keyedTable && fileType != unkeyedTable)
        file.fail(u"is not a table file (file type %1)"_s.arg(fileType));
    if (header.version < 3 || header.version > 12)
        file.fail(u"has an unknown file version %1"_s.arg(header.version));
    // The size is a byte times 1024, so a zero byte fails here.
    if (header.blockSize < 1024 || header.blockSize > 32 * 1024)
        file.fail(u"has an impossible block size of %1 bytes: the header is damaged"_s.arg(header.blockSize));
    if (fieldCount < 1 || fieldCount > 255)
        file.fail(u"has an impossible field count %1: the header is damaged"_s.arg(fieldCount));
    if (header.keyFieldCount < 0 || header.keyFieldCount > fieldCount)
        file.fail(u"has an impossible key field count %1: the header is damaged"_s.arg(header.keyFieldCount));
    if (header.headerSize < fixedPartSize || header.headerSize > file.size())
        file.fail(u"has a header size of %1 bytes but the file holds %2: the file is truncated or damaged"_s
                      .arg(header.headerSize).arg(file.size()));
    if (header.recordSize < 1 || header.recordSize > header.blockSize - 6)
        file.fail(u"has an impossible record size %1: the header is damaged"_s.arg(header.recordSize));
}

}  // namespace

TableHeader readTableHeader(const ByteView& file, int codePageOverride)
{
    // The fixed part must be present before any of its offsets is read.
    file.require(0, fixedPartSize, u"The table header"_s);
    TableHeader header;
    header.recordSize = file.u16(0x00);
    header.headerSize = file.u16(0x02);
    const int fileType = file.u8(0x04);
    header.blockSize = file.u8(0x05) * 1024;
    header.recordCount = file.u32(0x06);
    header.fileBlocks = file.u16(0x0C);
    header.firstBlock = file.u16(0x0E);
    header.lastBlock = file.u16(0x10);
    const int fieldCount = file.i16(0x21);
    header.keyFieldCount = file.i16(0x23);
    header.version = file.u8(0x39);
    header.keyed = fileType == keyedTable;
    // Checked before any other read, so later steps can rely on these ranges.
    checkFixedPart(file, header, fileType, fieldCount);

    const bool extended = header.version >= 5;
    if (extended && header.headerSize < extendedPartEnd)
        file.fail(u"has a header too short for its version: the header is damaged"_s);
    if (isEncrypted(file, header.version))
        file.fail(u"is encrypted (password-protected); encrypted tables cannot be read"_s);

    // The cursor starts after the extended part when there is one, and it never reads past
    // headerSize.
    HeaderCursor cursor(file, extended ? extendedPartEnd : fixedPartSize, header.headerSize);
    header.fields = readDescriptors(file, cursor, fieldCount);
    // This block is skipped whole; its length depends on the field count and the version.
    cursor.take(4 + 4 * qsizetype(fieldCount) + (header.version >= 12 ? 261 : 79), u"The table name"_s);
    std::vector<QByteArray> names;
    for (int i = 0; i < fieldCount; ++i)
        names.push_back(cursor.takeString(u"The name of field %1"_s.arg(i + 1)));
    if (extended) {
        // The stored page is read at a fixed offset, apart from the cursor.
        header.storedCodePage = file.u16(0x6A);
        cursor.take(2 * qsizetype(fieldCount), u"The field numbers"_s);
        header.driverName = cursor.takeString(u"The language driver name"_s);
    }

    const int page = chooseCodePage(header, codePageOverride);
    header.codePage = CodePage::forNumber(page);
    if (!header.codePage)
        file.fail(u"uses code page %1, which cannot be decoded"_s.arg(page));
    for (int i = 0; i < fieldCount; ++i)
        header.fields[i].name = header.codePage->decode(names[i].constData(), names[i].size());

    // The field count was checked to be at least one, so back() names a field; the last field's
    // end must equal the record size.
    const int used = header.fields.back().offset + header.fields.back().size;
    if (used != header.recordSize)
        file.fail(u"has a record size of %1 bytes but its fields take %2: the header is damaged"_s
                      .arg(header.recordSize).arg(used));
    return header;
}

}  // namespace rl::platform::paradox
