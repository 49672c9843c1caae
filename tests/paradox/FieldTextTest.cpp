/*
 * Tests how table fields turn into text and numbers: generalNumberText against fixed cases and
 * against a reference built from printf, display text and asFloat under locales switched with
 * LocaleScope, pictures decoded from graphic fields, and display labels. The fixture writes a
 * two-record table, one record full and one all null, and opens it through a TTable. The graphic
 * tests write their own one-field tables so that each record can carry a different picture.
 */
#include "LocaleScope.h"
#include "WrittenTables.h"

#include "platform/db/FieldText.h"
#include "platform/db/TTable.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::platform::TField;
using rl::platform::TTable;

using rl::test::LocaleScope;

namespace {

// Encodes a solid-colour image as BMP bytes in memory for storing in graphic fields. The tests
// read it back by its size and by the colour at pixel (5, 5).
QByteArray bmp(int width, int height, Qt::GlobalColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Members are destroyed in reverse order, so owner, and with it the table it parents, goes before
// folder. Tests call first() or next() themselves before reading values.
class FieldTextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParadoxWriter writer({{u"NUM"_s, FieldKind::Number, 0},   {u"INT"_s, FieldKind::Long, 0},
                              {u"DT"_s, FieldKind::Date, 0},      {u"TM"_s, FieldKind::Time, 0},
                              {u"TXT"_s, FieldKind::Alpha, 10},   {u"OK"_s, FieldKind::Logical, 0},
                              {u"BCD"_s, FieldKind::Bcd, 2},      {u"LOGO"_s, FieldKind::Graphic, 10},
                              {u"TS"_s, FieldKind::Timestamp, 0}});
        // TXT holds "1,5", text that reads as a number only where the comma is the decimal
        // separator. BCD holds "-7.50" with 2 decimals.
        writer.addRecord({1234567.25, -42, QDate(2024, 2, 29), QTime(13, 2, 3), u"1,5"_s, true, u"-7.50"_s,
                          bmp(30, 20), QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC)});
        writer.addRecord({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                          QVariant(), QVariant()});
        folder.write(u"F.DB"_s, writer);
        table = new TTable(&owner);
        table->setDatabaseName(folder.path());
        table->setTableName(u"F.DB"_s);
        table->open();
    }

    TField* field(const char* name) const { return table->findField(QString::fromLatin1(name)); }

    rl::test::TableFolder folder;
    QObject owner;
    TTable* table = nullptr;
};

}  // namespace

// The text keeps 15 significant digits, with no grouping. It is fixed from 0.00001 up to 15
// integer digits, so 123456789012345 stays fixed while 1e15 becomes 1E15, and 0.0000015 becomes
// 1,5E-6.
TEST(GeneralNumberText, FifteenDigitsLocaleSeparatorNoGrouping)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const struct {
        double value;
        QString brazilText;
    } cases[] = {
        {0, u"0"_s},
        {1234567.25, u"1234567,25"_s},
        {-2.5, u"-2,5"_s},
        {0.1 + 0.2, u"0,3"_s},
        {1.0 / 3.0, u"0,333333333333333"_s},
        {123456789012345.0, u"123456789012345"_s},
        {1e15, u"1E15"_s},
        {0.00001, u"0,00001"_s},
        {0.0000015, u"1,5E-6"_s},
        {-1.25e20, u"-1,25E20"_s},
        {std::nan(""), u"NAN"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rl::platform::generalNumberText(c.value, brazil), c.brazilText);
        // The US text is the Brazilian one with its comma turned into a dot. This works only
        // because no case has grouping.
        EXPECT_EQ(rl::platform::generalNumberText(c.value, us), QString(c.brazilText).replace(u',', u'.'));
    }
}

// The general format worked out from printf's 15 significant digits: fixed
// from 0.00001 up to 15 integer digits, otherwise digits, "E" and the
// exponent without sign or leading zeros.
QString printfGeneralText(double value)
{
    char scientific[64];
    // One digit before the point and 14 after give 15 significant digits. The exponent is taken
    // after rounding, so nextafter(1e15, 0) rounds to 1.00000000000000e+15 and goes to the
    // exponent form.
    std::snprintf(scientific, sizeof scientific, "%.14e", value);
    const QString text = QString::fromLatin1(scientific);
    const qsizetype e = text.indexOf(u'e');
    const int exponent = text.mid(e + 1).toInt();
    QString digits;
    // The fixed form keeps 15 significant digits with 14 - exponent decimals. For example,
    // 1234567.25 has exponent 6 and gives "1234567.25000000", and 0.00001 has exponent -5 and
    // gives 19 decimals.
    if (exponent < 15 && std::abs(value) >= 0.00001) {
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.*f", 14 - exponent, value);
        digits = QString::fromLatin1(fixed);
    } else {
        digits = text.left(e);
    }
    // Zeros are trimmed only after a point, so the integer text "100" keeps its zeros.
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    // QString::number drops the sign and padding printf puts on the exponent: e+20 becomes E20,
    // and 1.5e-06 becomes "1.5" + "E-6".
    return exponent < 15 && std::abs(value) >= 0.00001 ? digits : digits + u'E' + QString::number(exponent);
}

// Amounts, quantities, values of 16 and 17 digits, tiny and huge ones, and
// values at the edges between fixed and exponent forms.
TEST(GeneralNumberText, AgreesWithPrintfOverManyValues)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The fixed seed makes every run test the same values. The odd reciprocals come from "| 1",
    // which also rules out dividing by zero. The nextafter and pow pairs sit on both sides of each
    // edge between the fixed and exponent forms.
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::int64_t> units(-10'000'000'000, 10'000'000'000);
    std::uniform_int_distribution<int> powers(-25, 25);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 40'000; ++i) {
        const int power = powers(random);
        for (const double value : {double(units(random)) / 100.0, double(units(random)) * std::pow(10.0, power),
                                   unit(random) * std::pow(10.0, power), 1.0 / double(units(random) | 1),
                                   std::nextafter(std::pow(10.0, power), 0.0), std::pow(10.0, power)}) {
            // The reference gives "0E0" for zero because zero fails the 0.00001 test, while
            // generalNumberText gives "0", so zero is left out.
            if (value == 0)
                continue;
            ASSERT_EQ(rl::platform::generalNumberText(value, us), printfGeneralText(value)) << value;
        }
    }
}

// The timestamp stored at midnight shows as its date alone. Logical values stay "True" in either
// locale, and asString gives alpha text as stored.
TEST_F(FieldTextFixture, DisplayTextFollowsTheLocale)
{
    const LocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    table->first();
    EXPECT_EQ(field("NUM")->displayText(), u"1234567,25"_s);
    EXPECT_EQ(field("INT")->displayText(), u"-42"_s);
    EXPECT_EQ(field("DT")->displayText(), u"29/02/2024"_s);
    EXPECT_EQ(field("TM")->displayText(), u"13:02:03"_s);
    EXPECT_EQ(field("OK")->displayText(), u"True"_s);
    EXPECT_EQ(field("BCD")->displayText(), u"-7,5"_s);
    EXPECT_EQ(field("TS")->displayText(), u"29/02/2024"_s);
    EXPECT_EQ(field("TXT")->asString(), u"1,5"_s);
    {
        const LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(field("NUM")->displayText(), u"1234567.25"_s);
        EXPECT_EQ(field("DT")->displayText(), u"2/29/24"_s);
    }
    // The second record is all nulls, so every field must report null and empty text.
    table->next();
    for (const auto& f : table->fields()) {
        EXPECT_TRUE(f->isNull()) << f->fieldName().toStdString();
        EXPECT_EQ(f->displayText(), QString()) << f->fieldName().toStdString();
    }
}

TEST_F(FieldTextFixture, AsFloatReadsTextInTheLocale)
{
    table->first();
    {
        const LocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
        EXPECT_DOUBLE_EQ(field("TXT")->asFloat(), 1.5);
    }
    {
        const LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_DOUBLE_EQ(field("TXT")->asFloat(), 0);  // not a number in that format
    }
    EXPECT_DOUBLE_EQ(field("NUM")->asFloat(), 1234567.25);
    EXPECT_DOUBLE_EQ(field("INT")->asFloat(), -42);
    EXPECT_DOUBLE_EQ(field("BCD")->asFloat(), -7.5);
    EXPECT_DOUBLE_EQ(field("DT")->asFloat(), 45351);  // days since 30 December 1899
    table->next();
    EXPECT_DOUBLE_EQ(field("NUM")->asFloat(), 0);
}

// A non-graphic field and a null graphic both give a null image.
TEST_F(FieldTextFixture, GraphicFieldLoadsItsPicture)
{
    table->first();
    const QImage picture = field("LOGO")->asPicture();
    EXPECT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(field("NUM")->asPicture().isNull());
    table->next();
    EXPECT_TRUE(field("LOGO")->asPicture().isNull());
}

// The middle picture differs in colour and width, so a picture carried over from another record
// would fail one of the checks. Going back with first() must show the first picture again.
TEST(GraphicField, EachRecordShowsItsOwnPicture)
{
    ParadoxWriter writer({{u"LOGO"_s, FieldKind::Graphic, 10}});
    writer.addRecord({bmp(30, 20, Qt::red)});
    writer.addRecord({bmp(10, 10, Qt::blue)});
    writer.addRecord({bmp(30, 20, Qt::red)});
    rl::test::TableFolder folder;
    folder.write(u"P.DB"_s, writer);
    QObject owner;
    auto* table = new TTable(&owner);
    table->setDatabaseName(folder.path());
    table->setTableName(u"P.DB"_s);
    table->open();
    const TField* logo = table->findField(u"LOGO"_s);
    const QColor expected[] = {Qt::red, Qt::blue, Qt::red};
    for (const QColor& colour : expected) {
        const QImage picture = logo->asPicture();
        EXPECT_EQ(picture.pixelColor(5, 5), colour);
        EXPECT_EQ(picture.width(), colour == Qt::blue ? 10 : 30);
        table->next();
    }
    table->first();
    EXPECT_EQ(logo->asPicture().pixelColor(5, 5), QColor(Qt::red));
}

TEST(GraphicField, ReopenedTableShowsThePictureItsFileHoldsNow)
{
    // The same record at the same place of a rewritten file: the picture is
    // the new one, not the one read before the table was closed.
    const auto written = [](Qt::GlobalColor colour) {
        ParadoxWriter writer({{u"LOGO"_s, FieldKind::Graphic, 10}});
        writer.addRecord({bmp(30, 20, colour)});
        return writer;
    };
    rl::test::TableFolder folder;
    folder.write(u"P.DB"_s, written(Qt::red));
    QObject owner;
    auto* table = new TTable(&owner);
    table->setDatabaseName(folder.path());
    table->setTableName(u"P.DB"_s);
    // The field is declared before open, and the same pointer is read across close and reopen.
    const TField* logo = table->addField(u"LOGO"_s, rl::platform::TFieldType::ftGraphic, 0);
    table->open();
    EXPECT_EQ(logo->asPicture().pixelColor(5, 5), QColor(Qt::red));
    table->close();
    folder.write(u"P.DB"_s, written(Qt::blue));
    table->open();
    EXPECT_EQ(logo->asPicture().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(FieldTextFixture, DisplayLabelDefaultsToTheFieldName)
{
    // The first field is NUM, the first one the fixture declares.
    auto* num = table->fields().front().get();
    EXPECT_EQ(num->displayLabel(), u"NUM"_s);
    num->setDisplayLabel(u"Número"_s);
    EXPECT_EQ(num->displayLabel(), u"Número"_s);
}
