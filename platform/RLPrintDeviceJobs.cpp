// Asking CUPS what became of a job once Qt has handed it over: Qt's print
// engine does not look at the answer of the hand-over itself.

#include "platform/RLPrintDeviceJobs.h"

#include "common/RLError.h"
#include "platform/RLSharedLibrary.h"

#include <cups/cups.h>

#include <QByteArray>

#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

enum class JobFate { Printed, Failed, Undecided };

// libcups (with GnuTLS, Kerberos and Avahi) is opened only when a job is
// looked at: by then Qt's print plugin has loaded it anyway.
struct CupsFunctions {
    decltype(&cupsGetJobs2) getJobs;
    decltype(&cupsFreeJobs) freeJobs;
    decltype(&cupsGetNamedDest) getNamedDest;
    decltype(&cupsGetOption) getOption;
    decltype(&cupsFreeDests) freeDests;
};

std::optional<CupsFunctions> openedCupsLibrary()
{
    try {
        const SharedLibrary library("libcups.so.2", u"printing"_s, "libcups2");
        CupsFunctions f{};
        library.bind(f.getJobs, "cupsGetJobs2");
        library.bind(f.freeJobs, "cupsFreeJobs");
        library.bind(f.getNamedDest, "cupsGetNamedDest");
        library.bind(f.getOption, "cupsGetOption");
        library.bind(f.freeDests, "cupsFreeDests");
        return f;
    } catch (const RLError&) {
        return std::nullopt;  // as a print service that cannot be asked
    }
}

// Empty when libcups cannot be loaded.
const CupsFunctions* libcups()
{
    static const std::optional<CupsFunctions> functions = openedCupsLibrary();
    return functions ? &*functions : nullptr;
}

// The jobs of this user on printer, newest last; empty when the service
// cannot be asked.
class JobList {
public:
    explicit JobList(const QString& printer)
    {
        if (libcups())
            m_count = libcups()->getJobs(CUPS_HTTP_DEFAULT, &m_jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    }
    ~JobList()
    {
        if (answered())
            libcups()->freeJobs(m_count, m_jobs);
    }
    JobList(const JobList&) = delete;
    JobList& operator=(const JobList&) = delete;

    bool answered() const { return m_count >= 0; }
    const cups_job_t* newestAfter(int before) const
    {
        const cups_job_t* newest = nullptr;
        for (int i = 0; i < m_count; ++i) {
            if (m_jobs[i].id > before && (!newest || m_jobs[i].id > newest->id))
                newest = &m_jobs[i];
        }
        return newest;
    }
    int newestId() const
    {
        const cups_job_t* newest = newestAfter(0);
        return newest ? newest->id : 0;
    }

private:
    cups_job_t* m_jobs = nullptr;
    int m_count = -1;
};

bool printerStopped(const QString& printer)
{
    cups_dest_t* dest = libcups()->getNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    const char* state = libcups()->getOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
    libcups()->freeDests(1, dest);
    return stopped;
}

JobFate fateOf(const cups_job_t& job, const QString& printer)
{
    switch (job.state) {
    case IPP_JSTATE_COMPLETED:
        return JobFate::Printed;
    case IPP_JSTATE_ABORTED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_STOPPED:
        return JobFate::Failed;
    default:
        return printerStopped(printer) ? JobFate::Failed : JobFate::Undecided;
    }
}

}  // namespace

std::optional<int> newestPrintJob(const QString& printer)
{
    const JobList jobs(printer);
    if (!jobs.answered())
        return std::nullopt;
    return jobs.newestId();
}

bool printJobWentThrough(const QString& printer, int before, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const JobList jobs(printer);
        if (!jobs.answered())
            return true;  // nothing to go by but the hand-over
        const cups_job_t* job = jobs.newestAfter(before);
        if (!job)
            return false;
        const JobFate fate = fateOf(*job, printer);
        if (fate != JobFate::Undecided)
            return fate == JobFate::Printed;
        if (std::chrono::steady_clock::now() >= deadline)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace rl::platform
