#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace rl::platform::paradox {

// The character set a table's text is stored in, by its code page number
// (437, 850, 1252, ...). Single-byte pages decode through a table built once;
// others (936, ...) through the platform's converter.
class CodePage {
public:
    // None when the platform knows no converter for that page.
    static std::optional<CodePage> forNumber(int number);

    int number() const { return m_number; }
    QString decode(const char* data, qsizetype size) const;
    // None when the text holds a character the page cannot store.
    std::optional<QByteArray> encode(const QString& text) const;

private:
    CodePage(int number, QByteArray converterName);
    static std::optional<CodePage> build(int number);

    int m_number = 0;
    QByteArray m_converterName;
    bool m_singleByte = false;
    std::array<char16_t, 256> m_table{};
};

// The code page a language driver implies, by its name as a table header
// stores it ("ascii", "ANSIINTL", ...); 0 for a driver this reader does not know.
int codePageForDriver(const QByteArray& driverName);

}  // namespace rl::platform::paradox
