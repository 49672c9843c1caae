/*
 * Wraps one stream in a compound file: a 512-byte header, the stream's sectors from sector 0, the
 * FAT sectors, one directory sector, then any DIFAT sectors. They are written in that order to a
 * device that is only appended to. TRLCompoundLayout fixes each part's sector count, and header,
 * fatEntry and writeDifat all number sectors from it, so they must agree with the order
 * writeCompoundFile writes in. No mini stream is made, and any short read or write raises an
 * RLError.
 */
#include "output/xls/RLCompoundFile.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr qint64 kSectorSize = 512;
// Readers take a stream shorter than this from the mini stream, which this
// writer does not make: a shorter stream is padded with zeros to this size.
constexpr qint64 kMiniStreamCutoff = 4096;
// 128 four-byte sector numbers fit in a sector.
constexpr qint64 kEntriesPerSector = kSectorSize / 4;
// FAT sectors the header lists; each DIFAT sector lists 127 more and the
// number of the next DIFAT sector.
constexpr qint64 kHeaderFatSlots = 109;
// 127, since the last slot links to the next DIFAT sector.
constexpr qint64 kDifatSlots = kEntriesPerSector - 1;

// Special sector numbers ([MS-CFB] 2.1).
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

constexpr int kDirectoryEntrySize = 128;
constexpr std::uint8_t kStorageObject = 2;  // [MS-CFB] 2.6.1: a stream
constexpr std::uint8_t kRootStorage = 5;
constexpr std::uint8_t kBlack = 1;

void put16(QByteArray& bytes, qsizetype at, std::uint16_t value)
{
    // Low byte first: little-endian, as the header declares.
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put32(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    put16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t sectorNumber(qint64 sector)
{
    return static_cast<std::uint32_t>(sector);
}

void writeOut(QIODevice& out, const QByteArray& bytes)
{
    // A short write counts as failure; the message carries the device's own error text.
    if (out.write(bytes) != bytes.size())
        throw RLError(msg().MsgWorkbookNotWritten.arg(writeErrorText(out)));
}

QByteArray header(const TRLCompoundLayout& layout)
{
    QByteArray bytes(kSectorSize, '\0');
    // The compound file signature opens the header.
    bytes.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    put16(bytes, 24, 0x003E);                                          // minor version
    put16(bytes, 26, 3);                                               // major version
    put16(bytes, 28, 0xFFFE);                                          // little-endian
    put16(bytes, 30, 9);                                               // sectors of 2^9 bytes
    put16(bytes, 32, 6);                                               // mini sectors of 2^6 bytes
    put32(bytes, 44, sectorNumber(layout.fatSectors));                 // FAT sectors
    put32(bytes, 48, sectorNumber(layout.directorySector()));          // first directory sector
    // The cutoff is a byte count here, not a sector number.
    put32(bytes, 56, sectorNumber(kMiniStreamCutoff));
    put32(bytes, 60, kEndOfChain);                                     // no mini FAT
    put32(bytes, 68, layout.difatSectors > 0 ? sectorNumber(layout.firstDifatSector()) : kEndOfChain);
    put32(bytes, 72, sectorNumber(layout.difatSectors));               // DIFAT sectors
    // The first 109 FAT sector numbers sit in the header; unused slots are marked free.
    for (qint64 slot = 0; slot < kHeaderFatSlots; ++slot)
        put32(bytes, 76 + 4 * slot,
              slot < layout.fatSectors ? sectorNumber(layout.firstFatSector() + slot) : kFreeSect);
    return bytes;
}

// Copies size bytes of the stream sector by sector, the last one (and any
// padding sector) filled up with zeros.
void copyStream(QIODevice& out, QIODevice& stream, qint64 size, qint64 sectors)
{
    QByteArray sector(kSectorSize, '\0');
    qint64 left = size;
    for (qint64 i = 0; i < sectors; ++i) {
        sector.fill('\0');
        // A 5000-byte stream over 10 sectors reads 512 bytes nine times, then 392 bytes followed
        // by zeros. A 1000-byte stream padded to 8 sectors reads 512 and 488, and the other six
        // sectors are all zeros.
        const qint64 wanted = std::min(left, kSectorSize);
        if (wanted > 0 && stream.read(sector.data(), wanted) != wanted)
            throw RLError(msg().MsgWorkbookStreamNotRead.arg(stream.errorString()));
        left -= wanted;
        writeOut(out, sector);
    }
}

std::uint32_t fatEntry(const TRLCompoundLayout& layout, qint64 sector)
{
    // Stream sectors chain each to the next: with 10 of them, sector 3 points to 4 and sector 9
    // ends the chain. Then come the FAT sectors marked as FAT, the directory as a one-sector
    // chain, the DIFAT sectors, and free entries past the last sector.
    if (sector < layout.streamSectors - 1)
        return sectorNumber(sector + 1);
    if (sector == layout.streamSectors - 1)
        return kEndOfChain;
    if (sector < layout.directorySector())
        return kFatSect;
    if (sector == layout.directorySector())
        return kEndOfChain;
    if (sector < layout.totalSectors())
        return kDifSect;
    return kFreeSect;
}

void writeFat(QIODevice& out, const TRLCompoundLayout& layout)
{
    QByteArray sector(kSectorSize, '\0');
    for (qint64 fat = 0; fat < layout.fatSectors; ++fat) {
        // Entry fat * 128 + entry describes that sector number.
        for (qint64 entry = 0; entry < kEntriesPerSector; ++entry)
            put32(sector, 4 * entry, fatEntry(layout, fat * kEntriesPerSector + entry));
        writeOut(out, sector);
    }
}

QByteArray directoryEntry(const QString& name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                          qint64 size)
{
    QByteArray entry(kDirectoryEntrySize, '\0');
    // The name goes in as UTF-16LE; at most 31 characters come here, so the terminating zero fits
    // in the 64-byte field.
    for (qsizetype i = 0; i < name.size(); ++i)
        put16(entry, 2 * i, name[i].unicode());
    // Type 0 is an unused entry: its name length, type and colour stay zero, while siblings, child
    // and start are still written.
    if (type != 0) {
        put16(entry, 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));  // name bytes, its zero included
        entry[66] = static_cast<char>(type);
        entry[67] = static_cast<char>(kBlack);
    }
    put32(entry, 68, kNoStream);  // left sibling
    put32(entry, 72, kNoStream);  // right sibling
    put32(entry, 76, child);
    put32(entry, 116, start);
    // Only the low 32 bits of the size are stored.
    put32(entry, 120, static_cast<std::uint32_t>(size));
    return entry;
}

// The stream starts at sector 0.
QByteArray directory(const QString& streamName, qint64 streamSize)
{
    // Four 128-byte entries fill exactly one 512-byte sector: the root, the stream and two unused
    // entries. The root's child is entry 1, the stream, and the root has no mini stream to start.
    return directoryEntry(u"Root Entry"_s, kRootStorage, 1, kEndOfChain, 0)
         + directoryEntry(streamName.left(31), kStorageObject, kNoStream, 0, streamSize)
         + directoryEntry(QString(), 0, kNoStream, 0, 0).repeated(2);
}

void writeDifat(QIODevice& out, const TRLCompoundLayout& layout)
{
    QByteArray sector(kSectorSize, '\0');
    for (qint64 d = 0; d < layout.difatSectors; ++d) {
        for (qint64 slot = 0; slot < kDifatSlots; ++slot) {
            // DIFAT sector d lists the FAT sectors from 109 + 127 * d on: the second one lists FAT
            // sectors 236 to 362.
            const qint64 fat = kHeaderFatSlots + d * kDifatSlots + slot;
            put32(sector, 4 * slot, fat < layout.fatSectors ? sectorNumber(layout.firstFatSector() + fat) : kFreeSect);
        }
        const bool last = d + 1 == layout.difatSectors;
        // The last slot chains to the next DIFAT sector or ends the chain.
        put32(sector, 4 * kDifatSlots, last ? kEndOfChain : sectorNumber(layout.firstDifatSector() + d + 1));
        writeOut(out, sector);
    }
}

}  // namespace

// Searches for the smallest FAT count whose 128 entries per sector cover every sector: the
// stream's, the FAT's own, one directory sector and the DIFAT sectors needed for FAT sectors
// beyond the header's 109.
TRLCompoundLayout::TRLCompoundLayout(qint64 streamSize)
    : streamSectors((streamSize + kSectorSize - 1) / kSectorSize)
{
    // Every sector needs a FAT entry: the stream's, the FAT's own, the
    // directory's and the DIFAT's.
    for (fatSectors = 1;; ++fatSectors) {
        const qint64 beyondHeader = fatSectors - kHeaderFatSlots;
        difatSectors = beyondHeader > 0 ? (beyondHeader + kDifatSlots - 1) / kDifatSlots : 0;
        // For 8 stream sectors one FAT sector covers 8 + 1 + 1. For 20000 stream sectors, 157 FAT
        // sectors give 20096 entries, short of 20159. 158 give 20224 against 20160, one DIFAT
        // sector included.
        if (kEntriesPerSector * fatSectors >= streamSectors + fatSectors + 1 + difatSectors)
            break;
    }
}

void writeCompoundFile(QIODevice& out, QIODevice& stream, const QString& streamName)
{
    // Only the bytes from the stream's current position to its end are copied.
    const qint64 dataSize = stream.size() - stream.pos();
    // A 1000-byte stream is stored as 4096 bytes in 8 sectors, and the directory records 4096 as
    // its size.
    const qint64 streamSize = std::max(dataSize, kMiniStreamCutoff);
    const TRLCompoundLayout layout(streamSize);
    // Write order matches the sector numbers fatEntry assigns: stream, FAT, directory, DIFAT.
    writeOut(out, header(layout));
    copyStream(out, stream, dataSize, layout.streamSectors);
    writeFat(out, layout);
    writeOut(out, directory(streamName, streamSize));
    writeDifat(out, layout);
}

}  // namespace rl
