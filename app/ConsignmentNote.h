#pragma once

#include <QObject>

namespace rl {
class TRLReport;
}

namespace rl::app {

// Builds the consignment note on form, which owns every part of it and whose
// children are the shop's data sources: the report RLReport1 (A4 portrait,
// 10 mm margins, walking the items of DSItens) with its column header band
// RLBand1, its detail grid RLDetailGrid1 and its summary band RLBand2, and
// their controls. The event handlers are the form's to connect.
TRLReport& createConsignmentNote(QObject& form);

}  // namespace rl::app
