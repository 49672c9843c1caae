#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace rl::test {

// The demonstration database, written once for the test program and never
// changed; tests that damage or watch tables work on a copy.
QString demoDatabase();

// A fresh copy of the demonstration database that lives as long as the object.
class ShopCopy {
public:
    ShopCopy();
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

// One file as it stands on disk: its bytes and everything that a write, a
// replacement or a change of its attributes would move.
struct FileState {
    QByteArray bytes;
    qint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    unsigned mode = 0;
    bool operator==(const FileState&) const = default;
};

using FolderState = std::map<QString, FileState>;

FolderState folderState(const QString& folder);

// The names of the files that differ between two states of a folder,
// appeared or gone ones included.
QStringList changedFiles(const FolderState& before, const FolderState& after);

}  // namespace rl::test
