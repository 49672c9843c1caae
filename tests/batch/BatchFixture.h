#pragma once

// The export command run in this process or as a program, and report files
// read page by page, over the note tests' demonstration database.

#include "ToolRun.h"
#include "tests/note/NoteFixture.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace rl::test {

using BatchTest = NoteTest;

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
