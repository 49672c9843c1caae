#pragma once

// The demonstration database for a suite of batch tests, the export command
// run in this process or as a program, and report files read page by page.

#include "DemoFolder.h"
#include "LocaleScope.h"
#include "ToolRun.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace rl::test {

// The demonstration database (without its two largest orders), written once
// for the suite, and Brazilian regional settings.
class BatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QString demoPath() { return s_demo->path(); }

private:
    static std::unique_ptr<DemoFolder> s_demo;
    static std::optional<LocaleScope> s_brazil;
};

struct ExportRun {
    int status = -1;
    QString errors;
};

// impressao-pedido-export run in this process over the suite's database.
ExportRun runExport(const QStringList& arguments);

// The export program in a process of its own with its clock frozen at one
// moment, so that two runs record the same date and time.
ToolRun runFrozenExport(const QStringList& arguments);

// The page records of a report file (".rpf"), each as its bytes; empty when
// the file cannot be read or is not one.
QList<QByteArray> reportFilePages(const QString& fileName);

}  // namespace rl::test
