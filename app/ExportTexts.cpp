/*
 * Builds the one table of texts the export command shows: its help, option and argument names, and
 * error and warning messages, as a full ExportTexts set in each of Portuguese, English, French and
 * Spanish. exportTexts builds the table on its first call and returns that same object on every
 * later call. Which language is picked is left to RLLanguageTable and its callers. Every language
 * must fill every field, since a field a designated initializer skips is left as an empty QString.
 * The help restates facts held in code elsewhere, the exit statuses 0, 2 and 1 of ExportCommand.h
 * and the four output extensions, so a change there must be repeated in all four Description
 * blocks, in OutputArgumentHelp and in UnknownFormat.
 */
#include "app/ExportTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

// Returns a reference to a function-local static, so callers may keep it for the whole run without
// copying the table. The object lives until the program exits.
const RLLanguageTable<ExportTexts>& exportTexts()
{
    // C++ builds this static once, and safely even if several threads make the first call
    // together. The _s suffix from Qt::Literals::StringLiterals makes each u"..." literal a
    // QString. The raw uR"(...)" form keeps every line break and leading space of Description as
    // written, so the indented format list in the help looks exactly as it does in the source.
    // C++20 designated initializers must name the languages and fields in the order they are
    // declared, or the table does not compile. %1 and %2 are Qt arg placeholders: CannotWrite with
    // nota.pdf and a reason gives "Cannot write nota.pdf: reason". Each warning ends in ": " so
    // that the names it reports can follow it. "Pedido Não Encontrado!" stays in Portuguese in all
    // four help texts, because that is the message shown on standard error.
    static const RLLanguageTable<ExportTexts> table{
        .portuguese = {
            .Description = uR"(Grava a nota de consignação de um pedido num arquivo, sem nenhuma janela.

PEDIDO é o número do pedido, usado exatamente como foi dado. A extensão de
SAÍDA escolhe o formato:
  .rpf  o arquivo de relatório
  .png  um PNG por página a 96 pontos por polegada: a página N vai para SAÍDA
        com "-N" antes de ".png" (nota.png -> nota-1.png, nota-2.png, ...)
  .pdf  um documento PDF, como o Salvar da visualização o grava; caracteres
        que a sua codificação de texto (Windows-1252) não comporta são
        gravados como "?" e citados num aviso na saída de erros
  .xls  uma pasta de trabalho do Excel 97-2003, uma planilha por página
As tabelas são lidas da pasta ou do banco de dados que o alias VELTRIS
indica em aliases.ini, ou de DADOS com --data: uma pasta de tabelas Paradox
ou o endereço de um banco de dados: sqlite:CAMINHO,
postgresql://[usuário@]servidor[:porta]/banco[?opções], firebird:[servidor:]CAMINHO.

Com --print não há SAÍDA: a nota vai para a impressora indicada com
--printer, ou para a impressora padrão, em tamanho real, --copies vezes.

Código de saída: 0 gravado (ou enviado à impressora); 2 o pedido não existe
("Pedido Não Encontrado!" na saída de erros); 1 qualquer outro erro, com a
sua mensagem na saída de erros. Nada fica em SAÍDA quando a exportação falha.)"_s,
            .HelpOption = u"Mostra esta ajuda."_s,
            .VersionOption = u"Mostra a versão."_s,
            .DataOption = u"A pasta ou o banco de dados das oito tabelas da loja, em vez do alias VELTRIS."_s,
            .DataValue = u"DADOS"_s,
            .PrintOption = u"Imprime a nota em vez de gravar um arquivo."_s,
            .EmbedFontsOption = u"Grava um .pdf com as fontes incorporadas, que aparece igual em qualquer aparelho."_s,
            .PrinterOption = u"A impressora de --print (padrão: a do sistema)."_s,
            .PrinterValue = u"NOME"_s,
            .CopiesOption = u"Cópias de --print (padrão 1)."_s,
            .OrderArgument = u"PEDIDO"_s,
            .OrderArgumentHelp = u"O número do pedido."_s,
            .OutputArgument = u"SAÍDA"_s,
            .OutputArgumentHelp = u"O arquivo a gravar (.rpf, .png, .pdf ou .xls); nenhum com --print."_s,
            .TryHelp = u"Experimente --help."_s,
            .ExpectedOrderOnly = u"Com --print, só o PEDIDO é esperado."_s,
            .ExpectedOrderAndOutput = u"PEDIDO e SAÍDA são esperados."_s,
            .CopiesNotWhole = u"--copies precisa de um número inteiro, 1 ou mais."_s,
            .DataFolderMissing = u"A pasta de dados %1 não existe"_s,
            .DataFolderNotAFolder = u"A pasta de dados %1 não é uma pasta"_s,
            .UnmappedCharacters = u"Aviso: gravados como \"?\", fora do Windows-1252: "_s,
            .MissingGlyphs = u"Aviso: nenhuma fonte tem um glifo para: "_s,
            .FontNotEmbedded = u"Aviso: fonte não incorporada, apenas nomeada: "_s,
            .NoteNotPrepared = u"A nota não foi preparada"_s,
            .NoPrinterNamed = u"Não há impressora chamada %1"_s,
            .UnknownFormat = u"Formato de saída desconhecido: %1 (use .rpf, .png, .pdf ou .xls)"_s,
            .CannotWrite = u"Não foi possível gravar %1: %2"_s,
            .PageNotDrawn = u"Uma página de %1 x %2 pixels não pode ser desenhada"_s,
            .PageNotEncoded = u"Uma página de %1 x %2 pixels não pode ser codificada"_s,
            .PageNotRead = u"A página %1 da nota não pode ser lida"_s,
        },
        .english = {
            .Description = uR"(Writes the consignment note of one order to a file, without any window.

ORDER is the order number, used exactly as given. The extension of OUTPUT
picks the format:
  .rpf  the report file
  .png  one PNG per page at 96 dots per inch: page N goes to OUTPUT with
        "-N" before ".png" (note.png -> note-1.png, note-2.png, ...)
  .pdf  a PDF document, as the preview's Save writes it; characters that
        its text encoding (Windows-1252) cannot hold are written as "?"
        and named in one warning on standard error
  .xls  an Excel 97-2003 workbook, one worksheet per page
The tables are read from the folder or database the alias VELTRIS names in
aliases.ini, or from DATA with --data: a folder of Paradox tables, or a
database address: sqlite:PATH, postgresql://[user@]host[:port]/database
[?options], firebird:[host:]PATH.

With --print there is no OUTPUT: the note goes to the printer named with
--printer, or to the default printer, at its real size, --copies times.

Exit status: 0 written (or sent to the printer); 2 the order does not exist
("Pedido Não Encontrado!" on standard error); 1 any other error, with its
message on standard error. Nothing is left at OUTPUT when the export fails.)"_s,
            .HelpOption = u"Displays this help."_s,
            .VersionOption = u"Displays version information."_s,
            .DataOption = u"The folder or database of the eight shop tables, instead of the alias VELTRIS."_s,
            .DataValue = u"DATA"_s,
            .PrintOption = u"Print the note instead of writing a file."_s,
            .EmbedFontsOption = u"Write a .pdf with its fonts embedded, so it looks the same on any device."_s,
            .PrinterOption = u"The printer for --print (default: the system's)."_s,
            .PrinterValue = u"NAME"_s,
            .CopiesOption = u"Copies for --print (default 1)."_s,
            .OrderArgument = u"ORDER"_s,
            .OrderArgumentHelp = u"The order number."_s,
            .OutputArgument = u"OUTPUT"_s,
            .OutputArgumentHelp = u"The file to write (.rpf, .png, .pdf or .xls); none with --print."_s,
            .TryHelp = u"Try --help."_s,
            .ExpectedOrderOnly = u"Expected ORDER only with --print."_s,
            .ExpectedOrderAndOutput = u"Expected ORDER and OUTPUT."_s,
            .CopiesNotWhole = u"--copies needs a whole number of 1 or more."_s,
            .DataFolderMissing = u"The data folder %1 does not exist"_s,
            .DataFolderNotAFolder = u"The data folder %1 is not a folder"_s,
            .UnmappedCharacters = u"Warning: written as \"?\", not in Windows-1252: "_s,
            .MissingGlyphs = u"Warning: no font has a glyph for: "_s,
            .FontNotEmbedded = u"Warning: font not embedded, named only: "_s,
            .NoteNotPrepared = u"The note was not prepared"_s,
            .NoPrinterNamed = u"No printer named %1"_s,
            .UnknownFormat = u"Unknown output format: %1 (use .rpf, .png, .pdf or .xls)"_s,
            .CannotWrite = u"Cannot write %1: %2"_s,
            .PageNotDrawn = u"A page of %1 x %2 pixels cannot be drawn"_s,
            .PageNotEncoded = u"A page of %1 x %2 pixels cannot be encoded"_s,
            .PageNotRead = u"Page %1 of the note cannot be read"_s,
        },
        .french = {
            .Description = uR"(Écrit le bon de consignation d'une commande dans un fichier, sans aucune fenêtre.

COMMANDE est le numéro de la commande, pris tel quel. L'extension de SORTIE
choisit le format :
  .rpf  le fichier de rapport
  .png  un PNG par page à 96 points par pouce : la page N va dans SORTIE avec
        « -N » avant « .png » (bon.png -> bon-1.png, bon-2.png, ...)
  .pdf  un document PDF, tel que l'écrit l'enregistrement de l'aperçu ; les
        caractères que son codage de texte (Windows-1252) ne peut contenir
        sont écrits « ? » et nommés dans un avertissement sur la sortie
        d'erreur
  .xls  un classeur Excel 97-2003, une feuille par page
Les tables sont lues dans le dossier ou la base de données que l'alias
VELTRIS désigne dans aliases.ini, ou dans DONNÉES avec --data : un dossier de
tables Paradox, ou l'adresse d'une base : sqlite:CHEMIN,
postgresql://[utilisateur@]serveur[:port]/base[?options], firebird:[serveur:]CHEMIN.

Avec --print il n'y a pas de SORTIE : le bon part vers l'imprimante nommée
par --printer, ou vers l'imprimante par défaut, à sa taille réelle,
--copies fois.

Code de sortie : 0 écrit (ou envoyé à l'imprimante) ; 2 la commande n'existe
pas (« Pedido Não Encontrado! » sur la sortie d'erreur) ; 1 toute autre
erreur, avec son message sur la sortie d'erreur. Rien ne reste à SORTIE
quand l'export échoue.)"_s,
            .HelpOption = u"Affiche cette aide."_s,
            .VersionOption = u"Affiche la version."_s,
            .DataOption = u"Le dossier ou la base de données des huit tables du magasin, au lieu de l'alias VELTRIS."_s,
            .DataValue = u"DONNÉES"_s,
            .PrintOption = u"Imprime le bon au lieu d'écrire un fichier."_s,
            .EmbedFontsOption = u"Écrit un .pdf avec ses polices incorporées, identique sur tout appareil."_s,
            .PrinterOption = u"L'imprimante de --print (par défaut : celle du système)."_s,
            .PrinterValue = u"NOM"_s,
            .CopiesOption = u"Exemplaires pour --print (1 par défaut)."_s,
            .OrderArgument = u"COMMANDE"_s,
            .OrderArgumentHelp = u"Le numéro de la commande."_s,
            .OutputArgument = u"SORTIE"_s,
            .OutputArgumentHelp = u"Le fichier à écrire (.rpf, .png, .pdf ou .xls) ; aucun avec --print."_s,
            .TryHelp = u"Essayez --help."_s,
            .ExpectedOrderOnly = u"Avec --print, seule la COMMANDE est attendue."_s,
            .ExpectedOrderAndOutput = u"COMMANDE et SORTIE sont attendues."_s,
            .CopiesNotWhole = u"--copies demande un nombre entier, 1 ou plus."_s,
            .DataFolderMissing = u"Le dossier de données %1 n'existe pas"_s,
            .DataFolderNotAFolder = u"Le dossier de données %1 n'est pas un dossier"_s,
            .UnmappedCharacters = u"Avertissement : écrits « ? », hors de Windows-1252 : "_s,
            .MissingGlyphs = u"Avertissement : aucune police n'a de glyphe pour : "_s,
            .FontNotEmbedded = u"Avertissement : police non incorporée, seulement nommée : "_s,
            .NoteNotPrepared = u"Le bon n'a pas été préparé"_s,
            .NoPrinterNamed = u"Aucune imprimante ne s'appelle %1"_s,
            .UnknownFormat = u"Format de sortie inconnu : %1 (utilisez .rpf, .png, .pdf ou .xls)"_s,
            .CannotWrite = u"Impossible d'écrire %1 : %2"_s,
            .PageNotDrawn = u"Une page de %1 x %2 pixels ne peut pas être dessinée"_s,
            .PageNotEncoded = u"Une page de %1 x %2 pixels ne peut pas être encodée"_s,
            .PageNotRead = u"La page %1 du bon ne peut pas être lue"_s,
        },
        .spanish = {
            .Description = uR"(Escribe la nota de consignación de un pedido en un archivo, sin ninguna ventana.

PEDIDO es el número del pedido, usado tal como se da. La extensión de SALIDA
elige el formato:
  .rpf  el archivo de informe
  .png  un PNG por página a 96 puntos por pulgada: la página N va a SALIDA
        con "-N" antes de ".png" (nota.png -> nota-1.png, nota-2.png, ...)
  .pdf  un documento PDF, como lo escribe el Guardar de la vista previa; los
        caracteres que su codificación de texto (Windows-1252) no admite se
        escriben como "?" y se nombran en un aviso en la salida de errores
  .xls  un libro de Excel 97-2003, una hoja por página
Las tablas se leen de la carpeta o la base de datos que el alias VELTRIS
indica en aliases.ini, o de DATOS con --data: una carpeta de tablas Paradox,
o la dirección de una base de datos: sqlite:RUTA,
postgresql://[usuario@]servidor[:puerto]/base[?opciones], firebird:[servidor:]RUTA.

Con --print no hay SALIDA: la nota va a la impresora indicada con --printer,
o a la impresora predeterminada, a su tamaño real, --copies veces.

Estado de salida: 0 escrito (o enviado a la impresora); 2 el pedido no existe
("Pedido Não Encontrado!" en la salida de errores); 1 cualquier otro error,
con su mensaje en la salida de errores. Nada queda en SALIDA cuando la
exportación falla.)"_s,
            .HelpOption = u"Muestra esta ayuda."_s,
            .VersionOption = u"Muestra la versión."_s,
            .DataOption = u"La carpeta o la base de datos de las ocho tablas de la tienda, en lugar del alias VELTRIS."_s,
            .DataValue = u"DATOS"_s,
            .PrintOption = u"Imprime la nota en lugar de escribir un archivo."_s,
            .EmbedFontsOption = u"Escribe un .pdf con sus fuentes incrustadas, igual en cualquier dispositivo."_s,
            .PrinterOption = u"La impresora de --print (predeterminada: la del sistema)."_s,
            .PrinterValue = u"NOMBRE"_s,
            .CopiesOption = u"Copias de --print (1 por omisión)."_s,
            .OrderArgument = u"PEDIDO"_s,
            .OrderArgumentHelp = u"El número del pedido."_s,
            .OutputArgument = u"SALIDA"_s,
            .OutputArgumentHelp = u"El archivo a escribir (.rpf, .png, .pdf o .xls); ninguno con --print."_s,
            .TryHelp = u"Pruebe --help."_s,
            .ExpectedOrderOnly = u"Con --print solo se espera el PEDIDO."_s,
            .ExpectedOrderAndOutput = u"Se esperan PEDIDO y SALIDA."_s,
            .CopiesNotWhole = u"--copies necesita un número entero, 1 o más."_s,
            .DataFolderMissing = u"La carpeta de datos %1 no existe"_s,
            .DataFolderNotAFolder = u"La carpeta de datos %1 no es una carpeta"_s,
            .UnmappedCharacters = u"Aviso: escritos como \"?\", fuera de Windows-1252: "_s,
            .MissingGlyphs = u"Aviso: ninguna fuente tiene un glifo para: "_s,
            .FontNotEmbedded = u"Aviso: fuente no incrustada, solo nombrada: "_s,
            .NoteNotPrepared = u"La nota no se ha preparado"_s,
            .NoPrinterNamed = u"No hay ninguna impresora llamada %1"_s,
            .UnknownFormat = u"Formato de salida desconocido: %1 (use .rpf, .png, .pdf o .xls)"_s,
            .CannotWrite = u"No se puede escribir %1: %2"_s,
            .PageNotDrawn = u"Una página de %1 x %2 píxeles no se puede dibujar"_s,
            .PageNotEncoded = u"Una página de %1 x %2 píxeles no se puede codificar"_s,
            .PageNotRead = u"La página %1 de la nota no se puede leer"_s,
        },
    };
    // Returned by const reference, so no caller can change the texts through it, and no QString is
    // copied unless the caller copies it.
    return table;
}

}  // namespace rl::app
