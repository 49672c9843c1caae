/*
 * Keeps at most one registered preview setup in a function-local static pointer. The constructor
 * registers itself and refuses a second setup, the destructor unregisters only while it is still
 * the one registered, and callPreviewSetupEvent dispatches through whichever setup is registered.
 */
#include "preview/RLPreviewSetup.h"

#include "common/RLError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

TRLPreviewSetup*& registeredSetup()
{
    static TRLPreviewSetup* setup = nullptr;  // not owned: its owner destroys it
    return setup;
}

}  // namespace

TRLPreviewSettings& sharedPreviewSettings()
{
    static TRLPreviewSettings settings;
    return settings;
}

TRLPreviewSetup::TRLPreviewSetup(QObject* owner) : QObject(owner)
{
    if (registeredSetup())
        throw RLError(u"Only one instance of "_s + QString::fromLatin1(metaObject()->className()).section(u"::"_s, -1)
                      + u" is allowed."_s);
    registeredSetup() = this;
}

TRLPreviewSetup::~TRLPreviewSetup()
{
    if (registeredSetup() == this)
        registeredSetup() = nullptr;
}

TRLPreviewSetup* TRLPreviewSetup::Registered()
{
    return registeredSetup();
}

void callPreviewSetupEvent(TNotifyEvent TRLPreviewSetup::*event, QObject* sender)
{
    TRLPreviewSetup* setup = TRLPreviewSetup::Registered();
    if (setup && setup->*event)
        (setup->*event)(sender);
}

}  // namespace rl
