#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>

namespace rl::pdf {

// The pending bytes of a PDF file. A page's content stream is made of
// millions of appends of a few bytes; these stay inline here, where each
// QByteArray append is a call into Qt with its sharing checks.
class Bytes {
public:
    void append(char c) { m_bytes.push_back(c); }
    void append(QByteArrayView text) { m_bytes.append(text.data(), std::size_t(text.size())); }
    void append(const char* data, qsizetype size) { m_bytes.append(data, std::size_t(size)); }

    qsizetype size() const { return qsizetype(m_bytes.size()); }
    bool isEmpty() const { return m_bytes.empty(); }
    const char* data() const { return m_bytes.data(); }
    void clear() { m_bytes.clear(); }
    void reserve(qsizetype size) { m_bytes.reserve(std::size_t(size)); }
    QByteArray toByteArray() const { return QByteArray(data(), size()); }

private:
    std::string m_bytes;
};

}  // namespace rl::pdf
