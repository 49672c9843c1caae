#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstring>
#include <memory>

namespace rl::pdf {

// The pending bytes of a PDF file. A page's content stream is made of
// millions of appends of a few bytes, so an append is inline: one room check
// and a copy, with the growth out of line.
class Bytes {
public:
    void append(char c) { *extend(1) = c; }
    void append(QByteArrayView text) { append(text.data(), text.size()); }
    void append(const char* data, qsizetype size)
    {
        if (size > 0)
            std::memcpy(extend(size), data, std::size_t(size));
    }
    // The first size bytes of an eight-byte block. The block is copied
    // whole, a single move where a copy of unknown length is a call.
    void appendFromBlock(const std::array<char, 8>& block, qsizetype size)
    {
        std::memcpy(extend(block.size()), block.data(), block.size());
        m_size -= qsizetype(block.size()) - size;
    }
    // Room for count more bytes at the end, for the caller to fill.
    char* extend(qsizetype count)
    {
        if (count > m_capacity - m_size)
            grow(count);
        char* at = m_data.get() + m_size;
        m_size += count;
        return at;
    }

    // Gives back the last count bytes.
    void shrink(qsizetype count) { m_size -= count; }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const char* data() const { return m_data.get(); }
    void clear() { m_size = 0; }
    void reserve(qsizetype size);
    QByteArray toByteArray() const { return QByteArray(data(), size()); }

private:
    void grow(qsizetype count);

    std::unique_ptr<char[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

}  // namespace rl::pdf
