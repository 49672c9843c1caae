/*
 * Holds the user-facing texts of the Paradox-to-SQL import in four languages: the usage synopsis,
 * the help text, the error and recovery messages, and two short labels (a rate unit and a word for
 * the checking step). Each language's entry is an aggregate filled by position, so the strings
 * must stay in the order of ImportTexts' members, and a new message needs a slot in the same place
 * in all four entries. QString::arg fills placeholders by their number, not by where they stand,
 * so a translation may put %2 before %1, as the "already exists" message does.
 */
#include "ImportTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

// Built once on first call, with the language guaranteeing a single thread-safe initialisation,
// and returned by reference, so callers can keep the reference for the rest of the program. The
// three accepted address forms appear in both the help text and the bad-address message.
// Supporting another form therefore means editing both texts in each of the four languages.
const RLLanguageTable<ImportTexts>& importTexts()
{
    // Placeholders by message: the bad address is %1, and the missing or empty folder is %1. The
    // missing table is %1 with its folder as %2, and the Qt driver is %1 with its package as %2.
    // The unopened database is %1 with the reason as %2, and the existing tables are %1 in the
    // target %2. The row-count check has the table as %1, the rows found as %2 and the rows
    // expected as %3. The recovery messages give the target as %1, and the leftover-tables message
    // adds their names as %2.
    static const RLLanguageTable<ImportTexts> table{
        .portuguese =
            {
                u"[--all] [--replace] PASTA DESTINO"_s,
                u"Copia as tabelas Paradox da PASTA (as oito da nota; com --all, todas) para o\n"
                u"banco de dados DESTINO: sqlite:ARQUIVO, postgresql://[usuário@]servidor[:porta]/banco\n"
                u"ou firebird:[servidor:]ARQUIVO. Cria cada tabela com suas colunas e índices,\n"
                u"copia os registros e confere as contagens. Recusa-se a tocar em tabelas que\n"
                u"já existem, salvo com --replace. Se falhar ou for interrompido, o destino\n"
                u"fica como estava."_s,
                u"%1 não é um endereço de banco de dados. Use sqlite:ARQUIVO,\n"
                u"postgresql://[usuário@]servidor[:porta]/banco ou firebird:[servidor:]ARQUIVO."_s,
                u"O endereço não pode conter senha: o PostgreSQL a lê de ~/.pgpass, de PGPASSFILE\n"
                u"ou de um arquivo de serviço."_s,
                u"A pasta %1 não existe."_s,
                u"A pasta %1 não tem tabelas Paradox (.DB)."_s,
                u"Falta a tabela %1 na pasta %2."_s,
                u"O driver %1 do Qt SQL não está instalado (pacote %2)."_s,
                u"Não foi possível abrir o banco de dados %1: %2"_s,
                u"Já existe em %2: %1. Use --replace para substituir."_s,
                u"A tabela %1 tem %2 registros depois da cópia, e não %3."_s,
                u"Nada foi alterado em %1."_s,
                u"As tabelas criadas foram removidas de %1; as substituídas com --replace\n"
                u"não voltam (o Firebird não preenche uma tabela na transação que a cria)."_s,
                u"%1 ainda pode conter tabelas criadas pela cópia (%2), que não puderam ser\n"
                u"removidas; apague-as ou repita com --replace."_s,
                u"Interrompido: nada foi alterado em %1."_s,
                u"registros/s"_s,
                u"conferindo"_s,
            },
        .english =
            {
                u"[--all] [--replace] FOLDER TARGET"_s,
                u"Copies the Paradox tables of FOLDER (the note's eight; with --all, every one)\n"
                u"into the database TARGET: sqlite:FILE, postgresql://[user@]host[:port]/database\n"
                u"or firebird:[host:]FILE. Creates each table with its columns and indexes,\n"
                u"copies the records and checks the counts. Refuses to touch tables that\n"
                u"exist already unless --replace is given. Failed or stopped, it leaves the\n"
                u"target as it was."_s,
                u"%1 is not a database address. Give sqlite:FILE,\n"
                u"postgresql://[user@]host[:port]/database or firebird:[host:]FILE."_s,
                u"The address must not hold a password: PostgreSQL reads it from ~/.pgpass,\n"
                u"PGPASSFILE or a service file."_s,
                u"The folder %1 does not exist."_s,
                u"The folder %1 holds no Paradox tables (.DB)."_s,
                u"The table %1 is missing from the folder %2."_s,
                u"The Qt SQL driver %1 is not installed (package %2)."_s,
                u"Cannot open the database %1: %2"_s,
                u"Already in %2: %1. Give --replace to replace them."_s,
                u"The table %1 holds %2 rows after the copy, not %3."_s,
                u"Nothing was changed in %1."_s,
                u"The tables made were removed from %1 again; those replaced with --replace\n"
                u"are gone (Firebird cannot fill a table in the transaction that makes it)."_s,
                u"%1 may still hold tables the copy made (%2), which could not be removed;\n"
                u"drop them or run again with --replace."_s,
                u"Stopped: nothing was changed in %1."_s,
                u"rows/s"_s,
                u"checking"_s,
            },
        .french =
            {
                u"[--all] [--replace] DOSSIER CIBLE"_s,
                u"Copie les tables Paradox du DOSSIER (les huit du bon ; avec --all, toutes)\n"
                u"dans la base CIBLE : sqlite:FICHIER, postgresql://[utilisateur@]hôte[:port]/base\n"
                u"ou firebird:[hôte:]FICHIER. Crée chaque table avec ses colonnes et ses index,\n"
                u"copie les enregistrements et vérifie les nombres. Refuse de toucher aux\n"
                u"tables qui existent déjà, sauf avec --replace. En cas d'échec ou d'arrêt, la\n"
                u"cible reste telle qu'elle était."_s,
                u"%1 n'est pas une adresse de base de données. Indiquez sqlite:FICHIER,\n"
                u"postgresql://[utilisateur@]hôte[:port]/base ou firebird:[hôte:]FICHIER."_s,
                u"L'adresse ne doit pas contenir de mot de passe : PostgreSQL le lit dans\n"
                u"~/.pgpass, PGPASSFILE ou un fichier de service."_s,
                u"Le dossier %1 n'existe pas."_s,
                u"Le dossier %1 ne contient aucune table Paradox (.DB)."_s,
                u"La table %1 manque dans le dossier %2."_s,
                u"Le pilote Qt SQL %1 n'est pas installé (paquet %2)."_s,
                u"Impossible d'ouvrir la base %1 : %2"_s,
                u"Existe déjà dans %2 : %1. Indiquez --replace pour les remplacer."_s,
                u"La table %1 contient %2 lignes après la copie, et non %3."_s,
                u"Rien n'a été modifié dans %1."_s,
                u"Les tables créées ont été retirées de %1 ; celles remplacées avec --replace\n"
                u"sont perdues (Firebird ne peut remplir une table dans la transaction qui la crée)."_s,
                u"%1 peut encore contenir des tables créées par la copie (%2), qui n'ont pas pu\n"
                u"être supprimées ; supprimez-les ou relancez avec --replace."_s,
                u"Arrêté : rien n'a été modifié dans %1."_s,
                u"lignes/s"_s,
                u"vérification"_s,
            },
        .spanish =
            {
                u"[--all] [--replace] CARPETA DESTINO"_s,
                u"Copia las tablas Paradox de la CARPETA (las ocho del albarán; con --all, todas)\n"
                u"en la base de datos DESTINO: sqlite:ARCHIVO,\n"
                u"postgresql://[usuario@]servidor[:puerto]/base o firebird:[servidor:]ARCHIVO.\n"
                u"Crea cada tabla con sus columnas e índices, copia los registros y comprueba\n"
                u"los recuentos. No toca tablas que ya existen, salvo con --replace. Si falla\n"
                u"o se interrumpe, el destino queda como estaba."_s,
                u"%1 no es una dirección de base de datos. Indique sqlite:ARCHIVO,\n"
                u"postgresql://[usuario@]servidor[:puerto]/base o firebird:[servidor:]ARCHIVO."_s,
                u"La dirección no debe contener una contraseña: PostgreSQL la lee de ~/.pgpass,\n"
                u"PGPASSFILE o un archivo de servicio."_s,
                u"La carpeta %1 no existe."_s,
                u"La carpeta %1 no contiene tablas Paradox (.DB)."_s,
                u"Falta la tabla %1 en la carpeta %2."_s,
                u"El controlador %1 de Qt SQL no está instalado (paquete %2)."_s,
                u"No se puede abrir la base de datos %1: %2"_s,
                u"Ya existen en %2: %1. Indique --replace para reemplazarlas."_s,
                u"La tabla %1 tiene %2 filas después de la copia, no %3."_s,
                u"No se ha cambiado nada en %1."_s,
                u"Las tablas creadas se han quitado de %1; las reemplazadas con --replace se\n"
                u"han perdido (Firebird no puede llenar una tabla en la transacción que la crea)."_s,
                u"%1 puede contener aún tablas creadas por la copia (%2), que no se pudieron\n"
                u"quitar; bórrelas o repita con --replace."_s,
                u"Interrumpido: no se ha cambiado nada en %1."_s,
                u"filas/s"_s,
                u"comprobando"_s,
            },
    };
    // The failure messages describe distinct outcomes. In the first, nothing was changed in the
    // target. In the second, the tables made were dropped again but those replaced with --replace
    // are lost, with Firebird named as the reason because it cannot fill a table in the
    // transaction that creates it. In the third, the tables made could not be dropped and are
    // listed as %2. The "Stopped" message reports the first outcome after an interruption.
    return table;
}

}  // namespace rl::import
