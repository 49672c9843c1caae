/*
 * Runs each command-line program as a separate process and checks what it prints and returns. It
 * covers the --help and --version answers, usage and status 2 for wrong arguments, the demo
 * database's refusal of a taken order number, and messages in the language chosen through LANG.
 * commands() pairs each program's name with the path given by a build macro. run() starts a
 * program with the display variables removed and standard input closed, and describe() turns a
 * result into the text shown when an expectation fails. Temporary folders serve as working
 * directories, so any file a command writes can be found afterwards.
 */
#include "EnvironmentScope.h"

#include "rl/Version.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program's name, as it prints it in help and usage, and the path the tests start it from.
struct Command {
    QString name;
    QString path;
};

// Declared ahead so that command() can look up the table.
const std::vector<Command>& commands();

// Finds a command by name. An unknown name fails the expectation and returns an empty Command held
// in a static, so the caller still gets a reference to a live object and the test goes on.
const Command& command(const QString& name)
{
    static const Command none;
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [&](const Command& known) { return known.name == name; });
    EXPECT_NE(found, commands().end()) << name.toStdString();
    return found == commands().end() ? none : *found;
}

const std::vector<Command>& commands()
{
    // Built once, on first use. The order matters, because CommandsSpeakTheLocalesLanguage pairs
    // each entry by index with its helpLines.
    static const std::vector<Command> all = {
        {u"impressao-pedido"_s, QString::fromUtf8(RL_PROGRAM)},
        {u"impressao-pedido-export"_s, QString::fromUtf8(RL_EXPORT_PROGRAM)},
        {u"demo-db"_s, QString::fromUtf8(RL_DEMO_DB)},
        {u"paradox-dump"_s, QString::fromUtf8(RL_PARADOX_DUMP)},
        {u"formula-eval"_s, QString::fromUtf8(RL_FORMULA_EVAL)},
        {u"paradox-to-sql"_s, QString::fromUtf8(RL_PARADOX_TO_SQL)},
    };
    return all;
}

// status stays -1 unless the process exits normally, so a crash never reads as a status the tests
// expect.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs a command in folder as on a machine without a display and without a
// Qt platform chosen: the program with a window could not open one, so its
// --help and --version must be answered before it tries. Standard input is
// closed.
Outcome run(const QString& path, const QStringList& arguments, const QString& folder, const QString& language = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // When a language is given, the variables that would override LANG are removed, so LANG alone
    // picks the messages.
    if (!language.isEmpty()) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(u"LANG"_s, language);
    }
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(path, arguments);
    // With standard input closed, a program that reads it sees end of input at once instead of
    // waiting.
    process.closeWriteChannel();
    // Each run gets thirty seconds. A timeout fails the test, but whatever was written is still
    // collected.
    EXPECT_TRUE(process.waitForFinished(30000)) << path.toStdString();
    Outcome result;
    // A program that did not exit normally has no exit code, so it gets -1.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

std::string describe(const QString& name, const QStringList& arguments, const Outcome& result)
{
    // The command line followed by both outputs, so a failed expectation shows what the program
    // actually said.
    return (name + u' ' + arguments.join(u' ') + u"\n--- out:\n"_s + result.out + u"--- err:\n"_s + result.err)
        .toStdString();
}

}  // namespace

// Each command answers --help and --version before it starts anything: no
// display, no tables, nothing written.
TEST(CommandLine, EveryCommandAnswersHelpAndVersion)
{
    // Every answer runs in this empty folder, so the final check finds anything a command wrote.
    QTemporaryDir folder;
    for (const Command& command : commands()) {
        const Outcome version = run(command.path, {u"--version"_s}, folder.path());
        EXPECT_EQ(version.status, 0) << describe(command.name, {u"--version"_s}, version);
        // The version line must be exactly the program name, a space, rl::programVersion and a
        // newline, so any extra text on standard output fails it.
        EXPECT_EQ(version.out, command.name + u' ' + QString::fromLatin1(rl::programVersion) + u'\n')
            << describe(command.name, {u"--version"_s}, version);

        for (const QString& option : {u"--help"_s, u"-h"_s}) {
            // Both spellings of the help option must exit 0 and mention the program's name and the
            // --version option.
            const Outcome help = run(command.path, {option}, folder.path());
            EXPECT_EQ(help.status, 0) << describe(command.name, {option}, help);
            EXPECT_TRUE(help.out.contains(command.name) && help.out.contains(u"--version"_s))
                << describe(command.name, {option}, help);
        }
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "an answer wrote something";
}

// Arguments a command cannot use give its usage on standard error and status
// 2, and never become a file or folder name.
TEST(CommandLine, WrongArgumentsGiveTheUsage)
{
    // Each case pairs a command with arguments it must reject: no arguments at all, unknown
    // options, option values it refuses, or surplus names such as a second table or extra.
    const struct {
        const char* command;
        QStringList arguments;
    } cases[] = {
        {"paradox-dump", {}},
        {"paradox-dump", {u"--bogus"_s}},
        {"paradox-dump", {u"--codepage"_s, u"x"_s, u"T.DB"_s}},
        {"paradox-dump", {u"A.DB"_s, u"B.DB"_s}},
        {"formula-eval", {u"1+1"_s}},
        {"demo-db", {}},
        {"demo-db", {u"--bogus"_s}},
        {"demo-db", {u"--history"_s, u"0"_s, u"out"_s}},
        {"demo-db", {u"--history"_s, u"5"_s, u"--bogus"_s}},
        {"demo-db", {u"--large-order"_s, u"1000000"_s, u"out"_s}},
        {"demo-db", {u"--large-order"_s, u"out"_s}},
        {"demo-db", {u"out"_s, u"extra"_s}},
        {"paradox-to-sql", {}},
        {"paradox-to-sql", {u"shop"_s}},
        {"paradox-to-sql", {u"--bogus"_s, u"shop"_s, u"sqlite:out"_s}},
        {"paradox-to-sql", {u"shop"_s, u"sqlite:out"_s, u"extra"_s}},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.command);
        // Looked up by name as command() does, but with ASSERT, so a missing entry ends the test
        // before anything is run.
        const auto command = std::find_if(commands().begin(), commands().end(),
                                          [&](const Command& known) { return known.name == name; });
        ASSERT_NE(command, commands().end());
        const Outcome result = run(command->path, c.arguments, folder.path());
        EXPECT_EQ(result.status, 2) << describe(name, c.arguments, result);
        // The usage must open with the lower-case word usage, the name and a space, and nothing
        // may reach standard output.
        EXPECT_TRUE(result.err.startsWith(u"usage: "_s + name + u' ')) << describe(name, c.arguments, result);
        EXPECT_TRUE(result.out.isEmpty()) << describe(name, c.arguments, result);
    }
    // Names such as out, shop and extra appear in the cases; the folder staying empty shows that
    // none of them became a file or folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{})
        << "a wrong argument was taken for a name";
}

// A large order may not take the number of an order the database already
// holds: two orders of one number would read as one.
TEST(CommandLine, DemoDatabaseRefusesALargeOrderOfATakenNumber)
{
    const auto demoDb = std::find_if(commands().begin(), commands().end(),
                                     [](const Command& known) { return known.name == u"demo-db"_s; });
    ASSERT_NE(demoDb, commands().end());
    QTemporaryDir folder;
    // The refusal comes in a fresh folder, so the database demo-db builds there must already hold
    // order 123.
    const QStringList arguments{u"--large-order"_s, u"123"_s, u"shop"_s};
    const Outcome result = run(demoDb->path, arguments, folder.path());
    // Status 1 marks a refused request, as distinct from the 2 of a usage error.
    EXPECT_EQ(result.status, 1) << describe(u"demo-db"_s, arguments, result);
    EXPECT_TRUE(result.err.contains(u"order 123 is already in the database"_s))
        << describe(u"demo-db"_s, arguments, result);
}

// Help, usage and errors are in the language of the locale, as the program's
// windows are: each command's first help line, and the export's own words.
TEST(CommandLine, CommandsSpeakTheLocalesLanguage)
{
    // One row per locale: the expected first help line of each command in commands() order, a word
    // from the export's description, and the texts of five errors.
    const struct {
        const char* language;
        QStringList helpLines;  // impressao-pedido, export, demo-db, paradox-dump, formula-eval, paradox-to-sql
        QString exportWord;     // from the export's description
        QString usageError;     // demo-db without a folder, second line
        QString exportError;    // the export without OUTPUT
        QString copiesError;
        QString takenError;  // demo-db --large-order 123
    } cases[] = {
        {"pt_BR.UTF-8",
         {u"uso: impressao-pedido [PEDIDO... | --load N | --date DIA]"_s, u"Uso: impressao-pedido-export [opções] PEDIDO... SAÍDA"_s,
          u"uso: demo-db [--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] PASTA"_s,
          u"uso: paradox-dump [--codepage N] TABELA.DB"_s, u"uso: formula-eval < FÓRMULAS"_s,
          u"uso: paradox-to-sql [--all] [--replace] PASTA DESTINO"_s},
         u"Grava a nota de consignação de um pedido"_s, u"Experimente 'demo-db --help'."_s,
         u"PEDIDO e SAÍDA são esperados."_s, u"--copies precisa de um número inteiro, 1 ou mais."_s,
         u"demo-db: o pedido 123 já está no banco de dados"_s},
        {"en_US.UTF-8",
         {u"usage: impressao-pedido [ORDER... | --load N | --date DAY]"_s, u"Usage: impressao-pedido-export [options] ORDER... OUTPUT"_s,
          u"usage: demo-db [--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] FOLDER"_s,
          u"usage: paradox-dump [--codepage N] TABLE.DB"_s, u"usage: formula-eval < FORMULAS"_s,
          u"usage: paradox-to-sql [--all] [--replace] FOLDER TARGET"_s},
         u"Writes the consignment note of one order"_s, u"Try 'demo-db --help'."_s,
         u"Expected ORDER and OUTPUT."_s, u"--copies needs a whole number of 1 or more."_s,
         u"demo-db: order 123 is already in the database"_s},
        {"fr_FR.UTF-8",
         {u"usage : impressao-pedido [COMMANDE... | --load N | --date JOUR]"_s, u"Utilisation : impressao-pedido-export [options] COMMANDE... SORTIE"_s,
          u"usage : demo-db [--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] DOSSIER"_s,
          u"usage : paradox-dump [--codepage N] TABLE.DB"_s, u"usage : formula-eval < FORMULES"_s,
          u"usage : paradox-to-sql [--all] [--replace] DOSSIER CIBLE"_s},
         u"Écrit le bon de consignation d'une commande"_s, u"Essayez « demo-db --help »."_s,
         u"COMMANDE et SORTIE sont attendues."_s, u"--copies demande un nombre entier, 1 ou plus."_s,
         u"demo-db : la commande 123 est déjà dans la base de données"_s},
        {"es_ES.UTF-8",
         {u"uso: impressao-pedido [PEDIDO... | --load N | --date DÍA]"_s, u"Uso: impressao-pedido-export [opciones] PEDIDO... SALIDA"_s,
          u"uso: demo-db [--history N [--unkeyed]] [--large-order N [--distinct-items]] [--busy-day N] CARPETA"_s,
          u"uso: paradox-dump [--codepage N] TABLA.DB"_s, u"uso: formula-eval < FÓRMULAS"_s,
          u"uso: paradox-to-sql [--all] [--replace] CARPETA DESTINO"_s},
         u"Escribe la nota de consignación de un pedido"_s, u"Pruebe 'demo-db --help'."_s,
         u"Se esperan PEDIDO y SALIDA."_s, u"--copies necesita un número entero, 1 o más."_s,
         u"demo-db: el pedido 123 ya está en la base de datos"_s},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        SCOPED_TRACE(c.language);
        // i walks commands() and indexes helpLines at the same time, so both must list the
        // programs in the same order.
        for (std::size_t i = 0; i < commands().size(); ++i) {
            const Outcome help = run(commands()[i].path, {u"--help"_s}, folder.path(), language);
            // Qt's parser names the export by the path it was started with.
            const QString firstLine = help.out.section(u'\n', 0, 0).replace(commands()[i].path, commands()[i].name);
            EXPECT_EQ(firstLine, c.helpLines[qsizetype(i)])
                << describe(commands()[i].name, {u"--help"_s}, help);
            if (commands()[i].name == u"impressao-pedido-export"_s) {
                EXPECT_TRUE(help.out.contains(c.exportWord)) << help.out.toStdString();
            }
        }
        const Outcome usage = run(command(u"demo-db"_s).path, {}, folder.path(), language);
        // The second line of demo-db's usage error is the hint to try --help.
        EXPECT_EQ(usage.err.section(u'\n', 1, 1), c.usageError) << usage.err.toStdString();

        const QString exporter = command(u"impressao-pedido-export"_s).path;
        // Given only an order, the export exits 1 and its own error comes first on standard error.
        const Outcome noOutput = run(exporter, {u"123"_s}, folder.path(), language);
        EXPECT_EQ(noOutput.status, 1);
        EXPECT_TRUE(noOutput.err.startsWith(c.exportError + u'\n')) << noOutput.err.toStdString();
        // A --copies value that is not a whole number gives just that one line on standard error.
        const Outcome copies = run(exporter, {u"--print"_s, u"--copies"_s, u"x"_s, u"123"_s}, folder.path(), language);
        EXPECT_EQ(copies.err, c.copiesError + u'\n');

        // A separate folder keeps this database out of folder, which must still be empty at the
        // end.
        QTemporaryDir shop;
        const Outcome taken = run(command(u"demo-db"_s).path, {u"--large-order"_s, u"123"_s, u"shop"_s}, shop.path(),
                                  language);
        EXPECT_EQ(taken.err, c.takenError + u'\n');
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "an answer wrote something";
}

// What the engine says while exporting is in the locale's language too: a
// temporary folder where no file can be made, said in each language.
TEST(CommandLine, EngineErrorsSpeakTheLocalesLanguage)
{
    // The demo database is built once in shop, in the default locale, and each language then runs
    // the export against it.
    QTemporaryDir folder;
    const QString shop = folder.filePath(u"shop"_s);
    ASSERT_EQ(run(command(u"demo-db"_s).path, {shop}, folder.path()).status, 0);
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    // TMPDIR names a plain file, so the engine cannot make a temporary file there. run() passes it
    // on because it copies the system environment, and the scope puts TMPDIR back when the test
    // ends.
    const rl::test::EnvironmentScope tmp("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    const std::pair<const char*, QString> cases[] = {
        {"pt_BR.UTF-8", u"Não foi possível criar um arquivo temporário em"_s},
        {"en_US.UTF-8", u"Cannot create a temporary file in"_s},
        {"fr_FR.UTF-8", u"Impossible de créer un fichier temporaire dans"_s},
        {"es_ES.UTF-8", u"No se puede crear un archivo temporal en"_s},
    };
    for (const auto& [language, text] : cases) {
        // The export reads shop through --data and would write n.rpf. It must fail with status 1
        // and the engine's message in that language.
        const Outcome outcome = run(command(u"impressao-pedido-export"_s).path,
                                    {u"--data"_s, shop, u"123"_s, folder.filePath(u"n.rpf"_s)}, folder.path(),
                                    QString::fromLatin1(language));
        EXPECT_EQ(outcome.status, 1) << language;
        EXPECT_TRUE(outcome.err.contains(text)) << language << ": " << outcome.err.toStdString();
    }
    // None of the failed runs leaves partial output behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"n.rpf"_s)));
}
