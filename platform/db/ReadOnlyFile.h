#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace rl::platform::paradox {

// A file opened read-only, without any lock, so that the program that keeps
// the tables can go on working with them, and read in windows of a few
// pages as they are asked for. Nothing is mapped here (only the key pass
// maps, under a guard: see MappedKeyPass): another program that cuts the
// file short while it is open makes a read fail with an error naming the
// file, never the process. Not for use from two threads at once.
class ReadOnlyFile {
public:
    // Raises ParadoxError naming the file (as `name`) when it cannot be opened.
    static std::shared_ptr<const ReadOnlyFile> open(const QString& path, const QString& name);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The size when opened.
    qsizetype size() const { return m_size; }
    // The size the file has now; raises ParadoxError when it cannot be told.
    qsizetype sizeNow() const;

    // The bytes [offset, offset + length), which lie inside size(): from a
    // window read before when one holds them, else read now from the file.
    // The bytes of the last two calls stay valid together; older ones may
    // be overwritten. Raises ParadoxError when the file now ends before them
    // or cannot be read.
    const unsigned char* read(qsizetype offset, qsizetype length) const;

    // Lets windows start and end on the boundaries of the file's blocks,
    // those of `blockSize` bytes from `firstBlock` on, so that a pass along
    // blocks in file order reads each byte once. Pages until told.
    void alignWindows(qsizetype firstBlock, qsizetype blockSize) const;

    // For mapping parts of the file (see MappedWindow).
    int descriptor() const { return m_descriptor; }

    // Raises the error of bytes [offset, offset + length) no longer there.
    [[noreturn]] void failCutShort(qsizetype offset, qsizetype length) const;

    // Reads into `into` what the file holds now at offset, past the windows;
    // false when it holds fewer than length bytes there.
    bool readNow(qsizetype offset, unsigned char* into, qsizetype length) const;

private:
    struct Window {
        qsizetype start = 0;
        qsizetype length = 0;
        std::uint64_t lastUse = 0;
        std::vector<unsigned char> bytes;
    };
    static constexpr int windowCount = 4;

    ReadOnlyFile(int descriptor, qsizetype size, QString name)
        : m_descriptor(descriptor), m_size(size), m_name(std::move(name)), m_blockSize(pageSize) {}
    static constexpr qsizetype pageSize = 4096;
    Window& load(qsizetype offset, qsizetype length) const;
    qsizetype windowStart(qsizetype offset) const;
    qsizetype windowEnd(qsizetype start, qsizetype end) const;
    qsizetype readFully(qsizetype offset, unsigned char* into, qsizetype length) const;

    int m_descriptor;
    qsizetype m_size;
    QString m_name;
    mutable std::array<Window, windowCount> m_windows;
    mutable std::uint64_t m_uses = 0;
    mutable qsizetype m_firstBlock = 0;
    mutable qsizetype m_blockSize;
};

}  // namespace rl::platform::paradox
