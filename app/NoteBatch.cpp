#include "app/NoteBatch.h"

#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLFeedBack.h"
#include "engine/RLReport.h"
#include "pages/RLGraphicObject.h"
#include "pages/RLGraphicStorage.h"
#include "platform/DataSet.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

constexpr qsizetype kOrdersBar = 0;
constexpr qsizetype kRecordsBar = 1;

// The note set up to add each run's pages to the store and to step the
// batch's window, as long as it lives; the note's own settings come back
// afterwards, so that a single order prepares as it always did.
class BatchSettings {
public:
    BatchSettings(TRLReport& report, TfrmRLFeedBack* window)
        : m_report(report), m_showProgress(report.ShowProgress())
    {
        m_report.SetStoredPages(TRLStoredPages::KeepStoredPages);
        m_report.SetShowProgress(false);
        m_report.SetProgressWindow(window);
    }
    ~BatchSettings()
    {
        m_report.SetProgressWindow(nullptr);
        m_report.SetShowProgress(m_showProgress);
        m_report.SetStoredPages(TRLStoredPages::EmptyFirst);
    }
    BatchSettings(const BatchSettings&) = delete;
    BatchSettings& operator=(const BatchSettings&) = delete;

private:
    TRLReport& m_report;
    bool m_showProgress;
};

std::unique_ptr<TfrmRLFeedBack> batchWindow(TRLReport& report, qsizetype orderCount, bool& cancelled)
{
    auto window = std::make_unique<TfrmRLFeedBack>(msg().MsgPreparingReport, 2);
    window->OnCancel = [&report, &cancelled](TfrmRLFeedBack*) {
        cancelled = true;
        report.SetCancelled(true);
    };
    window->SelectBar(kOrdersBar);
    window->SetMaximum(int(orderCount));
    window->SelectBar(kRecordsBar);
    window->show();
    return window;
}

// One more order done; lets Cancel through between notes as well.
void stepOrders(TfrmRLFeedBack& window)
{
    window.SelectBar(kOrdersBar);
    window.Step();
    window.SelectBar(kRecordsBar);
}

// The note's name in the preview's list and the PDF's outline: the title
// the note itself prints, its number and the customer.
QString noteTitle(const TForm1& form, const QString& order)
{
    const platform::TField* customer = form.Clientes->findField(u"NOME"_s);
    const QString name = customer ? customer->asString().trimmed() : QString();
    return name.isEmpty() ? u"Consignação %1"_s.arg(order) : u"Consignação %1 – %2"_s.arg(order, name);
}

BatchResult prepareEach(TForm1& form, const QStringList& orders, TfrmRLFeedBack* window, const bool& cancelled)
{
    TRLReport& report = *form.RLReport1;
    for (const QString& order : orders) {
        if (cancelled)
            return {BatchOutcome::Cancelled, {}};
        if (!form.LocateOrder(order))
            return {BatchOutcome::Missing, order};
        RestartGroups();
        const int firstPage = report.Pages()->PageCount();
        if (!report.Prepare())
            return {cancelled ? BatchOutcome::Cancelled : BatchOutcome::Failed, cancelled ? QString() : order};
        report.Pages()->Marks.append({noteTitle(form, order), firstPage});
        if (window)
            stepOrders(*window);
    }
    return {cancelled ? BatchOutcome::Cancelled : BatchOutcome::Prepared, {}};
}

}  // namespace

BatchResult prepareNotes(TForm1& form, const QStringList& orders, BatchProgress progress)
{
    TRLReport& report = *form.RLReport1;
    report.Pages()->Clear();
    bool cancelled = false;
    std::unique_ptr<TfrmRLFeedBack> window;
    if (progress == BatchProgress::Shown)
        window = batchWindow(report, orders.size(), cancelled);
    BatchResult result;
    {
        BatchSettings settings(report, window.get());
        try {
            result = prepareEach(form, orders, window.get(), cancelled);
        } catch (...) {
            report.Pages()->Clear();
            throw;
        }
    }
    if (result.outcome != BatchOutcome::Prepared)
        report.Pages()->Clear();
    return result;
}

}  // namespace rl::app
