/*
 * Checks the Paradox reader's code page handling against written tables and against glibc's iconv.
 * CodePage::forNumber maps a page number to a converter with decode and encode. A table's page
 * comes from its language driver name first, and from the header's code page word only when the
 * driver is unknown; a page number passed to the reader overrides both. Tests write small tables
 * with ParadoxWriter, read them back through rl::test::readBack, and compare the Alpha and Memo
 * values.
 */
#include "WrittenTables.h"

#include "platform/db/CodePage.h"
#include "platform/db/ParadoxError.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;
using rl::platform::paradox::CodePage;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;

namespace {

// One record, with the text in a 20-byte Alpha field and three copies of it in a memo, so that
// both fields are decoded with the chosen page.
ParadoxWriter oneTextTable(int codePage, const QByteArray& driver, const QString& text)
{
    WriterOptions options;
    options.codePage = codePage;
    options.driverName = driver;
    ParadoxWriter writer({{u"TEXTO"_s, FieldKind::Alpha, 20}, {u"NOTA"_s, FieldKind::Memo, 11}}, options);
    writer.addRecord({text, text.repeated(3)});
    return writer;
}

// What glibc's converter, which follows the published mapping tables, makes
// of one byte: the code point, or none where the page defines no character.
std::optional<char32_t> standardCharacter(const char* glibcName, unsigned char byte)
{
    // A converter is opened and closed per byte, so no shift state carries over between bytes.
    iconv_t converter = iconv_open("UTF-32LE", glibcName);
    if (converter == iconv_t(-1))
        return std::nullopt;
    char in = static_cast<char>(byte);
    char* inPointer = &in;
    std::size_t inLeft = 1;
    // Room for four code points, more than one byte can ever yield.
    char32_t out[4] = {};
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    bool converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1);
    // Pages with combining marks hold a base letter back until flushed.
    converted = converted && iconv(converter, nullptr, nullptr, &outPointer, &outLeft) != std::size_t(-1);
    iconv_close(converter);
    // Only exactly one code point counts. A failed conversion, an empty result or more than one
    // character is treated as no character.
    if (!converted || sizeof out - outLeft != sizeof(char32_t))
        return std::nullopt;
    return out[0];
}

}  // namespace

TEST(CodePages, EverySingleBytePageFollowsThePublishedMapping)
{
    const struct {
        int page;
        const char* glibcName;
    } pages[] = {
        {437, "IBM437"},   {737, "CP737"},    {850, "IBM850"},   {852, "IBM852"},   {855, "IBM855"},
        {857, "IBM857"},   {860, "IBM860"},   {861, "IBM861"},   {862, "IBM862"},   {863, "IBM863"},
        {865, "IBM865"},   {866, "IBM866"},   {869, "IBM869"},   {874, "CP874"},    {1250, "CP1250"},
        {1251, "CP1251"},  {1252, "CP1252"},  {1253, "CP1253"},  {1254, "CP1254"},  {1255, "CP1255"},
        {1256, "CP1256"},  {1257, "CP1257"},  {1258, "CP1258"},  {1051, "HP-ROMAN8"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const auto page = CodePage::forNumber(p.page);
        ASSERT_TRUE(page.has_value());
        QStringList differences;
        int defined = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const auto standard = standardCharacter(p.glibcName, static_cast<unsigned char>(byte));
            if (!standard)
                continue;  // no character there: nothing to compare
            ++defined;
            const char c = static_cast<char>(byte);
            const QString expected = QString::fromUcs4(&*standard, 1);
            // A byte passes only if decode gives the glibc character and encoding that character
            // gives back the same single byte.
            if (page->decode(&c, 1) != expected || page->encode(expected) != QByteArray(1, c))
                differences.append(u"0x%1 -> U+%2"_s.arg(byte, 2, 16, QChar(u'0')).arg(uint(*standard), 4, 16, QChar(u'0')));
        }
        // If iconv_open failed, every byte is skipped. Requiring 200 defined bytes keeps an
        // unknown glibc name from passing with nothing compared.
        EXPECT_GE(defined, 200) << "glibc knows the page";
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u", "_s).toStdString();
    }
}

TEST(CodePages, EachPageDecodesAndEncodesItsOwnLetters)
{
    const struct {
        int page;
        unsigned char byte;
        char16_t letter;
    } cases[] = {
        {437, 0x80, u'Ç'}, {850, 0x9B, u'ø'}, {860, 0x84, u'ã'},  {866, 0x80, u'А'},
        {1250, 0x8A, u'Š'}, {1251, 0xC0, u'А'}, {1252, 0x80, u'€'}, {1252, 0xE7, u'ç'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const auto page = CodePage::forNumber(c.page);
        ASSERT_TRUE(page.has_value());
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(page->decode(&byte, 1), QString(QChar(c.letter)));
        EXPECT_EQ(page->encode(QString(QChar(c.letter))), QByteArray(1, byte));
        // encode returns an empty optional for a character the page cannot hold.
        EXPECT_FALSE(page->encode(u"中"_s).has_value());
    }
    // A number with no page gives an empty optional, not an exception.
    EXPECT_FALSE(CodePage::forNumber(12345).has_value());
}

TEST(CodePages, LanguageDriverComesBeforeTheCodePageWord)
{
    // Written as 850, but the "ascii" driver means 437: 0x9B is a cent sign there.
    const auto table = rl::test::readBack(oneTextTable(850, "ascii", u"ø"_s));
    EXPECT_EQ(table->codePage().number(), 437);
    EXPECT_EQ(table->value(0, 0), u"¢"_s);
}

TEST(CodePages, CodePageWordServesWhenTheDriverIsUnknown)
{
    const auto table = rl::test::readBack(oneTextTable(866, "unknown", u"Привет"_s));
    EXPECT_EQ(table->value(0, 0), u"Привет"_s);
    EXPECT_EQ(table->value(0, 1), u"ПриветПриветПривет"_s);
}

TEST(CodePages, OverrideFixesAHeaderThatNamesTheWrongPage)
{
    // Cyrillic text in a table whose driver claims Windows-1252.
    const ParadoxWriter writer = oneTextTable(1251, "ANSIINTL", u"Привет"_s);
    // Read with the page from the header, the Cyrillic bytes come out as other letters.
    EXPECT_NE(rl::test::readBack(writer)->value(0, 0), u"Привет"_s);
    // The second argument to readBack overrides the page named in the header, for the memo as well
    // as the Alpha field.
    const auto fixed = rl::test::readBack(writer, 1251);
    EXPECT_EQ(fixed->value(0, 0), u"Привет"_s);
    EXPECT_EQ(fixed->value(0, 1), u"ПриветПриветПривет"_s);
}

TEST(CodePages, MultiByteTextAndFieldNames)
{
    WriterOptions options;
    options.codePage = 936;
    // Page 936 is multi-byte, and field names go through the same page as the values.
    options.driverName = "china";
    ParadoxWriter writer({{u"名字"_s, FieldKind::Alpha, 10}}, options);
    writer.addRecord({u"中文"_s});
    const auto table = rl::test::readBack(writer);
    EXPECT_EQ(table->fields()[0].name, u"名字"_s);
    EXPECT_EQ(table->value(0, 0), u"中文"_s);
}

TEST(CodePages, UnknownPageWithoutADriverIsAnError)
{
    QByteArray bytes = oneTextTable(1252, "unknown", u"x"_s).tableBytes(u"T.DB"_s);
    // Overwrites the 16-bit little-endian code page word at 0x6A with a number no page has. With
    // the driver also unknown, opening must throw an error naming that number.
    qToLittleEndian<quint16>(12345, bytes.data() + 0x6A);
    try {
        ParadoxTable(bytes, QByteArray(4096, '\0'), u"T.DB"_s);
        FAIL() << "opened";
    } catch (const ParadoxError& e) {
        EXPECT_TRUE(e.message().contains(u"code page 12345"_s)) << e.what();
    }
}
