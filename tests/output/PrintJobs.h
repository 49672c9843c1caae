#pragma once

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>


class QObject;

namespace rl {
class TRLGraphicStorage;
}

namespace rl::test {

// One job as the test queue's device received it.
struct PrintedJob {
    QString dataPath;              // the document as sent
    QMap<QString, QString> info;   // title, copies, options
    int pages = 0;                 // read back by pdfinfo
    QSizeF pageSizePoints;         // of the first page
    QString text() const;          // pdftotext's reading
};

// The jobs of the private print server (with-cups.sh). Each test starts with
// an empty folder.
class PrintJobs {
public:
    PrintJobs();
    // Waits until count jobs have arrived (at most 60 s) and returns them in
    // job order; fewer if they do not come.
    QList<PrintedJob> waitFor(int count) const;
    // Jobs present now.
    int arrived() const;

private:
    QString m_folder;
};

// A store of pages of A4 paper, owned by owner (a store without an owner
// goes with its last holder); page i is landscape where landscape[i] is true,
// and shows "Página i+1" near its top-left corner.
TRLGraphicStorage& pagesStore(QObject& owner, const QList<bool>& landscape, const QString& title);

// Runs a program and returns its standard output.
QString outputOf(const QString& program, const QStringList& arguments);

}  // namespace rl::test
