#pragma once

#include "platform/db/MappedFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace rl::platform::paradox {

// Read access to the bytes of one file in which every read is checked
// against the file's end; a read past it raises an error naming the file.
// The bytes are either held in memory or mapped from the file, in which case
// only the parts read are brought in. Multi-byte numbers are little-endian,
// as in every header of the format.
class ByteView {
public:
    ByteView(QByteArray bytes, QString file);
    ByteView(std::shared_ptr<const MappedFile> mapping, QString file);

    const QString& file() const { return m_file; }
    qsizetype size() const { return m_size; }

    // Raises unless [offset, offset + length) lies inside the file.
    void require(qsizetype offset, qsizetype length, const QString& what) const;
    bool contains(qsizetype offset, qsizetype length) const;

    std::uint8_t u8(qsizetype offset) const;
    std::uint16_t u16(qsizetype offset) const;
    std::int16_t i16(qsizetype offset) const;
    std::uint32_t u32(qsizetype offset) const;

    // Unchecked: callers require() the range first.
    const unsigned char* at(qsizetype offset) const { return m_data + offset; }

    // Done with these bytes for now (see MappedFile::release).
    void release(qsizetype offset, qsizetype length) const;

    // The NUL-terminated byte string starting at offset and ending before
    // limit; raises when no NUL comes before limit.
    QByteArray cString(qsizetype offset, qsizetype limit, const QString& what) const;

    [[noreturn]] void fail(const QString& fault) const;

private:
    QByteArray m_bytes;  // never changed, so its data stays where it is
    std::shared_ptr<const MappedFile> m_mapping;
    const unsigned char* m_data;
    qsizetype m_size;
    QString m_file;
};

}  // namespace rl::platform::paradox
