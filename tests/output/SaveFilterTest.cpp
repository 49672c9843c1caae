/*
 * Tests the save filter registry and the way a save filter writes its file, using the fixture's
 * recording filter. Constructing a filter adds it to the registry and destroying it removes it;
 * SaveFilterForFileName matches a file's suffix against the registered default extensions,
 * ignoring case and a leading dot, and the first registered match wins. A run writes over an
 * existing file only once the whole document succeeded, and a folder that cannot be written gives
 * one error naming the file.
 */
#include "FilterFixture.h"

#include "common/RLConsts.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::RecordingFilter;

TEST(SaveFilterForFileName, PicksTheFirstFilterOfTheExtension)
{
    // The second and third filters share an extension, so the earlier one must be picked.
    RecordingFilter first;
    first.setDefaultExt(u"zq1"_s);
    RecordingFilter second;
    // The extension may be set with a leading dot and in capitals.
    second.setDefaultExt(u".ZQ2"_s);
    RecordingFilter sameAsSecond;
    sameAsSecond.setDefaultExt(u".zq2"_s);
    const struct {
        QString fileName;
        TRLCustomSaveFilter* filter;
    } cases[] = {
        {u"Nota.ZQ1"_s, &first},
        {u"/tmp/Nota.zq2"_s, &second},
        {u"Nota.txt"_s, nullptr},
        {u"Nota"_s, nullptr},
        // The dot of a folder is no extension.
        {u"/tmp/a.zq1/Nota"_s, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveFilterForFileName(c.fileName), c.filter) << c.fileName.toStdString();
}

TEST(RegisteredFilters, ListsFiltersInCreationOrderWhileTheyExist)
{
    // Other filters may already be registered, so sizes and positions are taken relative to
    // before.
    const qsizetype before = RegisteredFilters().size();
    auto first = std::make_unique<RecordingFilter>();
    RecordingFilter second;
    // With no display name set, DisplayName falls back to the object name.
    first->setObjectName(u"RecorderFirst"_s);
    ASSERT_EQ(RegisteredFilters().size(), before + 2);
    EXPECT_EQ(RegisteredFilters().at(before), first.get());
    EXPECT_EQ(RegisteredFilters().at(before + 1), &second);
    EXPECT_EQ(first->DisplayName(), u"RecorderFirst"_s);
    first->setDisplayName(u"Recorder"_s);
    EXPECT_EQ(first->DisplayName(), u"Recorder"_s);
    // Destroying the first filter unregisters it and the second moves into its place.
    first.reset();
    EXPECT_EQ(RegisteredFilters().size(), before + 1);
    EXPECT_EQ(RegisteredFilters().at(before), &second);
}

QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    // Empty when the file cannot be opened, so a missing file compares unequal to any written
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveFilterFile, ReplacesTheFileOnlyWhenTheDocumentIsComplete)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"note.rec"_s);
    {
        QFile earlier(fileName);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 2);
    RecordingFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(fileName);
    // The recording filter throws on reaching page 2, after page 1 has already been recorded.
    filter.failAt = u"page 2"_s;
    EXPECT_THROW(filter.RunOverPages(store, 1, -1, false), RLError);
    // The failed run left the earlier file exactly as it was.
    EXPECT_EQ(contents(fileName), "earlier");

    filter.failAt.clear();
    filter.RunOverPages(store, 1, -1, false);
    // The complete run's record replaces the earlier content in full.
    EXPECT_EQ(contents(fileName), "start\npage 1\nopen\npage 2\nfinish\n");
    // The folder holds only the target: no temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"note.rec"_s});
}

TEST(SaveFilterFile, AFolderThatCannotBeWrittenGivesOneClearError)
{
    QTemporaryDir folder;
    const QString locked = folder.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkdir(locked));
    // The owner may read and enter the folder but not write in it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString fileName = locked + u"/note.rec"_s;
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 1);
    RecordingFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(fileName);
    // root writes anywhere; a missing folder stands in for it then.
    const QString target = QFileInfo(locked).isWritable() ? folder.filePath(u"missing/note.rec"_s)
                                                          : fileName;
    filter.setFileName(target);
    try {
        filter.RunOverPages(store, 1, -1, false);
        ADD_FAILURE() << "no error";
    } catch (const RLError& error) {
        EXPECT_TRUE(error.message().startsWith(msg().MsgFileNotWritten)) << error.what();
        EXPECT_TRUE(error.message().contains(target)) << error.what();
    }
    EXPECT_FALSE(QFile::exists(target));
    // The failed run released every reference it held on the store.
    EXPECT_EQ(store.referenceCount(), 0);
}

}  // namespace
}  // namespace rl
