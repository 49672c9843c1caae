#include "platform/db/BlockChain.h"
#include "platform/db/KeySearch.h"
#include "platform/db/MappedKeyPass.h"
#include "platform/db/ParadoxError.h"
#include "platform/db/ReadOnlyFile.h"
#include "platform/db/TableHeader.h"
#include "tests/support/ErrorOf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace rl::platform::paradox;

namespace {

const QString tableName = u"F.DB"_s;
constexpr qsizetype neverSplit = qsizetype(1) << 60;
constexpr qsizetype alwaysSplit = 0;

// What a search gave: the records, or the error text.
struct Outcome {
    std::vector<qsizetype> records;
    QString error;
    bool operator==(const Outcome&) const = default;
};

Outcome searched(const ByteView& bytes, const TableHeader& header, const KeyValues& key, bool firstOnly)
{
    Outcome outcome;
    outcome.error = rl::test::errorOf([&] { outcome.records = findMatches(bytes, header, nullptr, key, firstOnly).records; });
    return outcome;
}

[[noreturn]] void mismatch(const char* what, const Outcome& expected, const Outcome& got)
{
    std::fprintf(stderr, "%s\n  in memory:     %zu records, error \"%s\"\n  over the file: %zu records, error \"%s\"\n",
                 what, expected.records.size(), qPrintable(expected.error), got.records.size(),
                 qPrintable(got.error));
    std::abort();
}

// The file the input is written to, in a folder of this process's own that
// goes when the process ends; rewritten for each input.
QString inputPath()
{
    static const QTemporaryDir folder(QDir::tempPath() + u"/mapped-pass-fuzz-XXXXXX"_s);
    if (!folder.isValid())
        std::abort();
    return folder.filePath(tableName);
}

bool writeInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(inputPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

// Keys taken from records the input holds, so that some records match: the
// first field of the first record of block 1, and the last and first fields
// of the first record of the last block (two columns, not a key prefix).
std::vector<KeyValues> keysFrom(const QByteArray& bytes, const TableHeader& header)
{
    std::vector<KeyValues> keys;
    const int last = int(header.fields.size()) - 1;
    const std::pair<int, std::vector<int>> sources[] = {{1, {0}}, {header.fileBlocks, {last, 0}}};
    for (const auto& [block, columns] : sources) {
        const qsizetype record = blockOffset(header, std::max(block, 1)) + dataBlockHeaderSize;
        if (record + header.recordSize > bytes.size())
            continue;
        KeyValues key{columns, {}};
        for (const int column : columns) {
            const FieldInfo& field = header.fields[std::size_t(column)];
            key.values.push_back(bytes.mid(record + field.offset, field.size));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

// The mapped pass over windows of a kilobyte and of a page, which a small
// table spans several of, on one thread and on two, against
// the checked pass: the same records, the same error, or no answer where the
// checked pass finds the chain damaged.
void compareMappedPasses(const ReadOnlyFile& file, const TableHeader& header, const KeyValues& key, bool firstOnly,
                         const Outcome& expected)
{
    static const qsizetype pageSize = sysconf(_SC_PAGESIZE);
    const KeyMatcher matcher(header.fields, key);
    const struct {
        qsizetype splitAbove;
        qsizetype windowSize;
    } passes[] = {{neverSplit, 1024}, {alwaysSplit, 1024}, {neverSplit, pageSize}, {alwaysSplit, pageSize}};
    for (const auto& pass : passes) {
        std::optional<std::vector<qsizetype>> records;
        Outcome got;
        got.error = rl::test::errorOf([&] {
            records = mappedKeyPass(file, header, matcher, firstOnly, pass.splitAbove, pass.windowSize);
        });
        if (records)
            got.records = *records;
        if (!got.error.isEmpty() || records) {
            if (got != expected)
                mismatch("The mapped pass answered unlike the checked pass", expected, got);
        } else if (expected.error.isEmpty()) {
            mismatch("The mapped pass gave no answer over a sound chain", expected, got);
        }
    }
}

}  // namespace

// Input: the bytes of a .DB file, written to a real file. The key search
// over the file (mapped pass, falling back to the checked pass) and the
// mapped pass alone over small windows must answer as the checked pass over
// the same bytes in memory; a table whose header cannot be read has nothing
// to search.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ByteView inMemory(bytes, tableName);
    TableHeader header;
    try {
        header = readTableHeader(inMemory, 0);
    } catch (const ParadoxError&) {
        return 0;
    }
    header.keyed = false;  // every search a pass over the records
    if (!writeInput(data, size))
        std::abort();
    const auto file = ReadOnlyFile::open(inputPath(), tableName);
    const ByteView onDisk(file, tableName);
    onDisk.alignWindows(header.headerSize, header.blockSize);  // as a table opened from its file
    for (const KeyValues& key : keysFrom(bytes, header)) {
        for (const bool firstOnly : {false, true}) {
            const Outcome expected = searched(inMemory, header, key, firstOnly);
            const Outcome fromFile = searched(onDisk, header, key, firstOnly);
            if (fromFile != expected)
                mismatch("The search over the file answered unlike the search in memory", expected, fromFile);
            compareMappedPasses(*file, header, key, firstOnly, expected);
        }
    }
    return 0;
}
