#pragma once

#include <QString>

#include <vector>

namespace rl::pdf {

class ObjectWriter;

// The fonts of a document in order of first use; an entry's 1-based index is
// its "F" number. Faces compare without regard to case, so the spelling first
// seen is the one written.
class FontTable {
public:
    struct Entry {
        QString name;
        unsigned style = 0;
        int objectNumber = 0;
    };

    // The entry of a face and style bits, added with a newly allocated object
    // number when it is new.
    int indexFor(const QString& name, unsigned style, ObjectWriter& writer);
    const std::vector<Entry>& entries() const { return m_entries; }

    // The font objects, each TrueType font followed by its descriptor. The
    // 14 standard fonts are named only; every other face is described from
    // the platform's metrics of the font that stands for it.
    void writeFonts(ObjectWriter& writer) const;

private:
    std::vector<Entry> m_entries;
    int m_lastIndex = 0;
};

// Whether a base name (blanks removed) is one of the 14 standard Type 1
// fonts, compared without regard to case.
bool isStandardFont(const QString& baseName);

}  // namespace rl::pdf
