/*
 * Drives runMainRoutine from start to finish. One run succeeds over the demonstration folder and
 * ends through a quit request queued on the event loop. Other runs fail because a table is missing
 * or because the folder callable throws. FakeStartUp records end requests, messages and errors, so
 * each run's effects are checked after it returns.
 */
#include "DemoFolder.h"
#include "FakeStartUp.h"

#include "app/MainRoutine.h"
#include "common/RLError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <new>

using namespace Qt::Literals::StringLiterals;
using rl::app::runMainRoutine;

namespace {

// The real end request: the routine's message loop must drain it.
rl::app::StartUpActions endingForReal(rl::test::FakeStartUp& fake)
{
    // Starts from the fake's usual actions and replaces only requestEnd.
    auto actions = fake.actions();
    // Captures the fake by reference, so the fake must outlive the run.
    actions.requestEnd = [&fake] {
        ++fake.endRequests;
        // The quit is queued, so it only runs once the routine's message loop processes events; a
        // return status of 0 shows the loop drained it.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    return actions;
}

}  // namespace

TEST(MainRoutine, RunsFormCreateThenDrainsTheEndRequest)
{
    const rl::test::DemoFolder demo;
    rl::test::FakeStartUp fake;
    fake.argument = u"123"_s;
    // The folder is passed as a callable, so the routine itself resolves it and catches whatever
    // that lookup throws.
    EXPECT_EQ(runMainRoutine(endingForReal(fake), [&] { return demo.path(); }), 0);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Impressão Pedido"_s);
    EXPECT_EQ(fake.endRequests, 1);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST(MainRoutine, TablesThatCannotBeOpenedStopTheRunWithTheirMessage)
{
    auto variant = rl::test::DemoFolder::smallDemo();
    variant.missingTable = u"Vendedores"_s;
    const rl::test::DemoFolder broken(variant);
    rl::test::FakeStartUp fake;
    fake.argument = u"123"_s;
    // A missing Vendedores table stops the run before FormCreate. Its one error names the file
    // Acadvend.DB, not the table.
    EXPECT_EQ(runMainRoutine(fake.actions(), [&] { return broken.path(); }), rl::app::tablesNotOpenedStatus);
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_TRUE(fake.errors[0].contains(u"Acadvend.DB"_s)) << fake.errors[0].toStdString();
    EXPECT_EQ(fake.endRequests, 0) << "FormCreate never ran";
    EXPECT_TRUE(fake.messages.isEmpty());

    // Resets every counter and list so the next run is judged alone.
    fake = {};
    // An RLError thrown by the folder lookup gives the same status, with its message as the only
    // error.
    const auto noAlias = []() -> QString { throw rl::RLError(u"The database alias VELTRIS is not configured"_s); };
    EXPECT_EQ(runMainRoutine(fake.actions(), noAlias), rl::app::tablesNotOpenedStatus);
    EXPECT_EQ(fake.errors, QStringList{u"The database alias VELTRIS is not configured"_s});

    fake = {};
    // An exception that is not RLError is also caught and reported, here as the text
    // std::bad_alloc.
    const auto systemError = []() -> QString { throw std::bad_alloc(); };
    EXPECT_EQ(runMainRoutine(fake.actions(), systemError), rl::app::tablesNotOpenedStatus);
    EXPECT_EQ(fake.errors, QStringList{u"std::bad_alloc"_s}) << "any error is shown, not only the program's own";
}
