#pragma once

#include "engine/RLTypes.h"
#include "output/RLPageRange.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

namespace rl {

class TRLCustomPrintFilter;

enum TRLPrintDialogOption : unsigned {
    rpoPrintToFile = 0x1,
    rpoPageNums = 0x2,
    rpoSelection = 0x4,
    rpoWarning = 0x8,
    rpoHelp = 0x10,
    rpoDisablePrintToFile = 0x20,
    rpoDisableCopies = 0x40,
    rpoDisablePrintInBackground = 0x80,
};
Q_DECLARE_FLAGS(TRLPrintDialogOptions, TRLPrintDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRLPrintDialogOptions)

enum TRLPrintRange : int { rprAllPages, rprSelection, rprPageNums };

// What to print: the page range, copies, filter and background choice that
// the print dialog edits and the print run reads. Page positions are 1-based
// places in the page store.
class TRLPrintParams : public QObject, public TRLPageRange {
    Q_OBJECT
public:
    explicit TRLPrintParams(QObject* owner = nullptr);

    // Page limits, range, file name, help topic back to a new job's; copies
    // from the printer (which raises when there is none). Options, the two
    // boxes, orientation and filter stay.
    void ResetToDefaults();
    // Hands Copies to the printer.
    void ApplyCopies();

    TRLPrintDialogOptions Options() const { return m_options; }
    void setOptions(TRLPrintDialogOptions options) { m_options = options; }
    TRLPrintRange PrintRange() const { return m_printRange; }
    void setPrintRange(TRLPrintRange range) { m_printRange = range; }
    bool PrintToFile() const { return m_printToFile; }
    void setPrintToFile(bool value) { m_printToFile = value; }
    bool PrintInBackground() const { return m_printInBackground; }
    void setPrintInBackground(bool value) { m_printInBackground = value; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    TRLPageOrientation Orientation() const { return m_orientation; }
    void setOrientation(TRLPageOrientation orientation) { m_orientation = orientation; }
    // None means the printer itself (the default spool filter); cleared when
    // the filter is destroyed.
    TRLCustomPrintFilter* Filter() const;
    void setFilter(TRLCustomPrintFilter* filter);
    int HelpContext() const { return m_helpContext; }
    void setHelpContext(int context) { m_helpContext = context; }
    int Copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }

private:
    TRLPrintDialogOptions m_options{rpoPrintToFile | rpoPageNums | rpoSelection | rpoWarning | rpoDisablePrintToFile};
    TRLPrintRange m_printRange = rprAllPages;
    bool m_printToFile = false;
    bool m_printInBackground = false;
    QString m_fileName;
    TRLPageOrientation m_orientation = poPortrait;
    QPointer<TRLCustomPrintFilter> m_filter;
    int m_helpContext = 0;
    int m_copies = 0;
};

// The process-wide print parameters, made on first use.
TRLPrintParams& SharedPrintParams();

}  // namespace rl
