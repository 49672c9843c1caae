/*
 * Keeps a registry of every filter in creation order, with the print and save helpers built on it.
 * Each filter adds itself when constructed and removes itself when destroyed, so the lookups below
 * scan only live filters. A save filter writes through a QSaveFile: CreateOutputFile opens it,
 * then CommitOutputFile puts it in place or AbandonDocument cancels it. The default spool filter
 * is made on first use from an installed factory and freed by a Qt post routine.
 */
#include "output/RLFilters.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "common/RLTextUtils.h"
#include "pages/RLGraphicStorage.h"

#include <QCoreApplication>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// A function-local static, so the list exists before the first filter's constructor uses it,
// whatever order static objects are initialised in.
QList<TRLCustomFilter*>& filterList()
{
    static QList<TRLCustomFilter*> filters;
    return filters;
}

struct SpoolFilterSlot {
    std::function<std::unique_ptr<TRLCustomPrintFilter>()> factory;
    std::unique_ptr<TRLCustomPrintFilter> filter;
};

SpoolFilterSlot& spoolFilterSlot()
{
    static SpoolFilterSlot slot;
    return slot;
}

// The default spool filter is a QObject: it must go while the application
// still exists.
void freeDefaultSpoolFilter()
{
    spoolFilterSlot().filter.reset();
}

}  // namespace

TRLCustomFilter::TRLCustomFilter(QObject* owner) : QObject(owner)
{
    filterList().append(this);
}

TRLCustomFilter::~TRLCustomFilter()
{
    filterList().removeOne(this);
    // Once the window is gone the QPointer is null, and this delete does nothing.
    delete m_progress.data();
    if (m_pages)
        m_pages->ReleaseReference(this);
}

QString TRLCustomFilter::DisplayName() const
{
    return m_displayName.isEmpty() ? objectName() : m_displayName;
}

void TRLCustomFilter::setDisplayName(const QString& name)
{
    m_displayName = name;
}

TRLCustomSaveFilter::TRLCustomSaveFilter(QObject* owner) : TRLCustomFilter(owner) {}

TRLCustomSaveFilter::~TRLCustomSaveFilter() = default;

QIODevice& TRLCustomSaveFilter::CreateOutputFile()
{
    m_output = std::make_unique<QSaveFile>(m_fileName);
    if (!m_output->open(QIODevice::WriteOnly)) {
        // The reason is read before reset destroys the QSaveFile that holds it.
        const QString reason = m_output->errorString();
        m_output.reset();
        throw RLError(msg().MsgFileNotWritten + u" \""_s + m_fileName + u"\": "_s + reason);
    }
    return *m_output;
}

void TRLCustomSaveFilter::CommitOutputFile()
{
    // There is nothing to commit when no file was opened or it was already dropped.
    if (!m_output)
        return;
    if (RunFailed()) {
        m_output->cancelWriting();
        m_output.reset();
        return;
    }
    // Moved out first, so the filter holds no file afterwards, even when commit throws.
    std::unique_ptr<QSaveFile> output = std::move(m_output);
    // QSaveFile keeps the first write error; commit then drops the file.
    if (!output->commit())
        throw RLError(msg().MsgFileNotWritten + u" \""_s + m_fileName + u"\": "_s
                      + writeErrorText(*output));
}

void TRLCustomSaveFilter::AbandonDocument()
{
    if (m_output)
        m_output->cancelWriting();
    m_output.reset();
}

const QList<TRLCustomFilter*>& RegisteredFilters()
{
    return filterList();
}

TRLCustomFilter* RunningPrintFilter()
{
    for (TRLCustomFilter* filter : filterList()) {
        // The first match in creation order wins; a running filter that is not a print filter is
        // skipped.
        if (filter->Running() && qobject_cast<TRLCustomPrintFilter*>(filter))
            return filter;
    }
    return nullptr;
}

bool PrintInProgress()
{
    return RunningPrintFilter() != nullptr;
}

void RefuseWhilePrinting()
{
    if (const TRLCustomFilter* running = RunningPrintFilter())
        throw RLError(busyMessage(*running));
}

QString busyMessage(const TRLCustomFilter& filter)
{
    const QString name = filter.DisplayName();
    return name.isEmpty() ? msg().MsgFilterBusy : name + u": "_s + msg().MsgFilterBusy;
}

TRLCustomPrintFilter* DefaultSpoolFilter()
{
    SpoolFilterSlot& slot = spoolFilterSlot();
    if (!slot.filter) {
        if (!slot.factory)
            throw RLError(u"No printer filter is installed"_s);
        slot.filter = slot.factory();
        // Registered each time a filter is made, so the filter is freed when the application
        // object is destroyed.
        qAddPostRoutine(freeDefaultSpoolFilter);
    }
    return slot.filter.get();
}

void setDefaultSpoolFilterFactory(std::function<std::unique_ptr<TRLCustomPrintFilter>()> factory)
{
    spoolFilterSlot().factory = std::move(factory);
}

void PrintWithFilter(TRLGraphicStorage& store, TRLCustomPrintFilter* filter, int firstPage,
                     int lastPage, bool inBackground)
{
    TRLCustomFilter* chosen = filter ? filter : DefaultSpoolFilter();
    chosen->RunOverPages(store, firstPage, lastPage, inBackground);
}

QString FileNameExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype separator = fileName.lastIndexOf(u'/');
    // A dot before the last '/' belongs to a directory. 'out.v2/report' has its dot at 3 and its
    // separator at 6, so it has no extension, while 'out/a.pdf' gives '.pdf'. Only '/' counts as a
    // separator.
    if (dot < 0 || dot < separator)
        return {};
    return fileName.mid(dot);
}

TRLCustomSaveFilter* SaveFilterForFileName(const QString& fileName)
{
    const QString extension = normalizeExtension(FileNameExtension(fileName));
    if (extension.isEmpty())
        return nullptr;
    // Both sides are normalised and lowercased with the system locale before they are compared;
    // the first save filter in creation order that matches is returned.
    const QLocale locale = QLocale::system();
    for (TRLCustomFilter* filter : filterList()) {
        auto* saveFilter = qobject_cast<TRLCustomSaveFilter*>(filter);
        if (saveFilter
            && locale.toLower(normalizeExtension(saveFilter->DefaultExt()))
                   == locale.toLower(extension))
            return saveFilter;
    }
    return nullptr;
}

}  // namespace rl
