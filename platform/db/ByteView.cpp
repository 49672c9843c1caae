/*
 * Checked little-endian reads over one file's bytes, which are either held in a QByteArray or
 * fetched on demand through a ReadOnlyFile. Each fixed-width reader calls require() before at(),
 * so a read that would leave the file raises a ParadoxError naming the file through fail().
 * cString bounds its NUL search by both the caller's limit and the file size. u16Now is the one
 * read that goes back to the file for its present contents.
 */
#include "platform/db/ByteView.h"

#include "platform/db/ParadoxError.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

// m_data is taken from m_bytes after the array has been moved into the member; m_bytes is declared
// before m_data, so it is already set when the pointer is read.
ByteView::ByteView(QByteArray bytes, QString file)
    : m_bytes(std::move(bytes)), m_data(reinterpret_cast<const unsigned char*>(m_bytes.constData())),
      m_size(m_bytes.size()), m_file(std::move(file))
{
}

// m_data stays null here, so at() always goes through m_source, and the size is fixed at the
// file's size at construction.
ByteView::ByteView(std::shared_ptr<const ReadOnlyFile> file, QString name)
    : m_source(std::move(file)), m_size(m_source->size()), m_file(std::move(name))
{
}

std::optional<std::uint16_t> ByteView::u16Now(qsizetype offset) const
{
    // Bytes held in memory cannot change, so this is the checked u16, or none when the two bytes
    // lie outside.
    if (!m_source)
        return contains(offset, 2) ? std::optional(u16(offset)) : std::nullopt;
    unsigned char bytes[2];
    // A false from readNow gives none instead of raising.
    if (!m_source->readNow(offset, bytes, 2))
        return std::nullopt;
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool ByteView::contains(qsizetype offset, qsizetype length) const
{
    // Compares length with size() - offset rather than computing offset + length, so large values
    // cannot overflow. With size 100 and offset 98, length 2 passes and length 3 fails; an empty
    // range at offset == size passes.
    return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
}

void ByteView::require(qsizetype offset, qsizetype length, const QString& what) const
{
    // For offset 98 and length 4 in a 100-byte file, the message reads "bytes 98 to 102 ... (100
    // bytes)".
    if (!contains(offset, length))
        fail(u"%1 (bytes %2 to %3) lies past the end of the file (%4 bytes): the file is truncated or damaged"_s
                 .arg(what).arg(offset).arg(offset + length).arg(size()));
}

std::uint8_t ByteView::u8(qsizetype offset) const
{
    require(offset, 1, u"a header value"_s);
    return at(offset, 1)[0];
}

std::uint16_t ByteView::u16(qsizetype offset) const
{
    require(offset, 2, u"a header value"_s);
    const unsigned char* p = at(offset, 2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int16_t ByteView::i16(qsizetype offset) const
{
    return static_cast<std::int16_t>(u16(offset));
}

std::uint32_t ByteView::u32(qsizetype offset) const
{
    require(offset, 4, u"a header value"_s);
    const unsigned char* p = at(offset, 4);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
           | (std::uint32_t(p[3]) << 24);
}

QByteArray ByteView::cString(qsizetype offset, qsizetype limit, const QString& what) const
{
    // Clipping the limit to the file size keeps memchr inside the file when the caller's limit is
    // longer than a short file.
    limit = std::min(limit, size());
    // An offset at or past the limit leaves nothing to search and falls through to the error.
    if (offset >= 0 && offset < limit) {
        const auto* text = reinterpret_cast<const char*>(at(offset, limit - offset));
        if (const void* end = std::memchr(text, 0, std::size_t(limit - offset)))
            return QByteArray(text, static_cast<const char*>(end) - text);
    }
    fail(what + u" runs past the end of the header"_s);
}

void ByteView::fail(const QString& fault) const
{
    // Every failed check ends here, as a ParadoxError carrying the file name.
    throw ParadoxError(m_file, fault);
}

}  // namespace rl::platform::paradox
