// The TARGET forms of paradox-to-sql: the alias's database addresses.

#include "TargetAddress.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::import::DatabaseKind;
using rl::import::parseTargetAddress;

namespace {

TEST(TargetAddress, EachFormGivesItsDatabaseAndPlace)
{
    struct Case {
        QString text;
        DatabaseKind kind;
        QString path;
        QString host;
        QString shown;
    };
    const QString here = QDir::currentPath();
    const std::vector<Case> cases = {
        {u"sqlite:/srv/loja/shop.sqlite"_s, DatabaseKind::SQLite, u"/srv/loja/shop.sqlite"_s, {}, {}},
        {u"sqlite:shop.sqlite"_s, DatabaseKind::SQLite, here + u"/shop.sqlite"_s, {}, {}},
        {u"firebird:/srv/loja/shop.fdb"_s, DatabaseKind::Firebird, u"/srv/loja/shop.fdb"_s, {}, {}},
        {u"firebird:shop.fdb"_s, DatabaseKind::Firebird, here + u"/shop.fdb"_s, {}, {}},
        {u"firebird:servidor:/srv/loja/shop.fdb"_s, DatabaseKind::Firebird, u"/srv/loja/shop.fdb"_s,
         u"servidor"_s, {}},
        {u"firebird:servidor/3051:loja"_s, DatabaseKind::Firebird, u"loja"_s, u"servidor/3051"_s, {}},
        {u"postgresql://loja@servidor:5433/shop?sslmode=require"_s, DatabaseKind::PostgreSQL, {}, {},
         u"postgresql://loja@servidor:5433/shop?sslmode=require"_s},
        {u"postgres:///shop?host=/run/postgresql"_s, DatabaseKind::PostgreSQL, {}, {}, {}},
        // A password is refused later; messages never show it.
        {u"postgresql://loja:segredo@servidor/shop"_s, DatabaseKind::PostgreSQL, {}, {},
         u"postgresql://loja:***@servidor/shop"_s},
        {u"postgresql://servidor/shop?sslmode=require&password=segredo"_s, DatabaseKind::PostgreSQL, {}, {},
         u"postgresql://servidor/shop?sslmode=require&password=***"_s},
    };
    for (const Case& c : cases) {
        const auto address = parseTargetAddress(c.text);
        ASSERT_TRUE(address.has_value()) << qPrintable(c.text);
        EXPECT_EQ(address->kind, c.kind) << qPrintable(c.text);
        EXPECT_EQ(address->path, c.path) << qPrintable(c.text);
        EXPECT_EQ(address->host, c.host) << qPrintable(c.text);
        EXPECT_EQ(address->shown, c.shown.isEmpty() ? c.text : c.shown) << qPrintable(c.text);
        if (c.kind == DatabaseKind::PostgreSQL) {
            EXPECT_EQ(address->uri, c.text);
        }
    }
}

TEST(TargetAddress, OtherTextsAreNoAddress)
{
    for (const QString& text : {u""_s, u"/srv/loja"_s, u"sqlite:"_s, u"firebird:"_s, u"mysql://servidor/shop"_s,
                                u"SQLITE:/x"_s, u"postgresql:/shop"_s})
        EXPECT_FALSE(parseTargetAddress(text).has_value()) << qPrintable(text);
}

}  // namespace
