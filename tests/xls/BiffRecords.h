#pragma once

// Reading BIFF records back in tests: the stream cut into records, and
// little-endian fields of their data.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rl::test {

struct BiffRecord {
    std::uint16_t type = 0;
    QByteArray data;
    qsizetype offset = 0;  // of the record header in the stream
};

inline std::uint16_t u16At(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

inline std::uint32_t u32At(const QByteArray& bytes, qsizetype at)
{
    return u16At(bytes, at) | std::uint32_t{u16At(bytes, at + 2)} << 16;
}

// Stops at the end of the bytes; a record running past it is cut short.
inline std::vector<BiffRecord> parseRecords(const QByteArray& stream, qsizetype from = 0)
{
    std::vector<BiffRecord> records;
    for (qsizetype at = from; at + 4 <= stream.size();) {
        const std::uint16_t length = u16At(stream, at + 2);
        records.push_back(BiffRecord{u16At(stream, at), stream.mid(at + 4, length), at});
        at += 4 + length;
    }
    return records;
}

// The records of one substream: from the BOF at offset to its EOF.
inline std::vector<BiffRecord> substream(const QByteArray& stream, qsizetype offset)
{
    std::vector<BiffRecord> records;
    for (const BiffRecord& record : parseRecords(stream, offset)) {
        records.push_back(record);
        if (record.type == 0x000A)
            break;
    }
    return records;
}

inline std::vector<BiffRecord> recordsOfType(const std::vector<BiffRecord>& records, std::uint16_t type)
{
    std::vector<BiffRecord> result;
    for (const BiffRecord& record : records)
        if (record.type == type)
            result.push_back(record);
    return result;
}

}  // namespace rl::test
