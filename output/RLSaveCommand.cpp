/*
 * Saves a page store in one of two ways: as a report file written through QSaveFile so it appears
 * only on commit, or through the save filter picked in the save dialog, which fills the shared
 * save parameters.
 */
#include "output/RLSaveCommand.h"

#include "output/RLFilters.h"
#include "output/RLSaveDialog.h"
#include "pages/RLGraphicStorage.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"

#include <QApplication>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void SaveReportFile(TRLGraphicStorage& store, const QString& fileName)
{
    QSaveFile file(fileName);
    // Open, write and commit failures all report under this one prefix naming the file.
    const QString notWritten = msg().MsgFileNotWritten + u" \""_s + fileName + u"\": "_s;
    if (!file.open(QIODevice::WriteOnly))
        throw RLError(notWritten + writeErrorText(file));
    try {
        store.SaveToStream(file);
    } catch (const RLError& error) {
        // Rewrapping the error adds the file name, and the uncommitted QSaveFile discards its data
        // while unwinding.
        throw RLError(notWritten + error.message());
    }
    if (!file.commit())
        throw RLError(notWritten + writeErrorText(file));
}

bool SaveFromPreview(TRLGraphicStorage& store, const QString& proposedFileName)
{
    TRLSaveParams& params = SharedSaveParams();
    // Resetting keeps the filter, so an empty proposed name falls back to the file that filter
    // wrote last.
    params.ResetToDefaults();
    params.setMaxPage(store.PageCount());
    QString fileName = proposedFileName;
    if (fileName.isEmpty() && params.Filter())
        fileName = params.Filter()->FileName();
    params.setFileName(fileName);
    {
        // The dialog is scoped so that it closes and is destroyed before the save runs.
        TRLSaveDialog dialog(QApplication::activeWindow());
        if (!dialog.RunDialog())
            return false;
    }
    if (TRLCustomSaveFilter* filter = params.Filter()) {
        // A run in progress reads its file name: a second save must not
        // change it.
        if (filter->Running())
            throw RLError(busyMessage(*filter));
        filter->setFileName(params.FileName());
        filter->RunOverPages(store, params.FromPage(), params.ToPage(), params.SaveInBackground());
    } else {
        SaveReportFile(store, params.FileName());
    }
    return true;
}

}  // namespace rl
