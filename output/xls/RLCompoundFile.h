#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

namespace rl {

// The layout of a compound document ([MS-CFB], version 3, 512-byte sectors)
// that holds one stream: the stream's sectors first, then the allocation
// table (FAT), the directory and, for a stream too long for the header's 109
// FAT slots, the DIFAT sectors that list the further FAT sectors.
struct TRLCompoundLayout {
    qint64 streamSectors = 0;  // n
    qint64 fatSectors = 0;     // f
    qint64 difatSectors = 0;   // d

    explicit TRLCompoundLayout(qint64 streamSize);

    qint64 firstFatSector() const { return streamSectors; }
    qint64 directorySector() const { return streamSectors + fatSectors; }
    qint64 firstDifatSector() const { return directorySector() + 1; }
    qint64 totalSectors() const { return firstDifatSector() + difatSectors; }
};

// Writes a compound document whose one stream, named streamName, is the
// rest of the stream device (read to its end). out receives the whole file
// from its current position. Raises RLError when either device fails.
void writeCompoundFile(QIODevice& out, QIODevice& stream, const QString& streamName);

}  // namespace rl
