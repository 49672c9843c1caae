/*
 * Holds the demonstration shop's fixed customers, sellers and payment forms in function-local
 * static vectors built on first call, and finds entries by code. The finders walk those vectors in
 * order and hand back pointers or references into them, which stay valid for the program's life.
 * An unknown customer code gives null, while an unknown payment code throws, so callers must
 * handle the two differently.
 */
#include "tools/demo-db/DemoCatalogue.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

const std::vector<Customer>& customers()
{
    // Fields follow Customer's order, so the eleventh is cgc; empty braces leave a field as an
    // empty QString.
    static const std::vector<Customer> list = {
        {u"000001"_s, u"Construtora Horizonte Ltda."_s, u"Rua Santos Dumont, 845"_s, u"Zona 01"_s, u"Maringá"_s,
         u"PR"_s, u"87013-050"_s, u"(44) 3222-1188"_s, u"(44) 3222-1189"_s, u"(44) 99912-3456"_s,
         u"76.543.210/0001-55"_s, {}, u"901.23456-78"_s, u"compras@horizonte.com.br"_s},
        {u"000002"_s, u"José Antônio da Conceição"_s, u"Rua Piratininga, 1.203"_s, u"Vila Operária"_s,
         u"Maringá"_s, u"PR"_s, u"87045-200"_s, u"(44) 3028-7741"_s, {}, u"(44) 98803-1122"_s, {},
         u"123.456.789-09"_s, {}, u"jose.conceicao@email.com.br"_s},
        // An empty masked CNPJ, as the order system saves it for a person.
        {u"000003"_s, u"Maria Aparecida Gonçalves"_s, u"Av. Brasil, 3.390 ap. 42"_s, u"Centro"_s, u"Sarandi"_s,
         u"PR"_s, u"87111-000"_s, u"(44) 3264-5510"_s, {}, u"(44) 99137-8080"_s, u"  .   .   /    -  "_s,
         u"987.654.321-00"_s, {}, {}},
        {u"000004"_s, u"Irmãos Ferreira & Cia. Ltda."_s, u"Rod. PR-317, km 4"_s, u"Parque Industrial"_s,
         u"Paiçandu"_s, u"PR"_s, u"87140-000"_s, u"(44) 3244-9000"_s, u"(44) 3244-9001"_s, {},
         u"12.345.678/0001-95"_s, {}, u"903.11223-40"_s, u"financeiro@irmaosferreira.com.br"_s},
        {u"000005"_s, u"Açougue e Mercearia São Luís"_s, u"Rua Néo Alves Martins, 2.071"_s, u"Zona 03"_s,
         u"Maringá"_s, u"PR"_s, u"87050-110"_s, u"(44) 3225-3377"_s, {}, u"(44) 99744-0101"_s,
         u"45.678.901/0001-23"_s, {}, u"904.55667-12"_s, {}},
        {u"000006"_s, u"João Batista Ribeiro"_s, u"Rua Pará, 512"_s, u"Jardim Alvorada"_s, u"Marialva"_s, u"PR"_s,
         u"86990-000"_s, {}, {}, u"(44) 99655-4321"_s, {}, u"456.789.123-44"_s, {}, {}},
        {u"000007"_s, u"Pousada Recanto das Águas Ltda."_s, u"Estrada do Ribeirão Caçador, s/n"_s,
         u"Zona Rural"_s, u"Astorga"_s, u"PR"_s, u"86730-000"_s, u"(43) 3234-1200"_s, {}, {},
         u"23.456.789/0001-06"_s, {}, u"905.66778-90"_s, u"reservas@recantodasaguas.tur.br"_s},
        {u"000008"_s, u"Luíza Helena Marçal"_s, u"Rua Tiradentes, 77"_s, u"Centro"_s, u"Mandaguari"_s, u"PR"_s,
         u"86975-000"_s, u"(44) 3233-0456"_s, {}, u"(44) 99820-6060"_s, {}, u"321.654.987-11"_s, {}, {}},
    };
    return list;
}

const std::vector<Seller>& sellers()
{
    static const std::vector<Seller> list = {
        {u"000001"_s, u"Antônio Carlos Pereira"_s, u"(44) 99901-1001"_s, 3.0},
        {u"000002"_s, u"Fernanda Lúcia Araújo"_s, u"(44) 99902-2002"_s, 2.5},
        {u"000003"_s, u"Sérgio Mendonça"_s, u"(44) 99903-3003"_s, 2.0},
    };
    return list;
}

const std::vector<PaymentForm>& paymentForms()
{
    // The last field is the instalment count, 0 meaning paid at once.
    static const std::vector<PaymentForm> list = {
        {u"000001"_s, u"À vista"_s, 0},
        {u"000002"_s, u"30/60/90 dias"_s, 3},
        {u"000003"_s, u"Cartão de crédito"_s, 0},
        {u"000004"_s, u"Boleto 28 dias"_s, 1},
    };
    return list;
}

const Customer* findCustomer(const QString& code)
{
    // Linear scan; with duplicate codes the first entry wins.
    for (const Customer& customer : customers()) {
        if (customer.code == code)
            return &customer;
    }
    // An unknown code, such as the "000099" some orders use, gives null instead of throwing.
    return nullptr;
}

bool isCompany(const Customer& customer)
{
    // Only the first character is checked: "76.543.210/0001-55" starts with a digit and counts as
    // a company, while the blank mask "  .   .   /    -  " and an empty cgc both count as a
    // person.
    return !customer.cgc.isEmpty() && customer.cgc.front() != u' ';
}

const PaymentForm& findPaymentForm(const QString& code)
{
    for (const PaymentForm& form : paymentForms()) {
        if (form.code == code)
            return form;
    }
    // Every payment code an order uses must be in the table above, or this throws
    // std::invalid_argument.
    throw std::invalid_argument("unknown form of payment");
}

}  // namespace rl::demo
