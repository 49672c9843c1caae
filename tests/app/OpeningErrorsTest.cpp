/*
 * Checks that building TForm1 fails with an RLError when one table file is missing or one field is
 * removed or retyped. The message must name both the table and the file or field. Each case starts
 * from the small demo, changes one thing, and writes its own folder.
 */
#include "DemoFolder.h"
#include "FakeStartUp.h"

#include "app/TelaPrincipal.h"
#include "common/RLError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::demo::DemoVariant;
using rl::demo::FieldChange;
using rl::platform::paradox::FieldKind;

namespace {

// One case: a label for failure output, the altered demo, and every string the error message must
// contain.
struct OpeningCase {
    const char* what;
    DemoVariant variant;
    QStringList named;  // what the message must name
};

// Copies the small demo and leaves out the file of the named table.
DemoVariant withMissingTable(const QString& table)
{
    DemoVariant variant = rl::test::DemoFolder::smallDemo();
    variant.missingTable = table;
    return variant;
}

// The cases pass nullopt for a field that is absent and a kind for a field of another type.
DemoVariant withChangedField(const QString& table, const QString& field, std::optional<FieldKind> kind)
{
    DemoVariant variant = rl::test::DemoFolder::smallDemo();
    variant.fieldChange = FieldChange{table, field, kind};
    return variant;
}

}  // namespace

TEST(OpeningErrors, NameTheTableAndTheField)
{
    // Missing-file cases expect the table name and its file name, which can differ: Itens is
    // stored as Pedditem.DB.
    const std::vector<OpeningCase> cases = {
        {"missing file", withMissingTable(u"Itens"_s), {u"Itens"_s, u"Pedditem.DB"_s}},
        {"missing last table", withMissingTable(u"Parcelas"_s), {u"Parcelas"_s, u"Parcelas.DB"_s}},
        {"missing field", withChangedField(u"Clientes"_s, u"CPF"_s, std::nullopt), {u"Clientes"_s, u"CPF"_s}},
        {"wrong type", withChangedField(u"Pedidos"_s, u"DATA"_s, FieldKind::Alpha), {u"Pedidos"_s, u"DATA"_s}},
        {"text for a number", withChangedField(u"Itens"_s, u"SEQ"_s, FieldKind::Alpha), {u"Itens"_s, u"SEQ"_s}},
        {"memo for a picture", withChangedField(u"Parametros"_s, u"LOGO"_s, FieldKind::Memo),
         {u"Parametros"_s, u"LOGO"_s}},
    };
    for (const OpeningCase& c : cases) {
        const rl::test::DemoFolder folder(c.variant);
        rl::test::FakeStartUp fake;
        QString message;
        try {
            // The form exists only inside the try, so its constructor alone is what must throw.
            rl::app::TForm1 form(folder.path(), fake.actions());
        } catch (const rl::RLError& error) {
            message = error.message();
        }
        // An ASSERT stops the whole test at the first case that opens without error.
        ASSERT_FALSE(message.isEmpty()) << c.what << ": opening did not fail";
        for (const QString& name : c.named)
            EXPECT_TRUE(message.contains(name)) << c.what << ": " << message.toStdString();
    }
}

// Even though NOME is still text, opening over the changed file must fail in the constructor.
TEST(OpeningErrors, TextFieldOfAnotherSizeDoesNotOpen)
{
    // The declared sizes are the shop's; a file whose text field is wider
    // is another table than the one the note was laid out for.
    const rl::test::DemoFolder folder(withChangedField(u"Vendedores"_s, u"NOME"_s, FieldKind::Alpha));
    rl::test::FakeStartUp fake;
    EXPECT_THROW(rl::app::TForm1(folder.path(), fake.actions()), rl::RLError);
}
