/*
 * Builds the header of a Paradox table file. buildTableHeader lays down a zeroed fixed area (0x58
 * bytes, or 0x78 from version 5). After it come the field type and size pairs, a zeroed pointer
 * area, the padded table name and the NUL-ended field names. Versions 5 and up add the field
 * numbers and the driver name. The header is then padded to a multiple of 2048 bytes, except on
 * version 3. Only then are the fixed and extended parts written over the placeholders, since they
 * record sizes and offsets known only at the end. Names are encoded in the options' code page, and
 * std::invalid_argument is thrown when one cannot be.
 */
#include "tools/paradox-writer/HeaderBuilder.h"

#include "tools/paradox-writer/LittleEndian.h"

#include <stdexcept>

namespace rl::paradox_writer {

namespace {

using platform::paradox::FieldInfo;

bool isExtended(const WriterOptions& options) { return options.version >= 5; }

void writeFixedPart(QByteArray& h, const std::vector<FieldInfo>& fields, const WriterOptions& options,
                    const BlockLayout& layout)
{
    // fields must not be empty, and the last must end the record. A last field at offset 30 with
    // size 8 gives 38.
    const int recordSize = fields.back().offset + fields.back().size;
    putU16(h, 0x00, recordSize);                            // record size
    // A table with no key fields gets 2.
    putU8(h, 0x04, options.keyFieldCount > 0 ? 0 : 2);      // keyed / unkeyed table
    putU8(h, 0x05, options.blockSizeKiB);                   // block size in KiB
    putU32(h, 0x06, layout.recordCount);                    // records
    putU16(h, 0x0A, layout.blockCount);                     // blocks in use
    putU16(h, 0x0C, layout.blockCount);                     // blocks in the file
    putU16(h, 0x0E, layout.firstBlock);                     // first block of the chain
    putU16(h, 0x10, layout.lastBlock);                      // last block of the chain
    putU16(h, 0x21, static_cast<unsigned>(fields.size())); // fields
    putU16(h, 0x23, options.keyFieldCount);                 // key fields
    putU32(h, 0x25, isExtended(options) ? 0xFF00FF00u : 0); // no encryption
    putU8(h, 0x39, options.version);                        // file version
    putU16(h, 0x3A, layout.blockCount);                     // maximum blocks
    putU16(h, 0x3E, 0x0F1F);
    putU32(h, 0x49, layout.autoIncrement);                  // last autoincrement value
    putU8(h, 0x56, isExtended(options) ? 0x20 : 0);
}

void writeExtendedPart(QByteArray& h, const WriterOptions& options, int fieldCount, qsizetype numbersOffset)
{
    // Version 7 gives 0x0107.
    const unsigned versionWord = 0x0100 | options.version;
    putU16(h, 0x58, versionWord);
    putU16(h, 0x5A, versionWord);
    putU16(h, 0x64, fieldCount + 1);        // next field id
    // Stored relative to 0x58. Numbers at 0x1A0 are written as 0x148.
    putU16(h, 0x66, numbersOffset - 0x58);  // where the field numbers are
    putU16(h, 0x68, fieldCount);
    putU16(h, 0x6A, options.codePage);      // code page
    putU16(h, 0x6C, 0x0101);
}

QByteArray encodedName(const QString& name, const WriterOptions& options)
{
    const auto page = platform::paradox::CodePage::forNumber(options.codePage);
    // An unknown code page number and an unencodable name both end in no bytes, and so in the
    // throw.
    const auto bytes = page ? page->encode(name) : std::nullopt;
    if (!bytes)
        throw std::invalid_argument("field name not in the code page");
    return *bytes;
}

}  // namespace

QByteArray buildTableHeader(const std::vector<FieldInfo>& fields, const WriterOptions& options,
                            const QString& tableName, const BlockLayout& layout)
{
    const int count = static_cast<int>(fields.size());
    QByteArray h(isExtended(options) ? 0x78 : 0x58, '\0');
    for (const FieldInfo& field : fields) {
        h.append(static_cast<char>(field.kind));
        // BCD fields record their decimals in this byte instead of a size.
        h.append(static_cast<char>(field.kind == FieldKind::Bcd ? field.decimals : field.size));
    }
    h.append(QByteArray(4 + 4 * count, '\0'));  // pointers the engine keeps in memory
    // With truncation on, the name is cut or zero-padded to exactly 261 bytes from version 12, or
    // 79 before.
    h.append(encodedName(tableName, options).leftJustified(options.version >= 12 ? 261 : 79, '\0', true));
    for (const FieldInfo& field : fields)
        h.append(encodedName(field.name, options) + '\0');
    const qsizetype numbersOffset = h.size();
    if (isExtended(options)) {
        for (int i = 1; i <= count; ++i) {
            // Field 300 is written as 0x2C, 0x01.
            h.append(static_cast<char>(i & 0xFF));  // field number, little-endian
            h.append(static_cast<char>(i >> 8));
        }
        h.append(options.driverName + '\0');
    }
    const qsizetype used = h.size();
    // 1491 bytes in use round up to 2048, and 2049 to 4096.
    const qsizetype size = options.version == 3 ? used : (used + 2047) / 2048 * 2048;
    h.resize(size, '\0');
    writeFixedPart(h, fields, options, layout);
    putU16(h, 0x02, size);  // header size
    if (options.version >= 4)
        putU16(h, 0x51, used);  // bytes of the header in use
    if (isExtended(options))
        writeExtendedPart(h, options, count, numbersOffset);
    return h;
}

}  // namespace rl::paradox_writer
