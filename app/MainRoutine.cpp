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

int runMainRoutine(const StartUpActions& actions, const std::function<QString()>& databaseFolder)
{
    QGuiApplication::setApplicationDisplayName(u"Impressão Pedido"_s);
    initUtilities();
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(databaseFolder(), actions);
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
    return aliasFolder(u"VELTRIS"_s);
}

}  // namespace rl::app
