#include "app/MainRoutine.h"

#include "app/AliasTable.h"
#include "app/TelaPrincipal.h"
#include "common/RLError.h"
#include "common/RLUtils.h"

#include <QGuiApplication>

#include <exception>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// The location the alias gives. On a first start, where none does, the user
// may choose one, which is kept in the user's alias file; else the message
// is raised as it is.
QString tablesLocation(const StartUpActions& actions, const std::function<QString()>& databaseFolder)
{
    try {
        return databaseFolder();
    } catch (const AliasNotConfigured& missing) {
        if (!actions.chooseTables)
            throw;
        const QString chosen = actions.chooseTables(missing.message());
        if (chosen.isEmpty())
            throw RLAbort();
        writeAlias(shopAlias(), chosen);
        return aliasLocation(shopAlias());
    }
}

}  // namespace

int runMainRoutine(const StartUpActions& actions, const std::function<QString()>& databaseFolder)
{
    QGuiApplication::setApplicationDisplayName(u"Impressão Pedido"_s);
    initUtilities();
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(tablesLocation(actions, databaseFolder), actions);
    } catch (const RLAbort&) {
        return tablesNotOpenedStatus;  // the user declined to choose the tables
    } catch (const RLError& error) {
        actions.showError(error.message());
        return tablesNotOpenedStatus;
    } catch (const std::exception& error) {
        // Out of memory, a system error: still the clerk's only way to know.
        actions.showError(QString::fromLocal8Bit(error.what()));
        return tablesNotOpenedStatus;
    }
    form->FormCreate();
    return QCoreApplication::exec();
}

QString shopDatabaseFolder()
{
    return aliasLocation(shopAlias());
}

}  // namespace rl::app
