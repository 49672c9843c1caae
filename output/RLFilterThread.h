#pragma once

#include <QThread>

namespace rl {

class TRLCustomFilter;

// The thread of a background run. It frees itself when the run ends; an
// error that ends the run goes to the background error handler on the
// window thread.
class TFilterThread : public QThread {
    Q_OBJECT
public:
    // Starts the run at once.
    static void Start(TRLCustomFilter& filter);

protected:
    void run() override;

private:
    explicit TFilterThread(TRLCustomFilter& filter);

    TRLCustomFilter& m_filter;
};

}  // namespace rl
