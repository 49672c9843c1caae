#pragma once

#include <QString>

#include <memory>

namespace rl::platform::paradox {

// A file mapped read-only into memory, so that only the parts read are
// brought in. The file is opened without any lock, so that the program that
// keeps the tables can go on working with them; the mapping covers the file
// as long as it was when opened.
class MappedFile {
public:
    // Raises ParadoxError naming the file when it cannot be opened or mapped.
    static std::shared_ptr<const MappedFile> open(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return m_data; }
    qsizetype size() const { return m_size; }

    // Lets the system drop the pages of [offset, offset + length) from this
    // process: they stay in the file cache and come back when read again,
    // but a pass over a large file does not keep all of it resident.
    void release(qsizetype offset, qsizetype length) const;

private:
    MappedFile(const unsigned char* data, qsizetype size) : m_data(data), m_size(size) {}

    const unsigned char* m_data;
    qsizetype m_size;
};

}  // namespace rl::platform::paradox
