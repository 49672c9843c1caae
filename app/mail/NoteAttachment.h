#pragma once

#include <QString>

#include <chrono>

namespace rl {
class TRLGraphicStorage;
}

namespace rl::app {
class TForm1;
}

namespace rl::app::mail {

// Notes written for mail programs stay a month: a mail program reads the
// attachment when the message is sent, which may be long after the click.
inline constexpr std::chrono::hours kAttachmentLifetime{24 * 30};

// $XDG_CACHE_HOME/impressao-pedido (by default ~/.cache/impressao-pedido).
QString attachmentFolder();

// Removes the regular files in folder last written more than maxAge ago.
// Links and folders are left alone; a file that cannot be removed is skipped.
void removeOldFiles(const QString& folder, std::chrono::seconds maxAge);

// "Consignação 123.pdf". Characters of the order number that are neither
// letters, digits, blanks nor "-" become "_", so the number can never name
// another folder.
QString attachmentFileName(const QString& orderNumber);

// Writes the prepared note of form to path as a PDF with its fonts embedded,
// through a scratch file beside it that is renamed over path only when
// complete. Raises RLError.
void writeNotePdf(TForm1& form, const QString& path);

}  // namespace rl::app::mail
