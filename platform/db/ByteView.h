#pragma once

#include "platform/db/ReadOnlyFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace rl::platform::paradox {

// Read access to the bytes of one file in which every read is checked
// against the file's end; a read past it raises an error naming the file.
// The bytes are either held in memory or read from the file as they are
// asked for (see ReadOnlyFile). Multi-byte numbers are little-endian, as in
// every header of the format.
class ByteView {
public:
    ByteView(QByteArray bytes, QString file);
    ByteView(std::shared_ptr<const ReadOnlyFile> file, QString name);

    const QString& file() const { return m_file; }
    qsizetype size() const { return m_size; }

    // Raises unless [offset, offset + length) lies inside the file.
    void require(qsizetype offset, qsizetype length, const QString& what) const;
    // The same with the description made only for the message, for checks
    // made once per block of a pass.
    template <typename Describe>
    void require(qsizetype offset, qsizetype length, Describe describe) const
    {
        if (!contains(offset, length))
            require(offset, length, QString(describe()));
    }
    bool contains(qsizetype offset, qsizetype length) const;

    std::uint8_t u8(qsizetype offset) const;
    std::uint16_t u16(qsizetype offset) const;
    std::int16_t i16(qsizetype offset) const;
    std::uint32_t u32(qsizetype offset) const;

    // The bytes [offset, offset + length), which callers require() first.
    // Read from the file, the bytes of the last two calls stay valid
    // together (see ReadOnlyFile::read); held in memory, all of them do.
    const unsigned char* at(qsizetype offset, qsizetype length) const
    {
        return m_source ? m_source->read(offset, length) : m_data + offset;
    }

    // Reads from the file in runs of whole blocks (see ReadOnlyFile).
    void alignWindows(qsizetype firstBlock, qsizetype blockSize) const
    {
        if (m_source)
            m_source->alignWindows(firstBlock, blockSize);
    }

    // The file read from, none for bytes held in memory.
    const ReadOnlyFile* source() const { return m_source.get(); }

    // What the file holds now at offset, whatever was read before; none
    // when it now ends before offset + 2.
    std::optional<std::uint16_t> u16Now(qsizetype offset) const;

    // The NUL-terminated byte string starting at offset and ending before
    // limit; raises when no NUL comes before limit.
    QByteArray cString(qsizetype offset, qsizetype limit, const QString& what) const;

    [[noreturn]] void fail(const QString& fault) const;

private:
    QByteArray m_bytes;  // never changed, so its data stays where it is
    std::shared_ptr<const ReadOnlyFile> m_source;
    const unsigned char* m_data = nullptr;
    qsizetype m_size;
    QString m_file;
};

}  // namespace rl::platform::paradox
