#pragma once

namespace rl {

class TRLGraphicStorage;

// Installs printing where the report engine reaches it through its hooks:
// the printer's metrics, the default filter, the print dialog, the print run,
// and the spool filter as the default printer filter.
void installPrintHooks();

// The preview's Print: the print parameters reset for the store, the print
// dialog, then the chosen filter (or the printer) over the chosen pages.
// True when it printed; raises when there is no printer, and the busy error
// while a print runs.
bool printStoreWithDialog(TRLGraphicStorage& store);

}  // namespace rl
