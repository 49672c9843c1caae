#pragma once

#include <QString>
#include <QStringList>

namespace rl::app {

class TForm1;

enum class BatchProgress { Hidden, Shown };

enum class BatchOutcome { Prepared, Cancelled, Missing, Failed };

// How a batch preparation ended; the order no longer found, or whose
// preparation raised an error (already given to the report's message hook),
// empty otherwise.
struct BatchResult {
    BatchOutcome outcome = BatchOutcome::Prepared;
    QString failedOrder;
};

// Prepares the notes of orders, one after another in the order given, into
// the page store of the form's note: each is located in Pedidos as a single
// order is (the linked tables follow through their master links) and its
// pages are those it has when prepared alone, starting on a new page.
// With progress shown, one window holds a bar for the orders and one for the
// current note's records, and its Cancel stops the whole batch. A batch
// that is cancelled or fails leaves the store empty.
BatchResult prepareNotes(TForm1& form, const QStringList& orders, BatchProgress progress);

}  // namespace rl::app
