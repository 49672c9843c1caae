/*
 * Wires the note's print-time handlers to controls that are looked up by name among the form's
 * direct children. The handlers then rewrite texts as each band prints: a customer document number
 * for the header, and regional number formats for quantities and money.
 */
#include "app/NoteTexts.h"
#include "app/TelaPrincipal.h"

#include "common/RLError.h"
#include "engine/RLReport.h"
#include "engine/controls/RLDBText.h"
#include "engine/controls/RLLabel.h"
#include "platform/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// Only direct children are searched, and the type must match. A missing or differently typed
// control raises an RLError naming it.
template <class T>
T& noteControl(const QObject& form, const QString& name)
{
    auto* control = form.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    if (!control)
        throw RLError(u"The consignment note has no control "_s + name);
    return *control;
}

}  // namespace

void TForm1::connectNoteHandlers()
{
    // Each connection wraps a member handler in a lambda holding this, so the controls must not
    // outlive the form.
    noteControl<TRLBand>(*this, u"RLBand1"_s).BeforePrint = [this](QObject* sender, bool& printIt) {
        RLBand1BeforePrint(sender, printIt);
    };
    const auto connectText = [this](const QString& name, void (TForm1::*handler)(QObject*, QString&, bool&)) {
        noteControl<TRLDBText>(*this, name).BeforeText = [this, handler](QObject* sender, QString& text,
                                                                         bool& printIt) {
            (this->*handler)(sender, text, printIt);
        };
    };
    connectText(u"RLDBText20"_s, &TForm1::RLDBText20BeforePrint);
    connectText(u"RLDBText21"_s, &TForm1::RLDBText21BeforePrint);
    connectText(u"RLDBText22"_s, &TForm1::RLDBText22BeforePrint);
    // RLDBText24, the summary's total, shares the money handler used for the item totals.
    connectText(u"RLDBText24"_s, &TForm1::RLDBText22BeforePrint);
}

void TForm1::RLBand1BeforePrint(QObject* /*sender*/, bool& /*printIt*/)
{
    // The label's placeholder caption is replaced with the CGC or CPF of the current customer
    // record each time the band prints.
    RLLabel12->SetCaption(customerDocument(ClientesCGC->asString(), ClientesCPF->asString()));
}

void TForm1::RLDBText20BeforePrint(QObject* /*sender*/, QString& text, bool& /*printIt*/)
{
    // The pattern is built once, on the first call.
    static const QString pattern = QString::fromUtf16(kQuantityPattern);
    text = regionalNumberText(text, pattern);
}

void TForm1::RLDBText21BeforePrint(QObject* /*sender*/, QString& text, bool& /*printIt*/)
{
    static const QString pattern = QString::fromUtf16(kMoneyPattern);
    text = regionalNumberText(text, pattern);
}

void TForm1::RLDBText22BeforePrint(QObject* sender, QString& text, bool& printIt)
{
    RLDBText21BeforePrint(sender, text, printIt);
}

}  // namespace rl::app
