#include "common/RLError.h"
#include "platform/db/ParadoxTable.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Enough to reach every field of the records a small input can hold.
constexpr int maxValuesDecoded = 20000;

}  // namespace

// Input: a 4-byte little-endian length n, then n bytes of .DB file, then the
// .MB file (absent when nothing follows). Every value of every record is
// decoded; the only acceptable failure is the reader's error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t tableSize = std::min<std::size_t>(qFromLittleEndian<quint32>(data), size - 4);
    const auto* bytes = reinterpret_cast<const char*>(data + 4);
    const QByteArray table(bytes, static_cast<qsizetype>(tableSize));
    std::optional<QByteArray> blobs;
    if (4 + tableSize < size)
        blobs = QByteArray(bytes + tableSize, static_cast<qsizetype>(size - 4 - tableSize));
    try {
        const rl::platform::paradox::ParadoxTable reader(table, blobs, u"F.DB"_s);
        int decoded = 0;
        for (int r = 0; r < reader.recordCount() && decoded < maxValuesDecoded; ++r) {
            for (int f = 0; f < int(reader.fields().size()); ++f, ++decoded)
                reader.value(r, f);
        }
    } catch (const rl::RLError&) {
    }
    return 0;
}
