#pragma once

#include <QString>

#include <vector>

namespace rl::demo {

// The people and goods of the demonstration shop, shared by the tables that
// describe them and the orders that refer to them.

struct Customer {
    QString code, name, address, district, city, state, postCode;
    QString phone, fax, cellPhone, cgc, cpf, stateRegistration, email;
};

struct Seller {
    QString code, name, phone;
    double commission;
};

struct PaymentForm {
    QString code, name;
    int instalments;  // 0: paid at once
};

struct Product {
    QString code, name, unit, brand;
    double price;
    double weight;  // kg per unit
};

const std::vector<Customer>& customers();
const std::vector<Seller>& sellers();
const std::vector<PaymentForm>& paymentForms();
const std::vector<Product>& products();

const Customer* findCustomer(const QString& code);
// A company has a CNPJ; a person's is empty or an empty mask.
bool isCompany(const Customer& customer);
const PaymentForm& findPaymentForm(const QString& code);

}  // namespace rl::demo
