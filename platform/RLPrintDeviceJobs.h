#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace rl::platform {

// The newest job of this user the print service knows on printer (0 when
// there is none yet); empty when the service cannot be asked.
std::optional<int> newestPrintJob(const QString& printer);

// What became of the job handed to the print service after job `before`:
// false when the service made no job of it (the queue refuses jobs), when
// the job was aborted or cancelled, or when the printer stopped (disabled,
// or its device failed) with the job not yet printed. A job still queued or
// printing is watched for at most `patience`, then taken as handed over.
bool printJobWentThrough(const QString& printer, int before, std::chrono::milliseconds patience);

}  // namespace rl::platform
