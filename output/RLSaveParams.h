#pragma once

#include "output/RLPageRange.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace rl {

class TRLCustomSaveFilter;

enum TRLSaveRange { rsrAllPages, rsrSelection, rsrPageNums };
enum TRLSaveDialogOption : unsigned { rsoDisableSaveInBackground = 1 };
using TRLSaveDialogOptions = unsigned;  // TRLSaveDialogOption bits

// What the save dialog edits: file name, page range, background saving and
// format. Page positions are 1-based places in the page store.
class TRLSaveParams : public QObject, public TRLPageRange {
    Q_OBJECT
public:
    explicit TRLSaveParams(QObject* owner = nullptr);

    // Everything back to its start, except Options, SaveInBackground and
    // Filter, so a second save starts in the format of the first.
    void ResetToDefaults();

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    TRLSaveDialogOptions Options() const { return m_options; }
    void setOptions(TRLSaveDialogOptions options) { m_options = options; }
    TRLSaveRange SaveRange() const { return m_saveRange; }
    void setSaveRange(TRLSaveRange range) { m_saveRange = range; }
    bool SaveInBackground() const { return m_saveInBackground; }
    void setSaveInBackground(bool inBackground) { m_saveInBackground = inBackground; }
    // None means the native report file; cleared when the filter goes.
    TRLCustomSaveFilter* Filter() const;
    void setFilter(TRLCustomSaveFilter* filter);
    int HelpContext() const { return m_helpContext; }
    void setHelpContext(int context) { m_helpContext = context; }

private:
    QString m_fileName;
    TRLSaveDialogOptions m_options = 0;
    TRLSaveRange m_saveRange = rsrAllPages;
    bool m_saveInBackground = false;
    QPointer<TRLCustomSaveFilter> m_filter;
    int m_helpContext = 0;
};

// The one instance the save dialog and the preview's Save share.
TRLSaveParams& SharedSaveParams();

}  // namespace rl
