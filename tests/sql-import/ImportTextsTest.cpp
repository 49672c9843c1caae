// paradox-to-sql's texts in the four languages: each one there, each with
// the places its message fills in.

#include "ImportTexts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

using rl::import::ImportTexts;

namespace {

std::set<QString> placeholders(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    std::set<QString> found;
    for (auto match = place.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

TEST(ImportTexts, EveryLanguageHasEachTextWithItsPlaceholders)
{
    const auto& table = rl::import::importTexts();
    const QString ImportTexts::*const members[] = {
        &ImportTexts::NotADatabase,
        &ImportTexts::PasswordInAddress, &ImportTexts::NoSuchFolder, &ImportTexts::NoTables,
        &ImportTexts::MissingTable, &ImportTexts::MissingDriver,   &ImportTexts::CannotOpen,
        &ImportTexts::TablesExist,  &ImportTexts::CountDiffers,    &ImportTexts::NothingChanged,
        &ImportTexts::FirebirdRemoved, &ImportTexts::TablesLeft,   &ImportTexts::Stopped,
        &ImportTexts::RowsPerSecond, &ImportTexts::Checking,
    };
    static_assert(sizeof members / sizeof members[0] * sizeof(QString) + sizeof(rl::CommandTexts)
                      == sizeof(ImportTexts),
                  "a text of ImportTexts is missing here");
    for (const ImportTexts* language : {&table.portuguese, &table.french, &table.spanish}) {
        EXPECT_FALSE(language->command.synopsis.isEmpty() || language->command.description.isEmpty());
        for (const auto member : members) {
            EXPECT_FALSE((language->*member).isEmpty()) << qPrintable(table.english.*member);
            EXPECT_EQ(placeholders(language->*member), placeholders(table.english.*member))
                << qPrintable(language->*member);
        }
    }
}

}  // namespace
