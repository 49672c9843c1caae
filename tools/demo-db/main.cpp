// Writes the demonstration database of the shop into a folder.

#include "common/RLCommandInfo.h"
#include "common/RLLanguageTable.h"
#include "platform/RLRuntimeFolder.h"
#include "tools/demo-db/DemoDatabase.h"
#include "tools/demo-db/DemoOrders.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts for one language: the command's usage line and help, and two error messages whose %1
// takes the folder or the order code.
struct DemoTexts {
    rl::CommandTexts command;
    QString cannotCreateFolder;
    QString orderNumberTaken;
};

const rl::RLLanguageTable<DemoTexts>& demoTexts()
{
    // Each language gives, in DemoTexts field order, the usage line and help text, then the folder
    // message, then the order-number message.
    static const rl::RLLanguageTable<DemoTexts> table{
        .portuguese = {{u"[--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] PASTA"_s,
                        u"Grava o banco de dados de demonstração da loja (as oito tabelas, um\n"
                        u"logotipo e os pedidos 100 a 206, 123, 1000, 10000, A1, ...) em PASTA,\n"
                        u"que é criada se faltar; tabelas que já estejam lá são substituídas.\n"
                        u"--history N acrescenta antes deles N pedidos mais antigos de 10 itens\n"
                        u"cada (\"000001\" a N, N de 1 a 999999), com as tabelas de pedidos\n"
                        u"chaveadas e indexadas, ou sem chave com --unkeyed.\n"
                        u"--large-order N acrescenta depois deles mais um pedido, de número N,\n"
                        u"com N itens (N de 1 a 999999, não o número de outro pedido); com\n"
                        u"--distinct-items, cada item tem descrição, quantidade e preço próprios,\n"
                        u"como nos pedidos reais de uma loja, em vez de linhas do catálogo.\n"
                        u"--busy-day N acrescenta N pedidos de 20 itens cada, todos de 2024-11-29 e\n"
                        u"da carga 90, numerados D00001 em diante (N de 1 a 99999)."_s},
                       u"demo-db: não foi possível criar a pasta %1"_s,
                       u"demo-db: o pedido %1 já está no banco de dados"_s},
        .english = {{u"[--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] FOLDER"_s,
                     u"Writes the demonstration database of the shop (the eight tables, a logo\n"
                     u"and orders 100 to 206, 123, 1000, 10000, A1, ...) into FOLDER, which is\n"
                     u"created when missing; tables already there are replaced.\n"
                     u"--history N adds N older orders of 10 items each (\"000001\" to N, N from\n"
                     u"1 to 999999) before them, with the order tables keyed and indexed, or\n"
                     u"unkeyed with --unkeyed.\n"
                     u"--large-order N adds one more order after them, numbered N, of N items\n"
                     u"(N from 1 to 999999, not the number of another order); with\n"
                     u"--distinct-items, every item has a description, quantity and price of its\n"
                     u"own, as a shop's real orders have them, instead of catalogue lines.\n"
                     u"--busy-day N adds N orders of 20 items each, all of 2024-11-29 and of\n"
                     u"load 90, numbered D00001 on (N from 1 to 99999)."_s},
                    u"demo-db: cannot create the folder %1"_s,
                    u"demo-db: order %1 is already in the database"_s},
        .french = {{u"[--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] DOSSIER"_s,
                    u"Écrit la base de données de démonstration du magasin (les huit tables, un\n"
                    u"logo et les commandes 100 à 206, 123, 1000, 10000, A1, ...) dans DOSSIER,\n"
                    u"créé s'il manque ; les tables qui s'y trouvent déjà sont remplacées.\n"
                    u"--history N ajoute avant elles N commandes plus anciennes de 10 articles\n"
                    u"chacune (« 000001 » à N, N de 1 à 999999), les tables de commandes étant\n"
                    u"indexées sur leur clé, ou sans clé avec --unkeyed.\n"
                    u"--large-order N ajoute après elles une commande de plus, numérotée N, de\n"
                    u"N articles (N de 1 à 999999, pas le numéro d'une autre commande) ; avec\n"
                    u"--distinct-items, chaque article a sa propre description, sa quantité et\n"
                    u"son prix, comme dans les vraies commandes d'un magasin, au lieu de lignes\n"
                    u"du catalogue.\n"
                    u"--busy-day N ajoute N commandes de 20 articles chacune, toutes du\n"
                    u"2024-11-29 et du chargement 90, numérotées D00001 et suivantes (N de 1 à\n"
                    u"99999)."_s},
                   u"demo-db : impossible de créer le dossier %1"_s,
                   u"demo-db : la commande %1 est déjà dans la base de données"_s},
        .spanish = {{u"[--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] CARPETA"_s,
                     u"Escribe la base de datos de demostración de la tienda (las ocho tablas,\n"
                     u"un logotipo y los pedidos 100 a 206, 123, 1000, 10000, A1, ...) en\n"
                     u"CARPETA, que se crea si falta; las tablas que ya estén allí se sustituyen.\n"
                     u"--history N añade antes N pedidos más antiguos de 10 artículos cada uno\n"
                     u"(\"000001\" a N, N de 1 a 999999), con las tablas de pedidos con clave e\n"
                     u"índice, o sin clave con --unkeyed.\n"
                     u"--large-order N añade después un pedido más, con el número N, de N\n"
                     u"artículos (N de 1 a 999999, no el número de otro pedido); con\n"
                     u"--distinct-items, cada artículo tiene descripción, cantidad y precio\n"
                     u"propios, como en los pedidos reales de una tienda, en lugar de líneas\n"
                     u"del catálogo.\n"
                     u"--busy-day N añade N pedidos de 20 artículos cada uno, todos del\n"
                     u"2024-11-29 y de la carga 90, numerados desde D00001 (N de 1 a 99999)."_s},
                    u"demo-db: no se puede crear la carpeta %1"_s,
                    u"demo-db: el pedido %1 ya está en la base de datos"_s},
    };
    return table;
}

const rl::CommandInfo& info()
{
    // Built once from the language table and shared by the info answer and the usage report.
    static const rl::CommandInfo texts = rl::commandInfoOf(demoTexts());
    return texts;
}

// What the command line asks for: the fixture variant and the output folder.
struct DemoRequest {
    rl::demo::DemoVariant variant;
    QString folder;
};

// The count an option gives, from 1 to 999999, or none.
std::optional<int> countArgument(const QStringList& arguments, qsizetype at)
{
    // A missing value gives none.
    if (at >= arguments.size())
        return std::nullopt;
    bool ok = false;
    const int count = arguments[at].toInt(&ok);
    // Parse failures, zero, negatives and 1,000,000 or more give none. For example, "abc", "0" and
    // "1000000" give none, while "999999" gives 999999.
    if (!ok || count <= 0 || count >= 1000000)
        return std::nullopt;
    return count;
}

// The request the arguments make, or none when they make no sense.
std::optional<DemoRequest> demoRequest(QStringList arguments)
{
    // The request starts from the default variant, so a bare folder gives the full demonstration
    // database with its large orders.
    DemoRequest request;
    // Options are read only in this order: --history, --large-order, --busy-day, then the folder.
    // An option out of order is left behind and refused below. For example, ["--history", "5",
    // "--unkeyed", "out"] gives 5 unkeyed history orders into "out".
    if (arguments.size() >= 3 && arguments[0] == u"--history"_s) {
        const std::optional<int> count = countArgument(arguments, 1);
        if (!count)
            return std::nullopt;
        request.variant.historyOrders = *count;
        arguments = arguments.mid(2);
        // The size check above leaves at least one argument after mid(2), so first() has something
        // to read.
        request.variant.keyedHistory = arguments.first() != u"--unkeyed"_s;
        if (!request.variant.keyedHistory)
            arguments.removeFirst();
    }
    if (!arguments.isEmpty() && arguments[0] == u"--large-order"_s) {
        const std::optional<int> count = countArgument(arguments, 1);
        if (!count)
            return std::nullopt;
        request.variant.largeOrderItems = *count;
        arguments = arguments.mid(2);
        // Unlike --history, this option may be followed by nothing, hence the empty check.
        request.variant.distinctLargeItems = !arguments.isEmpty() && arguments[0] == u"--distinct-items"_s;
        if (request.variant.distinctLargeItems)
            arguments.removeFirst();
    }
    if (!arguments.isEmpty() && arguments[0] == u"--busy-day"_s) {
        const std::optional<int> count = countArgument(arguments, 1);
        // The busy-day count stops at 99999, below the 999999 the other options allow.
        if (!count || *count > 99999)
            return std::nullopt;
        request.variant.busyDayOrders = *count;
        arguments = arguments.mid(2);
    }
    // An option it does not know is a mistake, not a folder name.
    if (arguments.size() != 1 || arguments[0].startsWith(u"--"_s))
        return std::nullopt;
    // Exactly one argument is left, and it does not start with "--".
    request.folder = arguments[0];
    return request;
}

}  // namespace

int main(int argc, char** argv)
{
    // A status back means the arguments were answered as an information request; the program exits
    // before any Qt application exists.
    if (const auto status = rl::answerInfoRequest(argc, argv, info()))
        return *status;
    rl::platform::provideRuntimeFolder();
    // The logo is drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable must be set before this line, because the platform plugin is chosen
    // when the application is built. The application supplies the fonts the logo needs.
    QGuiApplication application(argc, argv);
    // Index 0, the program name, is dropped.
    const std::optional<DemoRequest> request = demoRequest(QGuiApplication::arguments().mid(1));
    if (!request)
        return rl::reportUsage(argv[0], info());
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(request->folder)) {
        // The message is in the chosen language and converted to the local 8-bit encoding for
        // stderr.
        const QByteArray line = demoTexts().chosen().cannotCreateFolder.arg(request->folder).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        return 1;
    }
    try {
        // OrderNumberTaken is caught before std::exception, since it derives from
        // std::runtime_error and would otherwise get the generic message. Here it gets the
        // translated one, with the order's code.
        rl::demo::writeDemoDatabase(request->folder, request->variant);
    } catch (const rl::demo::OrderNumberTaken& taken) {
        const QByteArray line = demoTexts().chosen().orderNumberTaken.arg(taken.code()).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        return 1;
    } catch (const std::exception& error) {
        // Any other failure prints its untranslated what() text after the program's prefix.
        std::fprintf(stderr, "demo-db: %s\n", error.what());
        return 1;
    }
    // Zero is returned only when writeDemoDatabase returned without throwing.
    return 0;
}
