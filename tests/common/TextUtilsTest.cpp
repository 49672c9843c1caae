/*
 * Checks small text helpers: byte-to-hex digits, a 16-bit checksum, extension normalisation, token
 * lookup counted from 1, and the blank widening used to justify a line.
 */
#include "common/RLChecksum.h"
#include "common/RLTextUtils.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TextUtils, ByteToHex)
{
    const struct { std::uint8_t value; const char* hex; } cases[] = {
        {0x00, "00"}, {0x0F, "0F"}, {0xA5, "A5"}, {0xFF, "FF"}, {0x10, "10"},
    };
    for (const auto& c : cases) {
        // Each byte gives two upper-case hex digits, read through data and size.
        const auto hex = rl::byteToHex(c.value);
        EXPECT_EQ(std::string(hex.data(), hex.size()), c.hex);
    }
}

TEST(TextUtils, Checksum)
{
    EXPECT_EQ(rl::checksum16(""), 0);
    EXPECT_EQ(rl::checksum16("A"), 0x41);
    EXPECT_EQ(rl::checksum16("abc"), 0x1EE4);
    // The plain remainder, not CRC-16/XMODEM (which gives 0x31C3 here).
    EXPECT_EQ(rl::checksum16("123456789"), 0xBEEF);
    // Bytes above 0x7F count as unsigned, and zero bytes count.
    EXPECT_EQ(rl::checksum16(QByteArrayView("\xFF\x00\x80", 3)), 0x1E70);
    // A byte followed by a zero gives 0x0100, so byte order matters and zero bytes are not
    // skipped.
    EXPECT_EQ(rl::checksum16(QByteArrayView("\x01\x00", 2)), 0x0100);
}

TEST(TextUtils, NormalizeExtension)
{
    EXPECT_EQ(rl::normalizeExtension(u"pdf"_s), u".pdf"_s);
    EXPECT_EQ(rl::normalizeExtension(u".pdf"_s), u".pdf"_s);
    // An empty extension stays empty rather than becoming a lone dot.
    EXPECT_EQ(rl::normalizeExtension(QString()), QString());
}

TEST(TextUtils, NthToken)
{
    // Tokens are counted from 1. Asking for 0, for a token past the end, or for the empty field
    // between two adjacent separators gives an empty string.
    const struct { QString text; int n; QString token; } cases[] = {
        {u"a,b,c"_s, 1, u"a"_s},
        {u"a,b,c"_s, 2, u"b"_s},
        {u"a,b,c"_s, 3, u"c"_s},
        {u"a,b,c"_s, 4, QString()},
        {u"a,b,c"_s, 0, QString()},
        {u"a,,c"_s, 2, QString()},
        {u"a,,c"_s, 3, u"c"_s},
        {u"abc"_s, 1, u"abc"_s},
        {QString(), 1, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rl::nthToken(c.text, c.n, u','), c.token) << qPrintable(c.text) << ' ' << c.n;
}

TEST(TextUtils, WideningSpreadsBlanksFromRightToLeftAndRoundAgain)
{
    QString text = u"a b c"_s;
    // Starting at the end, each call adds one blank to the next gap to the left. After the first
    // gap it starts again from the right: right, left, right, left.
    qsizetype position = text.size();
    const QString expected[] = {u"a b  c"_s, u"a  b  c"_s, u"a  b   c"_s, u"a   b   c"_s};
    for (const QString& step : expected) {
        ASSERT_TRUE(rl::widenForJustification(text, position));
        EXPECT_EQ(text, step);
    }
}

TEST(TextUtils, WideningHandlesAllGapCharactersAndTrailingBlanks)
{
    // Tab, CR and LF also count as gap characters. The blanks after "cd" are not a gap between
    // words, so the one real gap gets the new blank.
    QString text = u"ab\t\r\ncd  "_s;
    qsizetype position = text.size();
    ASSERT_TRUE(rl::widenForJustification(text, position));
    EXPECT_EQ(text, u"ab \t\r\ncd  "_s);
    // position is left at the gap that was widened, index 2.
    EXPECT_EQ(position, 2);
}

TEST(TextUtils, WideningFailsWithoutAGapBetweenWords)
{
    // A single word, with or without blanks around it, or an empty line has no gap: the call
    // returns false and leaves the text unchanged.
    for (const QString& line : {u"word"_s, u"  word"_s, u"word  "_s, QString()}) {
        QString text = line;
        qsizetype position = text.size();
        EXPECT_FALSE(rl::widenForJustification(text, position)) << qPrintable(line);
        EXPECT_EQ(text, line);
    }
}

TEST(TextUtils, WideningPositionOutsideTheTextIsClamped)
{
    QString text = u"a b"_s;
    // A position past the end acts as the end, and a negative one is clamped as well; either way
    // the only gap still widens.
    qsizetype position = 99;
    ASSERT_TRUE(rl::widenForJustification(text, position));
    EXPECT_EQ(text, u"a  b"_s);
    position = -5;
    ASSERT_TRUE(rl::widenForJustification(text, position));
    EXPECT_EQ(text, u"a   b"_s);
}
