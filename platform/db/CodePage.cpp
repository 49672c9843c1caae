/*
 * Maps code page numbers to the platform's converter names. For single-byte pages it builds a
 * 256-entry byte-to-UTF-16 table by asking the converter about each byte, then patches the entries
 * listed in the corrections. forNumber caches each page, or the lack of one, behind a mutex.
 * decode and encode use the table for single-byte pages and QStringDecoder/QStringEncoder for the
 * others. codePageForDriver maps language driver names, in any case, to page numbers.
 */
#include "platform/db/CodePage.h"

#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

struct PageName {
    int number;
    const char* converter;
    // Chooses whether build() makes a byte table or leaves every conversion to the converter.
    bool singleByte;
};

// HP Roman-8 has no DOS or Windows number; 1051 is its IBM one.
constexpr PageName pageNames[] = {
    {437, "IBM437", true},   {737, "IBM737", true},   {850, "IBM850", true},
    {852, "IBM852", true},   {855, "IBM855", true},   {857, "IBM857", true},
    {860, "IBM860", true},   {861, "IBM861", true},   {862, "IBM862", true},
    {863, "IBM863", true},   {865, "IBM865", true},   {866, "IBM866", true},
    {869, "IBM869", true},   {874, "windows-874", true},
    {1250, "windows-1250", true}, {1251, "windows-1251", true}, {1252, "windows-1252", true},
    {1253, "windows-1253", true}, {1254, "windows-1254", true}, {1255, "windows-1255", true},
    {1256, "windows-1256", true}, {1257, "windows-1257", true}, {1258, "windows-1258", true},
    {1051, "hp-roman8", true},
    {932, "Shift_JIS", false}, {936, "GBK", false}, {949, "windows-949", false},
    {950, "Big5", false},
};

// Where the platform's converter departs from the published mapping tables.
// IBM's own tables rotate three control codes (0x1A, 0x1C, 0x7F) in every
// DOS page and keep older choices for a few characters.
struct Correction {
    int page;
    unsigned char byte;
    char16_t character;
};

// The pages that get the control-code rotation in correctTable.
constexpr int dosPages[] = {437, 737, 850, 852, 855, 857, 860, 861, 862, 863, 865, 866, 869};

constexpr Correction corrections[] = {
    {437, 0xE6, u'\u00B5'},  {860, 0xE6, u'\u00B5'},  {861, 0xE6, u'\u00B5'},  {862, 0xE6, u'\u00B5'},
    {863, 0xE6, u'\u00B5'},  {865, 0xE6, u'\u00B5'},  {852, 0xAA, u'\u00AC'},  {869, 0x88, u'\u00B7'},
    {869, 0xEF, u'\u0384'},  {1051, 0xA0, u'\u00A0'}, {1051, 0xA9, u'\u02CB'}, {1051, 0xAF, u'\u20A4'},
    {1051, 0xB0, u'\u00AF'}, {1051, 0xB3, u'\u00B0'}, {1051, 0xF3, u'\u00B5'}, {1051, 0xF6, u'\u2014'},
};

void correctTable(int number, std::array<char16_t, 256>& table)
{
    if (std::find(std::begin(dosPages), std::end(dosPages), number) != std::end(dosPages)) {
        // Each of the three control codes maps back to itself, so byte 0x1A decodes to U+001A
        // whatever the converter gave.
        for (char16_t control : {u'\x1A', u'\x1C', u'\x7F'})
            table[control] = control;
    }
    for (const Correction& correction : corrections) {
        // Corrections are applied after the control codes and the converter's values, so they
        // override both for their page.
        if (correction.page == number)
            table[correction.byte] = correction.character;
    }
}

}  // namespace

CodePage::CodePage(int number, QByteArray converterName)
    : m_number(number), m_converterName(std::move(converterName))
{
}

std::optional<CodePage> CodePage::build(int number)
{
    for (const PageName& name : pageNames) {
        if (name.number != number)
            continue;
        // A page the platform cannot convert gives none, and forNumber caches that as well.
        if (!QStringDecoder(name.converter).isValid())
            return std::nullopt;
        CodePage page(number, name.converter);
        page.m_singleByte = name.singleByte;
        if (page.m_singleByte) {
            for (int byte = 0; byte < 256; ++byte) {
                const char c = static_cast<char>(byte);
                // A fresh decoder for each byte, so no converter state carries from one byte to
                // the next.
                const QString decoded = QStringDecoder(name.converter).decode(QByteArrayView(&c, 1));
                // A byte that decodes to anything other than one UTF-16 unit maps to U+FFFD, which
                // encode then refuses to write.
                page.m_table[byte] = decoded.size() == 1 ? decoded.at(0).unicode() : u'\uFFFD';
            }
            correctTable(number, page.m_table);
        }
        return page;
    }
    return std::nullopt;
}

std::optional<CodePage> CodePage::forNumber(int number)
{
    // Building a page's table asks the converter 256 times; each page is
    // built once per process.
    static QMutex mutex;
    // An empty optional is stored too, so an unknown page number is not rebuilt on every call.
    static std::map<int, std::optional<CodePage>> built;
    const QMutexLocker lock(&mutex);
    auto found = built.find(number);
    if (found == built.end())
        found = built.emplace(number, build(number)).first;
    // The cached page is copied out while the lock is still held.
    return found->second;
}

QString CodePage::decode(const char* data, qsizetype size) const
{
    if (!m_singleByte)
        return QStringDecoder(m_converterName.constData()).decode(QByteArrayView(data, size));
    // A single-byte page gives exactly one character per byte, so the text is sized up front.
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QChar(m_table[static_cast<unsigned char>(data[i])]);
    return text;
}

std::optional<QByteArray> CodePage::encode(const QString& text) const
{
    if (!m_singleByte) {
        QStringEncoder encoder(m_converterName.constData());
        QByteArray bytes = encoder.encode(text);
        // Characters the converter cannot represent give none rather than a substituted byte.
        if (encoder.hasError())
            return std::nullopt;
        return bytes;
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Linear search over the table: when two bytes decode to the same character, the lower
        // byte is written.
        const auto found = std::find(m_table.begin(), m_table.end(), text.at(i).unicode());
        // U+FFFD is refused even when it was found, because it stands for the bytes that had no
        // single character.
        if (found == m_table.end() || *found == u'\uFFFD')
            return std::nullopt;
        bytes[i] = static_cast<char>(found - m_table.begin());
    }
    return bytes;
}

int codePageForDriver(const QByteArray& driverName)
{
    static const std::map<QByteArray, int> drivers = {
        {"ascii", 437},     {"intl", 437},      {"intl850", 850},   {"nordan", 865},
        {"nordan40", 865},  {"swedfin", 437},   {"spanish", 437},   {"turk", 857},
        {"czech", 852},     {"hun852dc", 852},  {"iceland", 861},   {"cyrr", 866},
        {"grcp437", 437},   {"ansiintl", 1252}, {"ansii850", 1252}, {"ansinor4", 1252},
        {"ansispan", 1252}, {"ansiswfn", 1252}, {"dbwinus0", 1252}, {"dbwinwe0", 1252},
        {"dbwines0", 1252}, {"ancyrr", 1251},   {"angreek1", 1253}, {"anturk", 1254},
        {"anhundc", 1250},  {"anczech", 1250},  {"anpolish", 1250}, {"china", 936},
        {"korea", 949},     {"taiwan", 950},    {"japan", 932},     {"thai", 874},
        {"blrom800", 1051},
    };
    // Lower-casing lets "ANSIINTL" match "ansiintl"; an unknown name gives 0.
    const auto found = drivers.find(driverName.toLower());
    return found == drivers.end() ? 0 : found->second;
}

}  // namespace rl::platform::paradox
