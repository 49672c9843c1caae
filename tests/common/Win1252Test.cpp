#include "common/RLWin1252.h"

#include <gtest/gtest.h>

using rl::fromWin1252;
using rl::toWin1252;

TEST(Win1252, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toWin1252(fromWin1252(all)), all);
}

TEST(Win1252, MapsTheHighControlRangeToItsCharacters)
{
    EXPECT_EQ(fromWin1252(QByteArray("\x80\x93\x94", 3)), QString::fromUtf8("€“”"));
    // With and without a byte of that range: Latin-1 everywhere else.
    EXPECT_EQ(fromWin1252(QByteArray("Impress\xe3o \xff")), QString::fromUtf8("Impressão ÿ"));
    EXPECT_EQ(fromWin1252(QByteArray("Impress\xe3o \x99")), QString::fromUtf8("Impressão ™"));
    EXPECT_EQ(toWin1252(QString::fromUtf8("Impressão Pedido")), QByteArray("Impress\xe3o Pedido"));
}

TEST(Win1252, ReplacesWhatItCannotHoldWithOneQuestionMark)
{
    // A Cyrillic letter and an emoji (a surrogate pair) each become one '?'.
    EXPECT_EQ(toWin1252(QString::fromUtf8("aЖb😀c")), QByteArray("a?b?c"));
}
