/*
 * Holds the mail program's user-facing texts in Portuguese, English, French and Spanish. They sit
 * in one static RLLanguageTable that is built on the first call to mailTexts and returned by
 * reference from then on. Every language fills the same MailTexts fields, so a text carries the
 * same placeholders in all four languages. This lets callers fill it with arg the same way
 * whatever language is chosen.
 */
#include "app/mail/MailTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

// Subject's %1 and %2 stand on either side of a dash. Body's %1 follows the word for order, and
// its %2 comes last, after the closing greeting. ComposerFailed takes a reason as %1 and the PDF's
// location as %2. LeftOut, PdfNotWritten and ComposerStatus take one value each. XdgEmailMissing,
// NoMailProgram, MailProgramFailed and PortalFailed take none.
const RLLanguageTable<MailTexts>& mailTexts()
{
    // Designated initialisers must name members in their declared order, so a new text goes at the
    // same place in all four languages. Adjacent literals, such as the two lines of
    // ComposerFailed, are joined into one UTF-16 literal before _s applies.
    static const RLLanguageTable<MailTexts> table{
        .portuguese = {
            .Subject = u"Consignação Nro: %1 – %2"_s,
            .Body = u"Prezado cliente,\n\nsegue em anexo a nota de consignação do pedido %1.\n\nAtenciosamente,\n%2"_s,
            .LeftOut = u"Endereço de e-mail inválido, deixado de fora: %1"_s,
            .ComposerFailed = u"O programa de e-mail não pôde ser aberto (%1).\n\n"
                              "A nota está salva em PDF em\n%2\ne pode ser anexada à mensagem manualmente."_s,
            .PdfNotWritten = u"A nota não pôde ser salva em PDF para o e-mail: %1"_s,
            .XdgEmailMissing = u"xdg-email não está instalado (pacote xdg-utils)"_s,
            .NoMailProgram = u"nenhum programa de e-mail está configurado"_s,
            .MailProgramFailed = u"o programa de e-mail falhou"_s,
            .ComposerStatus = u"xdg-email terminou com o código %1"_s,
            .PortalFailed = u"o portal de e-mail da área de trabalho não abriu um programa de e-mail"_s,
        },
        .english = {
            .Subject = u"Consignment note No: %1 – %2"_s,
            .Body = u"Dear customer,\n\nplease find attached the consignment note of order %1.\n\nKind regards,\n%2"_s,
            .LeftOut = u"Invalid e-mail address, left out: %1"_s,
            .ComposerFailed = u"The mail program could not be opened (%1).\n\n"
                              "The note is saved as a PDF at\n%2\nand can be attached to the message by hand."_s,
            .PdfNotWritten = u"The note could not be saved as a PDF for the e-mail: %1"_s,
            .XdgEmailMissing = u"xdg-email is not installed (package xdg-utils)"_s,
            .NoMailProgram = u"no mail program is set up"_s,
            .MailProgramFailed = u"the mail program failed"_s,
            .ComposerStatus = u"xdg-email ended with status %1"_s,
            .PortalFailed = u"the desktop's e-mail portal did not open a mail program"_s,
        },
        .french = {
            .Subject = u"Bon de consignation nº %1 – %2"_s,
            .Body = u"Cher client,\n\nveuillez trouver ci-joint le bon de consignation de la commande %1.\n\n"
                    "Cordialement,\n%2"_s,
            .LeftOut = u"Adresse e-mail invalide, laissée de côté : %1"_s,
            .ComposerFailed = u"Le programme de messagerie n'a pas pu être ouvert (%1).\n\n"
                              "Le bon est enregistré en PDF dans\n%2\net peut être joint au message à la main."_s,
            .PdfNotWritten = u"Le bon n'a pas pu être enregistré en PDF pour l'e-mail : %1"_s,
            .XdgEmailMissing = u"xdg-email n'est pas installé (paquet xdg-utils)"_s,
            .NoMailProgram = u"aucun programme de messagerie n'est configuré"_s,
            .MailProgramFailed = u"le programme de messagerie a échoué"_s,
            .ComposerStatus = u"xdg-email s'est terminé avec le code %1"_s,
            .PortalFailed = u"le portail e-mail du bureau n'a pas ouvert de programme de messagerie"_s,
        },
        .spanish = {
            .Subject = u"Consignación Nro: %1 – %2"_s,
            .Body = u"Estimado cliente,\n\nadjuntamos la nota de consignación del pedido %1.\n\nAtentamente,\n%2"_s,
            .LeftOut = u"Dirección de correo no válida, dejada fuera: %1"_s,
            .ComposerFailed = u"No se pudo abrir el programa de correo (%1).\n\n"
                              "La nota está guardada en PDF en\n%2\ny puede adjuntarse al mensaje a mano."_s,
            .PdfNotWritten = u"La nota no se pudo guardar en PDF para el correo: %1"_s,
            .XdgEmailMissing = u"xdg-email no está instalado (paquete xdg-utils)"_s,
            .NoMailProgram = u"no hay ningún programa de correo configurado"_s,
            .MailProgramFailed = u"el programa de correo falló"_s,
            .ComposerStatus = u"xdg-email terminó con el código %1"_s,
            .PortalFailed = u"el portal de correo del escritorio no abrió un programa de correo"_s,
        },
    };
    // The table is a function-local static, so the reference stays valid for the rest of the run,
    // and since C++11 its first initialisation is thread-safe.
    return table;
}

}  // namespace rl::app::mail
