#include "output/RLSaveCommand.h"

#include "output/RLFilters.h"
#include "output/RLSaveDialog.h"
#include "pages/RLGraphicStorage.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

#include <QApplication>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// All or nothing: a failed save leaves no file and an earlier one intact.
void saveReportFile(TRLGraphicStorage& store, const QString& fileName)
{
    QSaveFile file(fileName);
    const auto fail = [&] {
        throw RLError(msg().MsgFileNotWritten + u" \""_s + fileName + u"\": "_s + file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    store.SaveToStream(file);
    if (!file.commit())
        fail();
}

}  // namespace

bool SaveFromPreview(TRLGraphicStorage& store, const QString& proposedFileName)
{
    TRLSaveParams& params = SharedSaveParams();
    params.ResetToDefaults();
    params.setMaxPage(store.PageCount());
    QString fileName = proposedFileName;
    if (fileName.isEmpty() && params.Filter())
        fileName = params.Filter()->FileName();
    params.setFileName(fileName);
    {
        TRLSaveDialog dialog(QApplication::activeWindow());
        if (!dialog.RunDialog())
            return false;
    }
    if (TRLCustomSaveFilter* filter = params.Filter()) {
        filter->setFileName(params.FileName());
        filter->RunOverPages(store, params.FromPage(), params.ToPage(), params.SaveInBackground());
    } else {
        saveReportFile(store, params.FileName());
    }
    return true;
}

}  // namespace rl
