#pragma once

#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

namespace rl::test {

// The outline (bookmarks) of a PDF file as qpdf reads it: each entry's title
// with the page it opens, counted from 1, in the outline's order.
inline QList<std::pair<QString, int>> pdfOutline(const QString& fileName)
{
    const ToolRun run =
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), fileName});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    QList<std::pair<QString, int>> entries;
    for (const QJsonValue& item : QJsonDocument::fromJson(run.output.toUtf8())[QStringLiteral("outlines")].toArray())
        entries.append({item[QStringLiteral("title")].toString(), item[QStringLiteral("destpageposfrom1")].toInt()});
    return entries;
}

}  // namespace rl::test
