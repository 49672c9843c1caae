/*
 * Keeps the alias and shop-database messages in four languages and turns an SqlError into the
 * message that tells the user what to do. english, portuguese, french and spanish each fill every
 * field of AliasTexts. aliasTexts builds the table from those four functions once and returns that
 * same table on every call. databaseMessage picks a text by the error's fault from the chosen
 * language and fills it from the error's address and detail together with the alias.
 */
#include "app/AliasTexts.h"

#include "platform/sql/SqlConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

using platform::sql::SqlFault;

// Designated initializers must follow the field order declared in AliasTexts. A field added there
// therefore needs its own place in this function and in the other three, and a field left out here
// stays an empty QString.
AliasTexts english()
{
    // Some texts place %2 before %1, as LoginRefused and NoDatabase do. Multi-argument
    // QString::arg hands its first argument to the lowest-numbered placeholder wherever that
    // stands, so the alias still fills %1. NoDriver uses %1 twice and Credentials uses %3 twice;
    // every occurrence of a number gets the same argument.
    return {
        .FilesRead = u"Files read, in this order:"_s,
        .DoesNotName = u"  %1: does not name %2"_s,
        .NotThere = u"  %1: not there"_s,
        .NamesNoFolder = u"The database alias %1 in %2 names no folder."_s,
        .FolderMissing = u"The database alias %1 names the folder %2, which does not exist."_s,
        .BadAddress = u"The database alias %1 in %2 names a database that cannot be used: %3"_s,
        .CorrectLine = u"Correct the line in %1 to name the folder of the shop's tables:"_s,
        .NotConfigured = u"The database alias %1 is not configured: no alias file names it."_s,
        .WriteLine = u"Write a line like this one, with the folder of the shop's tables, into one of them:"_s,
        .OrAddress = u"or, for tables kept in a database, one of these:"_s,
        .PathToTables = u"/path/to/the/tables"_s,
        .NoDriver = u"The tables of %1 are in the database %2, but the Qt SQL driver %3 is not installed.\n\n"
                    "Install the package %4, or correct %1 in aliases.ini."_s,
        .NotAnswering = u"The database server of %1 (%2) does not answer:\n%3\n\n"
                        "Start the database server or check the address, then try again."_s,
        .LoginRefused = u"The database %2 of %1 refused the login:\n%3\n\n"
                        "Give the user and password in ~/.pgpass, PGPASSFILE or a service file (PostgreSQL), "
                        "or in ISC_USER and ISC_PASSWORD or the user's firebird-login file (Firebird)."_s,
        .NoDatabase = u"The database %2 of %1 does not exist:\n%3\n\nCorrect %1 in aliases.ini to name the "
                      "shop's database."_s,
        .NoTable = u"The database %2 of %1 has no table %3.\n\nCopy the shop's tables into it with "
                   "paradox-to-sql, or correct %1 in aliases.ini."_s,
        .Credentials = u"The Firebird login file %3 (for %1, %2) can be read by other users, so it is not used.\n\n"
                       "Make it readable by its owner only: chmod 600 %3"_s,
        .Failed = u"The tables of %1 cannot be read from the database %2:\n%3"_s,
        .FirstStart = u"Choose the folder of the shop's tables, or type the address of its database; it is "
                      "kept in your own aliases.ini."_s,
        .ChooseFolder = u"Choose folder…"_s,
        .TypeAddress = u"Type address…"_s,
        .AddressPrompt = u"Database address (sqlite:PATH, postgresql://user@host/database, "
                         "firebird:host:PATH):"_s,
        .NotUsable = u"%1 cannot hold the shop's tables: %2"_s,
        .AliasWritten = u"The alias file %1 cannot be written: %2"_s,
    };
}

// Each translation must keep exactly the placeholder numbers of the English text, because the
// callers pass the same arguments whatever the language. Multi-argument arg matches arguments to
// the numbers present in ascending order, so if a translation dropped %1, the address would land
// in %2's place and every later argument would shift down by one.
AliasTexts portuguese()
{
    return {
        .FilesRead = u"Arquivos lidos, nesta ordem:"_s,
        .DoesNotName = u"  %1: não nomeia %2"_s,
        .NotThere = u"  %1: não existe"_s,
        .NamesNoFolder = u"O alias de banco de dados %1 em %2 não nomeia nenhuma pasta."_s,
        .FolderMissing = u"O alias de banco de dados %1 nomeia a pasta %2, que não existe."_s,
        .BadAddress = u"O alias de banco de dados %1 em %2 nomeia um banco de dados que não pode ser usado: %3"_s,
        .CorrectLine = u"Corrija a linha em %1 para nomear a pasta das tabelas da loja:"_s,
        .NotConfigured = u"O alias de banco de dados %1 não está configurado: nenhum arquivo de aliases o nomeia."_s,
        .WriteLine = u"Escreva uma linha como esta, com a pasta das tabelas da loja, em um deles:"_s,
        .OrAddress = u"ou, para tabelas guardadas num banco de dados, uma destas:"_s,
        .PathToTables = u"/caminho/das/tabelas"_s,
        .NoDriver = u"As tabelas de %1 estão no banco de dados %2, mas o driver Qt SQL %3 não está instalado.\n\n"
                    "Instale o pacote %4 ou corrija %1 em aliases.ini."_s,
        .NotAnswering = u"O servidor de banco de dados de %1 (%2) não responde:\n%3\n\n"
                        "Inicie o servidor de banco de dados ou verifique o endereço e tente de novo."_s,
        .LoginRefused = u"O banco de dados %2 de %1 recusou o login:\n%3\n\n"
                        "Informe o usuário e a senha em ~/.pgpass, PGPASSFILE ou num arquivo de serviço "
                        "(PostgreSQL), ou em ISC_USER e ISC_PASSWORD ou no arquivo firebird-login do usuário "
                        "(Firebird)."_s,
        .NoDatabase = u"O banco de dados %2 de %1 não existe:\n%3\n\nCorrija %1 em aliases.ini para nomear o "
                      "banco de dados da loja."_s,
        .NoTable = u"O banco de dados %2 de %1 não tem a tabela %3.\n\nCopie as tabelas da loja para ele com "
                   "paradox-to-sql ou corrija %1 em aliases.ini."_s,
        .Credentials = u"O arquivo de login do Firebird %3 (para %1, %2) pode ser lido por outros usuários e por "
                       "isso não é usado.\n\nDeixe-o legível só pelo dono: chmod 600 %3"_s,
        .Failed = u"As tabelas de %1 não podem ser lidas do banco de dados %2:\n%3"_s,
        .FirstStart = u"Escolha a pasta das tabelas da loja ou digite o endereço do seu banco de dados; ele fica "
                      "guardado no seu próprio aliases.ini."_s,
        .ChooseFolder = u"Escolher pasta…"_s,
        .TypeAddress = u"Digitar endereço…"_s,
        .AddressPrompt = u"Endereço do banco de dados (sqlite:CAMINHO, postgresql://usuário@servidor/banco, "
                         "firebird:servidor:CAMINHO):"_s,
        .NotUsable = u"%1 não pode conter as tabelas da loja: %2"_s,
        .AliasWritten = u"O arquivo de aliases %1 não pode ser gravado: %2"_s,
    };
}

// The French texts put a space before each colon and use the typographic apostrophe, as French
// writing does. Only the prose is translated; aliases.ini, ~/.pgpass, ISC_USER, paradox-to-sql and
// chmod 600 stay as in English, since they are typed literally at a shell or in a file.
AliasTexts french()
{
    return {
        .FilesRead = u"Fichiers lus, dans cet ordre :"_s,
        .DoesNotName = u"  %1 : ne nomme pas %2"_s,
        .NotThere = u"  %1 : absent"_s,
        .NamesNoFolder = u"L’alias de base de données %1 dans %2 ne nomme aucun dossier."_s,
        .FolderMissing = u"L’alias de base de données %1 nomme le dossier %2, qui n’existe pas."_s,
        .BadAddress = u"L’alias de base de données %1 dans %2 nomme une base de données inutilisable : %3"_s,
        .CorrectLine = u"Corrigez la ligne dans %1 pour qu’elle nomme le dossier des tables du magasin :"_s,
        .NotConfigured = u"L’alias de base de données %1 n’est pas configuré : aucun fichier d’alias ne le nomme."_s,
        .WriteLine = u"Écrivez une ligne comme celle-ci, avec le dossier des tables du magasin, dans l’un d’eux :"_s,
        .OrAddress = u"ou, pour des tables gardées dans une base de données, l’une de celles-ci :"_s,
        .PathToTables = u"/chemin/des/tables"_s,
        .NoDriver = u"Les tables de %1 sont dans la base de données %2, mais le pilote Qt SQL %3 n’est pas "
                    "installé.\n\nInstallez le paquet %4, ou corrigez %1 dans aliases.ini."_s,
        .NotAnswering = u"Le serveur de base de données de %1 (%2) ne répond pas :\n%3\n\n"
                        "Démarrez le serveur de base de données ou vérifiez l’adresse, puis réessayez."_s,
        .LoginRefused = u"La base de données %2 de %1 a refusé la connexion :\n%3\n\n"
                        "Donnez l’utilisateur et le mot de passe dans ~/.pgpass, PGPASSFILE ou un fichier de "
                        "service (PostgreSQL), ou dans ISC_USER et ISC_PASSWORD ou le fichier firebird-login de "
                        "l’utilisateur (Firebird)."_s,
        .NoDatabase = u"La base de données %2 de %1 n’existe pas :\n%3\n\nCorrigez %1 dans aliases.ini pour "
                      "qu’il nomme la base de données du magasin."_s,
        .NoTable = u"La base de données %2 de %1 n’a pas de table %3.\n\nCopiez-y les tables du magasin avec "
                   "paradox-to-sql, ou corrigez %1 dans aliases.ini."_s,
        .Credentials = u"Le fichier de connexion Firebird %3 (pour %1, %2) est lisible par d’autres utilisateurs ; "
                       "il n’est pas utilisé.\n\nRendez-le lisible par son seul propriétaire : chmod 600 %3"_s,
        .Failed = u"Les tables de %1 ne peuvent pas être lues dans la base de données %2 :\n%3"_s,
        .FirstStart = u"Choisissez le dossier des tables du magasin, ou tapez l’adresse de sa base de données ; "
                      "elle est gardée dans votre propre aliases.ini."_s,
        .ChooseFolder = u"Choisir le dossier…"_s,
        .TypeAddress = u"Taper l’adresse…"_s,
        .AddressPrompt = u"Adresse de la base de données (sqlite:CHEMIN, postgresql://utilisateur@hôte/base, "
                         "firebird:hôte:CHEMIN) :"_s,
        .NotUsable = u"%1 ne peut pas contenir les tables du magasin : %2"_s,
        .AliasWritten = u"Le fichier d’alias %1 ne peut pas être écrit : %2"_s,
    };
}

// The Spanish set follows the same placeholder numbers and keeps the same literal file, variable
// and command names as the other three.
AliasTexts spanish()
{
    return {
        .FilesRead = u"Archivos leídos, en este orden:"_s,
        .DoesNotName = u"  %1: no nombra %2"_s,
        .NotThere = u"  %1: no existe"_s,
        .NamesNoFolder = u"El alias de base de datos %1 en %2 no nombra ninguna carpeta."_s,
        .FolderMissing = u"El alias de base de datos %1 nombra la carpeta %2, que no existe."_s,
        .BadAddress = u"El alias de base de datos %1 en %2 nombra una base de datos que no se puede usar: %3"_s,
        .CorrectLine = u"Corrija la línea en %1 para que nombre la carpeta de las tablas de la tienda:"_s,
        .NotConfigured = u"El alias de base de datos %1 no está configurado: ningún archivo de alias lo nombra."_s,
        .WriteLine = u"Escriba una línea como esta, con la carpeta de las tablas de la tienda, en uno de ellos:"_s,
        .OrAddress = u"o, para tablas guardadas en una base de datos, una de estas:"_s,
        .PathToTables = u"/ruta/de/las/tablas"_s,
        .NoDriver = u"Las tablas de %1 están en la base de datos %2, pero el controlador Qt SQL %3 no está "
                    "instalado.\n\nInstale el paquete %4 o corrija %1 en aliases.ini."_s,
        .NotAnswering = u"El servidor de base de datos de %1 (%2) no responde:\n%3\n\n"
                        "Inicie el servidor de base de datos o revise la dirección y vuelva a intentarlo."_s,
        .LoginRefused = u"La base de datos %2 de %1 rechazó el inicio de sesión:\n%3\n\n"
                        "Indique el usuario y la contraseña en ~/.pgpass, PGPASSFILE o un archivo de servicio "
                        "(PostgreSQL), o en ISC_USER e ISC_PASSWORD o el archivo firebird-login del usuario "
                        "(Firebird)."_s,
        .NoDatabase = u"La base de datos %2 de %1 no existe:\n%3\n\nCorrija %1 en aliases.ini para que nombre "
                      "la base de datos de la tienda."_s,
        .NoTable = u"La base de datos %2 de %1 no tiene la tabla %3.\n\nCopie en ella las tablas de la tienda con "
                   "paradox-to-sql o corrija %1 en aliases.ini."_s,
        .Credentials = u"El archivo de inicio de sesión de Firebird %3 (para %1, %2) lo pueden leer otros "
                       "usuarios, así que no se usa.\n\nHágalo legible solo por su dueño: chmod 600 %3"_s,
        .Failed = u"Las tablas de %1 no se pueden leer de la base de datos %2:\n%3"_s,
        .FirstStart = u"Elija la carpeta de las tablas de la tienda o escriba la dirección de su base de datos; "
                      "se guarda en su propio aliases.ini."_s,
        .ChooseFolder = u"Elegir carpeta…"_s,
        .TypeAddress = u"Escribir dirección…"_s,
        .AddressPrompt = u"Dirección de la base de datos (sqlite:RUTA, postgresql://usuario@servidor/base, "
                         "firebird:servidor:RUTA):"_s,
        .NotUsable = u"%1 no puede contener las tablas de la tienda: %2"_s,
        .AliasWritten = u"El archivo de alias %1 no se puede escribir: %2"_s,
    };
}

// Turns the Qt SQL driver name carried in a NoDriver error's detail into the package named in that
// message. QPSQL and QIBASE have their own packages; any other name, QSQLITE or an unexpected one
// alike, gets the SQLite package. For example, "QIBASE" gives libqt6sql6-ibase and "QODBC" gives
// libqt6sql6-sqlite.
QString driverPackage(const QString& driver)
{
    if (driver == u"QPSQL"_s)
        return u"libqt6sql6-psql"_s;
    if (driver == u"QIBASE"_s)
        return u"libqt6sql6-ibase"_s;
    return u"libqt6sql6-sqlite"_s;
}

}  // namespace

// A function-local static: the language table is built on the first call, with the thread-safe
// initialisation C++ guarantees for such statics, and the same object is returned afterwards. The
// four builder functions therefore run only once.
const RLLanguageTable<AliasTexts>& aliasTexts()
{
    static const RLLanguageTable<AliasTexts> table{
        .portuguese = portuguese(), .english = english(), .french = french(), .spanish = spanish()};
    return table;
}

// Each fault's text receives the alias, the error's address and its detail. NoDriver also receives
// the package for the driver named in detail. For example, fault NoDriver with detail QPSQL fills
// %3 with QPSQL and %4 with libqt6sql6-psql.
QString databaseMessage(const platform::sql::SqlError& error, const QString& alias)
{
    // The language's texts are looked up at each call, not cached in this function.
    const AliasTexts& texts = aliasTexts().chosen();
    const QString& address = error.address();
    const QString& detail = error.detail();
    // Each fault listed returns at once. Failed breaks out to the generic text after the switch,
    // and that text also serves any fault value not listed here.
    switch (error.fault()) {
    case SqlFault::NoDriver: return texts.NoDriver.arg(alias, address, detail, driverPackage(detail));
    case SqlFault::NotAnswering: return texts.NotAnswering.arg(alias, address, detail);
    case SqlFault::LoginRefused: return texts.LoginRefused.arg(alias, address, detail);
    case SqlFault::NoDatabase: return texts.NoDatabase.arg(alias, address, detail);
    case SqlFault::NoTable: return texts.NoTable.arg(alias, address, detail);
    case SqlFault::Credentials: return texts.Credentials.arg(alias, address, detail);
    case SqlFault::Failed: break;
    }
    return texts.Failed.arg(alias, address, detail);
}

}  // namespace rl::app
